// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which window system the program takes from its session, and what it does when the session is
// wrong: no display, a platform that does not exist or gives no screen, a scale factor at which
// no window fits a screen, from the environment or from the X desktop's DPI; and that the
// environment is settled before the program starts a thread.
#include <QtTest>

#include <QProcess>
#include <QTemporaryFile>
#include <memory>

#include "app/OutputScale.h"
#include "app/PlatformChoice.h"
#include "app/ScaleFactors.h"
#include "tests/support/XSession.h"

using ternio::ChoosePlatform;
using ternio::PlatformChoice;
using ternio::Session;
using ternio::testing::XSession;

namespace {

/// The environment of the test with the assignments made: NAME=value, or NAME alone to remove it.
QProcessEnvironment With(QProcessEnvironment environment, const QStringList& assignments) {
    for (const QString& assignment : assignments) {
        const qsizetype equals = assignment.indexOf('=');
        if (equals < 0) {
            environment.remove(assignment);
        } else {
            environment.insert(assignment.left(equals), assignment.mid(equals + 1));
        }
    }
    return environment;
}

/// A private X server whose desktop says the DPI as its resource database's Xft.dpi; a reason
/// to skip when the machine has no X server to start, a failure for anything else.
struct DesktopWithDpi {
    std::unique_ptr<XSession> session = std::make_unique<XSession>();
    QString skip;
    QString problem;
};

DesktopWithDpi StartDesktop(const QString& dpi) {
    DesktopWithDpi desktop;
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xrdb")).isEmpty()) {
        desktop.skip = QStringLiteral("needs Xvfb, openbox and xrdb (tools/install-deps test)");
        return desktop;
    }
    desktop.problem = desktop.session->Start(QSize(1280, 1024));
    if (!desktop.problem.isEmpty()) {
        return desktop;
    }
    QTemporaryFile resources;
    if (!resources.open() ||
        resources.write(QStringLiteral("Xft.dpi: %1\n").arg(dpi).toUtf8()) < 0) {
        desktop.problem = QStringLiteral("cannot write the resources");
        return desktop;
    }
    resources.close();
    if (!desktop.session->Run(
            QStringLiteral("xrdb"),
            {QStringLiteral("-nocpp"), QStringLiteral("-merge"), resources.fileName()})) {
        desktop.problem = QStringLiteral("xrdb could not set Xft.dpi\n") + desktop.session->Logs();
    }
    return desktop;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void platformFollowsTheSession_data();
    void platformFollowsTheSession();
    void xwaylandScaleIsReadFromKWinsSettings_data();
    void xwaylandScaleIsReadFromKWinsSettings();
    void scaleFactorsFitTheScreen_data();
    void scaleFactorsFitTheScreen();
    void desktopDpiFitsTheScreen_data();
    void desktopDpiFitsTheScreen();
    void startupSaysWhatIsWrong_data();
    void startupSaysWhatIsWrong();
    void environmentIsSettledBeforeAnyThread_data();
    void environmentIsSettledBeforeAnyThread();
};

void StartupTest::platformFollowsTheSession_data() {
    QTest::addColumn<QString>("chosen");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<bool>("hasX");
    QTest::addColumn<bool>("hasWayland");
    QTest::addColumn<bool>("plasma");           // XDG_CURRENT_DESKTOP names KDE
    QTest::addColumn<double>("outputScale");    // the compositor's largest output scale
    QTest::addColumn<double>("xwaylandScale");  // the scale X programs draw at under KWin
    QTest::addColumn<QString>("platform");      // what the program asks for; empty: nothing
    QTest::addColumn<bool>("noDisplay");
    QTest::newRow("X alone") << "" << true << false << false << 1.0 << 1.0 << "xcb" << false;
    QTest::newRow("GNOME on Wayland with XWayland: X")
        << "" << true << true << false << 1.0 << 1.0 << "xcb" << false;
    // mutter lets X programs draw at the output's scale (and says so in Xft.dpi).
    QTest::newRow("GNOME on Wayland at scale 2: X")
        << "" << true << true << false << 2.0 << 1.0 << "xcb" << false;
    QTest::newRow("Plasma on Wayland at scale 1: X")
        << "" << true << true << true << 1.0 << 1.0 << "xcb" << false;
    QTest::newRow("Plasma on Wayland at scale 2: Wayland, else X")
        << "" << true << true << true << 2.0 << 1.0 << "wayland;xcb" << false;
    QTest::newRow("Plasma at scale 3, X programs at 2: Wayland, else X")
        << "" << true << true << true << 3.0 << 2.0 << "wayland;xcb" << false;
    QTest::newRow("Plasma at scale 2, X programs scale themselves: X")
        << "" << true << true << true << 2.0 << 2.0 << "xcb" << false;
    QTest::newRow("Plasma on X at scale 2: X")
        << "" << true << false << true << 2.0 << 1.0 << "xcb" << false;
    QTest::newRow("Plasma on Wayland without XWayland")
        << "" << false << true << true << 2.0 << 1.0 << "wayland" << false;
    QTest::newRow("Wayland alone")
        << "" << false << true << false << 1.0 << 1.0 << "wayland" << false;
    QTest::newRow("nothing") << "" << false << false << false << 1.0 << 1.0 << "" << true;
    QTest::newRow("the user's xcb") << "xcb" << true << true << false << 1.0 << 1.0 << "" << false;
    QTest::newRow("the user's xcb on Plasma at scale 2")
        << "xcb" << true << true << true << 2.0 << 1.0 << "" << false;
    QTest::newRow("the user's wayland")
        << "wayland" << true << true << false << 1.0 << 1.0 << "" << false;
    QTest::newRow("the user's offscreen")
        << "offscreen" << false << false << false << 1.0 << 1.0 << "" << false;
}

void StartupTest::platformFollowsTheSession() {
    QFETCH(QString, chosen);
    QFETCH(bool, hasX);
    QFETCH(bool, hasWayland);
    QFETCH(bool, plasma);
    QFETCH(double, outputScale);
    QFETCH(double, xwaylandScale);
    QFETCH(QString, platform);
    QFETCH(bool, noDisplay);
    Session session;
    if (!chosen.isEmpty()) {
        session.chosenPlatform = chosen.toStdString();
    }
    session.hasX = hasX;
    session.hasWayland = hasWayland;
    session.plasma = plasma;
    session.outputScale = outputScale;
    session.xwaylandScale = xwaylandScale;
    const PlatformChoice choice = ChoosePlatform(session);
    QCOMPARE(QString::fromStdString(choice.platform.value_or("")), platform);
    QCOMPARE(choice.noDisplay, noDisplay);
}

// KWin's settings say at which scale X programs draw themselves; only the Xwayland group's
// Scale counts.
void StartupTest::xwaylandScaleIsReadFromKWinsSettings_data() {
    QTest::addColumn<QString>("kwinrc");
    QTest::addColumn<double>("scale");
    QTest::newRow("empty") << "" << 1.0;
    QTest::newRow("scaled by themselves") << "[Xwayland]\nScale=2\n" << 2.0;
    QTest::newRow("fractional, among other groups")
        << "[Compositing]\nScale=3\n\n[Xwayland]\nXwaylandEavesdrops=None\nScale = 1.5\n"
           "[Windows]\nScale=4\n"
        << 1.5;
    QTest::newRow("another group's Scale only") << "[Effect-Zoom]\nScale=2\n" << 1.0;
    QTest::newRow("not a number") << "[Xwayland]\nScale=big\n" << 1.0;
    QTest::newRow("zero") << "[Xwayland]\nScale=0\n" << 1.0;
    QTest::newRow("without a final newline, CRLF") << "[Xwayland]\r\nScale=1.25" << 1.25;
}

void StartupTest::xwaylandScaleIsReadFromKWinsSettings() {
    QFETCH(QString, kwinrc);
    QFETCH(double, scale);
    QCOMPARE(ternio::XwaylandScaleIn(kwinrc.toStdString()), scale);
}

void StartupTest::scaleFactorsFitTheScreen_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    const QString one = QStringLiteral("QT_SCALE_FACTOR");
    const QString screens = QStringLiteral("QT_SCREEN_SCALE_FACTORS");
    QTest::newRow("2") << one << "2" << true;
    QTest::newRow("1.25 with blanks") << one << " 1.25 " << true;
    QTest::newRow("+2, as the toolkit reads it") << one << "+2" << true;
    QTest::newRow("0.25, the smallest") << one << "0.25" << true;
    QTest::newRow("8, the largest") << one << "8" << true;
    QTest::newRow("0.2") << one << "0.2" << false;
    QTest::newRow("8.5") << one << "8.5" << false;
    QTest::newRow("0.001") << one << "0.001" << false;
    QTest::newRow("1e-300") << one << "1e-300" << false;
    QTest::newRow("7e6") << one << "7e6" << false;
    QTest::newRow("1e9") << one << "1e9" << false;
    QTest::newRow("0") << one << "0" << false;
    QTest::newRow("-1") << one << "-1" << false;
    QTest::newRow("+-2") << one << "+-2" << false;
    QTest::newRow("++2") << one << "++2" << false;
    QTest::newRow("a word") << one << "big" << false;
    QTest::newRow("a number and more") << one << "2x" << false;
    QTest::newRow("infinite") << one << "inf" << false;
    QTest::newRow("not a number") << one << "nan" << false;
    QTest::newRow("blank") << one << " " << false;
    QTest::newRow("screens: by order") << screens << "1;2" << true;
    QTest::newRow("screens: by name") << screens << "HDMI-1=1.5;eDP-1=2" << true;
    QTest::newRow("screens: a name and +2") << screens << "DP-1=+2" << true;
    QTest::newRow("screens: a trailing semicolon") << screens << "2;" << true;
    QTest::newRow("screens: one of them 0") << screens << "1;0" << false;
    QTest::newRow("screens: 1e9") << screens << "1e9" << false;
    QTest::newRow("screens: a name and 1e9") << screens << "DP-1=1e9" << false;
    QTest::newRow("screens: a name and -1") << screens << "DP-2=-1" << false;
    QTest::newRow("screens: a name without factor") << screens << "DP-2=" << false;
}

void StartupTest::scaleFactorsFitTheScreen() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(bool, valid);
    const std::string text = value.toStdString();
    if (variable == QStringLiteral("QT_SCALE_FACTOR")) {
        QCOMPARE(ternio::IsScaleFactor(text), valid);
    } else {
        QCOMPARE(ternio::IsScreenScaleFactorList(text), valid);
    }
}

// The X11 platform scales the windows by Xft.dpi / 96, rounding the DPI to a whole number, and
// passes over a DPI that is no positive number.
void StartupTest::desktopDpiFitsTheScreen_data() {
    QTest::addColumn<QString>("dpi");
    QTest::addColumn<bool>("fits");
    QTest::newRow("96") << "96" << true;
    QTest::newRow("192, scale 2") << "192" << true;
    QTest::newRow("24, scale 0.25") << "24" << true;
    QTest::newRow("768, scale 8") << "768" << true;
    QTest::newRow("768.4, rounded to 768") << "768.4" << true;
    QTest::newRow("769") << "769" << false;
    QTest::newRow("23") << "23" << false;
    QTest::newRow("960") << "960" << false;
    QTest::newRow("1e9") << "1e9" << false;
    QTest::newRow("1e300, beyond any whole number") << "1e300" << false;
    QTest::newRow("1e-300, rounded to 0 and passed over") << "1e-300" << true;
    QTest::newRow("0, passed over") << "0" << true;
    QTest::newRow("-96, passed over") << "-96" << true;
    QTest::newRow("a word, passed over") << "big" << true;
}

void StartupTest::desktopDpiFitsTheScreen() {
    QFETCH(QString, dpi);
    QFETCH(bool, fits);
    QCOMPARE(ternio::IsDesktopDpi(dpi.toStdString()), fits);
}

// The real program as a person starts it from a terminal: what is wrong with the session is said
// in one line, and the game either ends with status 1 or, where it can, starts anyway. The probe
// build ends the program at its first paint and says at which scale it painted.
void StartupTest::startupSaysWhatIsWrong_data() {
    QTest::addColumn<bool>("probe");       // the probe build instead of the game itself
    QTest::addColumn<QStringList>("set");  // NAME=value; without '=': the name is removed
    QTest::addColumn<QString>("xftDpi");   // on a private X server with this Xft.dpi; empty: none
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");     // the program's own lines on standard error
    QTest::addColumn<QString>("printed");  // the probe's line on standard output
    const QString noDisplay = QStringLiteral("ternio: cannot connect to a display");
    const QStringList withoutDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const QStringList offscreen{"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR",
                                "QT_SCREEN_SCALE_FACTORS"};
    // The X session's own environment chooses xcb; the program reads the DPI from the server.
    const QStringList onX{"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};
    const auto ignored = [](const QString& source, const QString& value) {
        return QRegularExpression::escape(
            QStringLiteral("ternio: ignoring %1=\"%2\": the windows fit on a screen at scale "
                           "factors from 0.25 to 8 only (a desktop DPI from 24 to 768)")
                .arg(source, value));
    };
    QTest::newRow("no display") << false << withoutDisplay << "" << 1 << noDisplay << "";
    QTest::newRow("a display nobody serves")
        << false << (withoutDisplay + QStringList{"DISPLAY=:4711"}) << "" << 1 << noDisplay << "";
    QTest::newRow("a platform that does not exist")
        << false << QStringList{"QT_QPA_PLATFORM=nonsense"} << "" << 1
        << "ternio: cannot start on the platform \"nonsense\": Could not find the Qt platform "
           "plugin \"nonsense\". Available platform plugins are: .*\\boffscreen\\b.*\\."
        << "";
    // A framebuffer device that cannot exist, whatever the machine has.
    QTest::newRow("linuxfb without a framebuffer")
        << false << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0"} << "" << 1
        << "ternio: the platform \"linuxfb\" has no screen"
        << "";
    QTest::newRow("scale 2") << true << (offscreen + QStringList{"QT_SCALE_FACTOR=2"}) << "" << 0
                             << ""
                             << "at scale 2";
    QTest::newRow("scale +2") << true << (offscreen + QStringList{"QT_SCALE_FACTOR=+2"}) << "" << 0
                              << ""
                              << "at scale 2";
    for (const char* value : {"-1", "0", "big", "0.001", "1e-300", "7e6", "1e9"}) {
        QTest::addRow("scale %s", value)
            << true << (offscreen + QStringList{QStringLiteral("QT_SCALE_FACTOR=%1").arg(value)})
            << "" << 0 << ignored("QT_SCALE_FACTOR", value) << "at scale 1";
    }
    QTest::newRow("screens 1.5") << true << (offscreen + QStringList{"QT_SCREEN_SCALE_FACTORS=1.5"})
                                 << "" << 0 << ""
                                 << "at scale 1.5";
    for (const char* value : {"-1", "offscreen=0", "2;oops", "1e9"}) {
        QTest::addRow("screens %s", value)
            << true
            << (offscreen + QStringList{QStringLiteral("QT_SCREEN_SCALE_FACTORS=%1").arg(value)})
            << "" << 0 << ignored("QT_SCREEN_SCALE_FACTORS", value) << "at scale 1";
    }
    QTest::newRow("Xft.dpi 192") << true << onX << "192" << 0 << ""
                                 << "at scale 2";
    for (const char* value : {"1e9", "960", "20"}) {
        QTest::addRow("Xft.dpi %s", value)
            << true << onX << value << 0 << ignored("Xft.dpi", value) << "at scale 1";
    }
    // The windows are drawn in every script's own fonts; a Thai session first has Thai word
    // breaking loaded on a thread of its own, which the first Thai text must not run beside.
    for (const char* language : {"th", "ur", "hi", "ja"}) {
        QTest::addRow("a session in %s", language)
            << true
            << (offscreen + QStringList{"LANG=C.UTF-8", "LC_ALL", "LC_MESSAGES",
                                        QStringLiteral("LANGUAGE=%1").arg(language)})
            << "" << 0 << ""
            << "at scale 1";
    }
    // A chosen scale factor still counts where the desktop's DPI was overridden.
    QTest::newRow("Xft.dpi 1e9 and scale 2")
        << true << (onX + QStringList{"QT_SCALE_FACTOR=2"}) << "1e9" << 0
        << ignored("Xft.dpi", "1e9") << "at scale 2";
}

void StartupTest::startupSaysWhatIsWrong() {
    QFETCH(bool, probe);
    QFETCH(QStringList, set);
    QFETCH(QString, xftDpi);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(QString, printed);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    DesktopWithDpi desktop;
    if (!xftDpi.isEmpty()) {
        desktop = StartDesktop(xftDpi);
        if (!desktop.skip.isEmpty()) {
            QSKIP(qPrintable(desktop.skip));
        }
        QVERIFY2(desktop.problem.isEmpty(), qPrintable(desktop.problem));
        environment = desktop.session->Environment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    QProcess program;
    program.setProcessEnvironment(With(environment, set));
    // Qt's own options are no way round the checks: the game has no command line.
    program.start(QString::fromUtf8(probe ? TERNIO_STARTUP_PROBE : TERNIO_EXECUTABLE),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // Only the program's own lines: the toolkit may add warnings of its platform.
    QStringList own;
    for (const QString& line : QString::fromLocal8Bit(program.readAllStandardError()).split('\n')) {
        if (line.startsWith(QStringLiteral("ternio:"))) {
            own << line;
        }
    }
    if (said.isEmpty()) {
        QCOMPARE(own, QStringList());
    } else {
        QCOMPARE(own.size(), 1);
        QVERIFY2(
            QRegularExpression(QRegularExpression::anchoredPattern(said)).match(own[0]).hasMatch(),
            qPrintable(own[0]));
    }
    static const QRegularExpression kPainted(QStringLiteral("^painted \\d+ "));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()).trimmed().remove(kPainted),
             printed);
}

// Every change the program makes to its environment, seen by a library preloaded into it, comes
// while the program has one thread: before fontconfig's thread and the toolkit's own.
void StartupTest::environmentIsSettledBeforeAnyThread_data() {
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QString>("xftDpi");  // on a private X server with this Xft.dpi; empty: none
    QTest::addColumn<QStringList>("changed");  // what the program must be seen to change
    QTest::newRow("offscreen, a scale factor dropped")
        << QStringList{"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=-1"} << ""
        << QStringList{"unsetenv QT_SCALE_FACTOR", "setenv NO_AT_BRIDGE"};
    QTest::newRow("X chosen, its DPI overridden")
        << QStringList{"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_FONT_DPI"} << "960"
        << QStringList{"setenv QT_QPA_PLATFORM", "setenv QT_FONT_DPI", "setenv NO_AT_BRIDGE"};
}

void StartupTest::environmentIsSettledBeforeAnyThread() {
    QFETCH(QStringList, set);
    QFETCH(QString, xftDpi);
    QFETCH(QStringList, changed);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    DesktopWithDpi desktop;
    if (!xftDpi.isEmpty()) {
        desktop = StartDesktop(xftDpi);
        if (!desktop.skip.isEmpty()) {
            QSKIP(qPrintable(desktop.skip));
        }
        QVERIFY2(desktop.problem.isEmpty(), qPrintable(desktop.problem));
        environment = desktop.session->Environment();
    }
    environment = With(environment, set);
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TERNIO_ENVIRONMENT_WATCH));
    // A sanitizer build wants its runtime first among the libraries; the watch comes before it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(TERNIO_STARTUP_PROBE), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    static const QRegularExpression kChange(
        QStringLiteral("^environment-watch: (\\w+ \\S+) with (\\d+) threads$"));
    QStringList seen;
    for (const QString& line : QString::fromLocal8Bit(program.readAllStandardError()).split('\n')) {
        const QRegularExpressionMatch change = kChange.match(line);
        if (change.hasMatch()) {
            QVERIFY2(change.captured(2) == QStringLiteral("1"), qPrintable(line));
            seen << change.captured(1);
        }
    }
    for (const QString& expected : changed) {
        QVERIFY2(
            seen.contains(expected),
            qPrintable(QStringLiteral("not seen: %1; seen: %2").arg(expected, seen.join(", "))));
    }
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
