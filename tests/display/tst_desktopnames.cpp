// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What a desktop's window list sees of the real program on a real X server with openbox: every
// window it maps carries a _NET_WM_NAME in the session's language, none is "Form2", all share
// the program's window class; F1 opens the How to Play box over either window, and Ctrl+Q asks
// the quit question as Alt+Q does.
#include <QtTest>

#include <QRegularExpression>
#include <optional>

#include "tests/support/RunningGame.h"
#include "tests/support/XSession.h"

using ternio::testing::RunningGame;
using ternio::testing::WaitFor;
using ternio::testing::XSession;

namespace {

constexpr int kProgramStartMs = 40000;

struct Titles {
    QString welcome, help, newGame, game, quit;
};

}  // namespace

Q_DECLARE_METATYPE(Titles)

namespace {

/// A property of the window as xprop prints it, unquoted; nothing when it has none.
std::optional<QString> Property(const XSession& session, const QString& window,
                                const QString& name) {
    const auto printed =
        session.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name});
    static const QRegularExpression kValue(QStringLiteral("= \"(.*)\""));
    const auto match = kValue.match(printed.value_or(QString()));
    return match.hasMatch() ? std::optional<QString>(match.captured(1)) : std::nullopt;
}

/// The names of the program's mapped windows, each with its window class checked.
QStringList MappedNames(const XSession& session, qint64 pid) {
    const auto ids = session.Run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--pid"), QString::number(pid)});
    QStringList names;
    for (const QString& id : ids.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
        const auto name = Property(session, id.trimmed(), QStringLiteral("_NET_WM_NAME"));
        const auto windowClass =
            session.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id.trimmed(), "WM_CLASS"});
        if (!windowClass.value_or(QString()).contains(QStringLiteral("\"ternio\""))) {
            names << QStringLiteral("(not of class ternio: %1)").arg(name.value_or("?"));
        } else {
            names << name.value_or(QStringLiteral("(no _NET_WM_NAME)"));
        }
    }
    names.sort();
    return names;
}

}  // namespace

class DesktopNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyWindowIsNamedAndTheKeysWork_data();
    void everyWindowIsNamedAndTheKeysWork();
};

void DesktopNamesTest::everyWindowIsNamedAndTheKeysWork_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Titles>("titles");
    QTest::newRow("English") << "C"
                             << Titles{"Welcome to Ternio", "How to Play Ternio", "New Game",
                                       "Ternio", "Quit Ternio"};
    QTest::newRow("German") << "de_DE.UTF-8"
                            << Titles{"Willkommen bei Ternio", "So spielen Sie Ternio",
                                      "Neues Spiel", "Ternio", "Ternio beenden"};
}

void DesktopNamesTest::everyWindowIsNamedAndTheKeysWork() {
    QFETCH(QString, language);
    QFETCH(Titles, titles);
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("LANG"), language);
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    environment.insert(QStringLiteral("LC_ALL"), QString());
    environment.insert(QStringLiteral("LC_MESSAGES"), QString());
    RunningGame game(session, environment);

    std::optional<QString> window;
    const auto appears = [&](const QString& title, int timeoutMs = 20000) {
        return (window = game.WaitForWindow(title, timeoutMs)).has_value();
    };
    // What differs from the expected window list once it has settled (a box is managed a
    // moment before it counts as mapped); empty when nothing does.
    const auto unlike = [&](QStringList expected) {
        expected.sort();
        QStringList names;
        if (WaitFor(
                [&] {
                    return (names = MappedNames(session, game.Process().processId())) == expected;
                },
                5000)) {
            return QString();
        }
        return QStringLiteral("mapped: %1; expected: %2")
            .arg(names.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")));
    };
    QString wrong;

    QVERIFY2(appears(titles.welcome, kProgramStartMs),
             qPrintable(game.Missing("the welcome window")));
    wrong = unlike({titles.welcome});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const QString welcome = *window;

    // F1 over the welcome window: the box, named, over it; Enter closes it.
    QVERIFY(session.Key(welcome, QStringLiteral("F1")));
    QVERIFY2(appears(titles.help),
             qPrintable(game.Missing("F1's help box over the welcome window")));
    wrong = unlike({titles.help, titles.welcome});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(session.Key(*window, QStringLiteral("Return")));
    QVERIFY(game.WaitUntilGone(titles.help));

    QVERIFY(session.Key(welcome, QStringLiteral("Return")));  // OK
    QVERIFY2(appears(titles.newGame), qPrintable(game.Missing("the New Game box")));
    wrong = unlike({titles.newGame, titles.welcome});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(session.Key(*window, QStringLiteral("Return")));
    QVERIFY2(appears(titles.game), qPrintable(game.Missing("the game window")));
    const QString gameWindow = *window;
    QVERIFY(game.WaitUntilGone(titles.welcome));
    wrong = unlike({titles.game});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY(session.Key(gameWindow, QStringLiteral("F1")));
    QVERIFY2(appears(titles.help), qPrintable(game.Missing("F1's help box over the game window")));
    wrong = unlike({titles.help, titles.game});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(session.Key(*window, QStringLiteral("Return")));
    QVERIFY(game.WaitUntilGone(titles.help));

    // Ctrl+Q asks; No (Escape) keeps the game, and Yes ends it.
    QVERIFY(session.Key(gameWindow, QStringLiteral("ctrl+q")));
    QVERIFY2(appears(titles.quit), qPrintable(game.Missing("Ctrl+Q's quit question")));
    wrong = unlike({titles.quit, titles.game});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(session.Key(*window, QStringLiteral("Escape")));
    QVERIFY(game.WaitUntilGone(titles.quit));
    QVERIFY(game.Running());
    QVERIFY(session.Key(gameWindow, QStringLiteral("ctrl+q")));
    QVERIFY2(appears(titles.quit), qPrintable(game.Missing("the quit question, asked again")));
    QVERIFY(session.Key(*window, QStringLiteral("Return")));
    const QString ended = game.WaitForEnd(20000);
    QVERIFY2(ended.isEmpty(), qPrintable(QStringLiteral("Yes did not end the program: ") + ended));
}

QTEST_GUILESS_MAIN(DesktopNamesTest)
#include "tst_desktopnames.moc"
