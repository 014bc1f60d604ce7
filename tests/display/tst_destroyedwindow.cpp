// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Another client of the X server destroys one of the program's windows (XDestroyWindow): the
// program says so in one line and ends with status 1, rather than run on with nothing to show.
#include <QtTest>

#include <xcb/xcb.h>

#include <QFile>
#include <cstdlib>
#include <memory>
#include <optional>

#include "tests/support/RunningGame.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/XSession.h"

using namespace ternio::testing;
namespace titles = ternio::titles;

namespace {

constexpr int kProgramStartMs = 40000;

/// The fields of the session's X authority entry: family, address, display number, the name of
/// the method and its data (the cookie), each after its length in two bytes, high byte first.
std::optional<QList<QByteArray>> AuthorityFields(const QString& file) {
    QFile authority(file);
    if (!authority.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray entry = authority.readAll();
    QList<QByteArray> fields{entry.left(2)};
    qsizetype at = 2;
    for (int field = 0; field < 4; ++field) {
        if (at + 2 > entry.size()) {
            return std::nullopt;
        }
        const qsizetype length =
            (static_cast<uchar>(entry[at]) << 8) | static_cast<uchar>(entry[at + 1]);
        fields << entry.mid(at + 2, length);
        at += 2 + length;
    }
    return fields;
}

/// Destroys the window from a connection of this test's own, as any other program could; empty
/// on success.
QString DestroyWindow(const XSession& session, const QString& window) {
    const QProcessEnvironment environment = session.Environment();
    auto fields = AuthorityFields(environment.value(QStringLiteral("XAUTHORITY")));
    if (!fields) {
        return QStringLiteral("cannot read the session's X authority");
    }
    xcb_auth_info_t cookie{static_cast<int>((*fields)[3].size()), (*fields)[3].data(),
                           static_cast<int>((*fields)[4].size()), (*fields)[4].data()};
    const QByteArray display = environment.value(QStringLiteral("DISPLAY")).toLocal8Bit();
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect_to_display_with_auth_info(display.constData(), &cookie, nullptr),
        xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return QStringLiteral("cannot connect to %1").arg(QString::fromLocal8Bit(display));
    }
    const xcb_void_cookie_t destroyed = xcb_destroy_window_checked(
        connection.get(), static_cast<xcb_window_t>(window.toULong(nullptr, 0)));
    const std::unique_ptr<xcb_generic_error_t, void (*)(void*)> error(
        xcb_request_check(connection.get(), destroyed), std::free);
    return error ? QStringLiteral("the server refused, error %1").arg(error->error_code)
                 : QString();
}

}  // namespace

class DestroyedWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void aDestroyedWindowEndsTheProgram_data();
    void aDestroyedWindowEndsTheProgram();
};

void DestroyedWindowTest::aDestroyedWindowEndsTheProgram_data() {
    QTest::addColumn<QString>("title");  // the window destroyed
    QTest::newRow("the welcome window") << Title(titles::kWelcome);
    QTest::newRow("the \"New Game\" box") << Title(titles::kNewGame);
    QTest::newRow("the game window") << Title(titles::kGame);
}

void DestroyedWindowTest::aDestroyedWindowEndsTheProgram() {
    QFETCH(QString, title);
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session, session.Environment(), {}, ErrorOutput::Kept);

    // Through the windows as a person goes, until the one to destroy is there.
    std::optional<QString> window = game.WaitForWindow(Title(titles::kWelcome), kProgramStartMs);
    QVERIFY2(window, qPrintable(game.Missing("the welcome window")));
    if (title != Title(titles::kWelcome)) {
        QVERIFY(session.Key(*window, QStringLiteral("Return")));
        window = game.WaitForWindow(Title(titles::kNewGame));
        QVERIFY2(window, qPrintable(game.Missing("the \"New Game\" box")));
    }
    if (title == Title(titles::kGame)) {
        QVERIFY(session.Key(*window, QStringLiteral("Return")));
        window = game.WaitForWindow(Title(titles::kGame));
        QVERIFY2(window, qPrintable(game.Missing("the game window")));
        QVERIFY(game.WaitUntilGone(Title(titles::kNewGame)));
    }

    const QString refused = DestroyWindow(session, *window);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QVERIFY2(game.Process().waitForFinished(20000), "the program ran on without its window");
    QCOMPARE(game.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.Process().exitCode(), 1);
    QStringList own;
    for (const QString& line : game.Errors().split('\n')) {
        if (line.startsWith(QStringLiteral("ternio:"))) {
            own << line;
        }
    }
    QCOMPARE(own, QStringList{QStringLiteral("ternio: another program destroyed the window "
                                             "\"%1\"; the game ends")
                                  .arg(title)});
}

QTEST_GUILESS_MAIN(DestroyedWindowTest)
#include "tst_destroyedwindow.moc"
