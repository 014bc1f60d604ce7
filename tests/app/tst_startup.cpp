// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which window system the program takes from its session, and what it does when there is no
// display at all: one plain line and status 1, never an abort.
#include <QtTest>

#include <QProcess>

#include "app/PlatformChoice.h"

using ternio::ChoosePlatform;
using ternio::PlatformChoice;
using ternio::Session;

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void platformFollowsTheSession_data();
    void platformFollowsTheSession();
    void withoutADisplayItSaysSoAndEnds_data();
    void withoutADisplayItSaysSoAndEnds();
};

void StartupTest::platformFollowsTheSession_data() {
    QTest::addColumn<QString>("chosen");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<bool>("hasX");
    QTest::addColumn<bool>("hasWayland");
    QTest::addColumn<QString>("platform");  // what the program asks for; empty: nothing
    QTest::addColumn<bool>("noDisplay");
    QTest::newRow("X alone") << "" << true << false << "xcb" << false;
    QTest::newRow("Wayland with XWayland: X") << "" << true << true << "xcb" << false;
    QTest::newRow("Wayland alone") << "" << false << true << "wayland" << false;
    QTest::newRow("nothing") << "" << false << false << "" << true;
    QTest::newRow("the user's xcb") << "xcb" << true << true << "" << false;
    QTest::newRow("the user's wayland") << "wayland" << true << true << "" << false;
    QTest::newRow("the user's offscreen") << "offscreen" << false << false << "" << false;
}

void StartupTest::platformFollowsTheSession() {
    QFETCH(QString, chosen);
    QFETCH(bool, hasX);
    QFETCH(bool, hasWayland);
    QFETCH(QString, platform);
    QFETCH(bool, noDisplay);
    Session session;
    if (!chosen.isEmpty()) {
        session.chosenPlatform = chosen.toStdString();
    }
    session.hasX = hasX;
    session.hasWayland = hasWayland;
    const PlatformChoice choice = ChoosePlatform(session);
    QCOMPARE(QString::fromStdString(choice.platform.value_or("")), platform);
    QCOMPARE(choice.noDisplay, noDisplay);
}

// The real program, with no display in its session and with one that cannot be reached.
void StartupTest::withoutADisplayItSaysSoAndEnds_data() {
    QTest::addColumn<QString>("display");  // DISPLAY; empty: not set
    QTest::newRow("no display") << "";
    QTest::newRow("a display nobody serves") << ":4711";
}

void StartupTest::withoutADisplayItSaysSoAndEnds() {
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TERNIO_EXECUTABLE),
                  {QStringLiteral("-style"), QStringLiteral("windows")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QString("ternio: cannot connect to a display\n"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
