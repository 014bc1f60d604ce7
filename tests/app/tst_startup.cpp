// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which window system the program takes from its session, and what it does when the session is
// wrong: no display, a platform that does not exist, a scale factor that is not a number.
#include <QtTest>

#include <QProcess>

#include "app/OutputScale.h"
#include "app/PlatformChoice.h"
#include "app/ScaleFactors.h"

using ternio::ChoosePlatform;
using ternio::PlatformChoice;
using ternio::Session;

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void platformFollowsTheSession_data();
    void platformFollowsTheSession();
    void xwaylandScaleIsReadFromKWinsSettings_data();
    void xwaylandScaleIsReadFromKWinsSettings();
    void scaleFactorsArePositiveNumbers_data();
    void scaleFactorsArePositiveNumbers();
    void startupSaysWhatIsWrong_data();
    void startupSaysWhatIsWrong();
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

void StartupTest::scaleFactorsArePositiveNumbers_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    const QString one = QStringLiteral("QT_SCALE_FACTOR");
    const QString screens = QStringLiteral("QT_SCREEN_SCALE_FACTORS");
    QTest::newRow("2") << one << "2" << true;
    QTest::newRow("1.25 with blanks") << one << " 1.25 " << true;
    QTest::newRow("0") << one << "0" << false;
    QTest::newRow("-1") << one << "-1" << false;
    QTest::newRow("a word") << one << "big" << false;
    QTest::newRow("a number and more") << one << "2x" << false;
    QTest::newRow("infinite") << one << "inf" << false;
    QTest::newRow("not a number") << one << "nan" << false;
    QTest::newRow("blank") << one << " " << false;
    QTest::newRow("screens: by order") << screens << "1;2" << true;
    QTest::newRow("screens: by name") << screens << "HDMI-1=1.5;eDP-1=2" << true;
    QTest::newRow("screens: a trailing semicolon") << screens << "2;" << true;
    QTest::newRow("screens: one of them 0") << screens << "1;0" << false;
    QTest::newRow("screens: a name and -1") << screens << "DP-2=-1" << false;
    QTest::newRow("screens: a name without factor") << screens << "DP-2=" << false;
}

void StartupTest::scaleFactorsArePositiveNumbers() {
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

// The real program as a person starts it from a terminal: what is wrong with the session is said
// in one line, and the game either ends with status 1 or, where it can, starts anyway. The probe
// build ends the program at its first paint and says at which scale it painted.
void StartupTest::startupSaysWhatIsWrong_data() {
    QTest::addColumn<bool>("probe");       // the probe build instead of the game itself
    QTest::addColumn<QStringList>("set");  // NAME=value; without '=': the name is removed
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");     // the program's own lines on standard error
    QTest::addColumn<QString>("printed");  // the probe's line on standard output
    const QString noDisplay = QStringLiteral("ternio: cannot connect to a display");
    const QStringList withoutDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const QStringList offscreen{"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR",
                                "QT_SCREEN_SCALE_FACTORS"};
    const auto ignored = [](const QString& variable, const QString& value) {
        return QStringLiteral(
                   "ternio: ignoring %1=\"%2\": scale factors are positive numbers; "
                   "the game starts at scale 1")
            .arg(variable, value);
    };
    QTest::newRow("no display") << false << withoutDisplay << 1 << noDisplay << "";
    QTest::newRow("a display nobody serves")
        << false << (withoutDisplay + QStringList{"DISPLAY=:4711"}) << 1 << noDisplay << "";
    QTest::newRow("a platform that does not exist")
        << false << QStringList{"QT_QPA_PLATFORM=nonsense"} << 1
        << "ternio: cannot start on the platform \"nonsense\": Could not find the Qt platform "
           "plugin \"nonsense\". Available platform plugins are: .*\\boffscreen\\b.*\\."
        << "";
    QTest::newRow("scale 2") << true << (offscreen + QStringList{"QT_SCALE_FACTOR=2"}) << 0 << ""
                             << "at scale 2";
    for (const char* value : {"-1", "0", "big"}) {
        QTest::addRow("scale %s", value)
            << true << (offscreen + QStringList{QStringLiteral("QT_SCALE_FACTOR=%1").arg(value)})
            << 0 << QRegularExpression::escape(ignored("QT_SCALE_FACTOR", value)) << "at scale 1";
    }
    QTest::newRow("screens 1.5") << true << (offscreen + QStringList{"QT_SCREEN_SCALE_FACTORS=1.5"})
                                 << 0 << ""
                                 << "at scale 1.5";
    for (const char* value : {"-1", "offscreen=0", "2;oops"}) {
        QTest::addRow("screens %s", value)
            << true
            << (offscreen + QStringList{QStringLiteral("QT_SCREEN_SCALE_FACTORS=%1").arg(value)})
            << 0 << QRegularExpression::escape(ignored("QT_SCREEN_SCALE_FACTORS", value))
            << "at scale 1";
    }
}

void StartupTest::startupSaysWhatIsWrong() {
    QFETCH(bool, probe);
    QFETCH(QStringList, set);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(QString, printed);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& assignment : set) {
        const qsizetype equals = assignment.indexOf('=');
        if (equals < 0) {
            environment.remove(assignment);
        } else {
            environment.insert(assignment.left(equals), assignment.mid(equals + 1));
        }
    }
    QProcess program;
    program.setProcessEnvironment(environment);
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

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
