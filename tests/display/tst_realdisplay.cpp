// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The real program on a real X server with a real window manager: both windows appear centred
// with their frames, and a game played with real mouse clicks shows on screen as it should.
#include <QtTest>

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "tests/display/XSession.h"
#include "tests/ui/Contrast.h"

using ternio::testing::CaptionContrast;
using ternio::testing::Stop;
using ternio::testing::WaitFor;
using ternio::testing::XSession;

namespace {

const QString kWelcomeTitle = QStringLiteral("^Welcome to Ternio$");
const QString kGameTitle = QStringLiteral("^Ternio$");
const QString kNewGameTitle = QStringLiteral("^New Game$");
const QString kQuitTitle = QStringLiteral("^Quit Ternio$");

constexpr int kProgramStartMs = 40000;

const QColor kGround(0, 0, 192);
const QColor kCellRed(192, 0, 0);
const QColor kYellow(255, 255, 0);

/// The centre of a cell, in client coordinates.
QPoint CellCentre(int cell) {
    return {36 + 78 + (cell % 3) * 160, 60 + 48 + (cell / 3) * 100};
}

/// True when some pixel of the region is (close to) the colour.
bool RegionHas(const QImage& image, const QRect& region, const QColor& colour, int tolerance = 8) {
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= tolerance &&
                std::abs(pixel.green() - colour.green()) <= tolerance &&
                std::abs(pixel.blue() - colour.blue()) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

/// Centred within two pixels on the screen.
bool IsCentred(const QRect& outer, QSize screen) {
    const double left = (screen.width() - outer.width()) / 2.0;
    const double top = (screen.height() - outer.height()) / 2.0;
    return std::abs(outer.x() - left) <= 2.0 && std::abs(outer.y() - top) <= 2.0;
}

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

/// Where the project keeps screenshots for its documentation, when asked to.
std::optional<QDir> ScreenshotFolder() {
    const QString folder = qEnvironmentVariable("TERNIO_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    return dir;
}

/// Two window pictures side by side on a ground of the colour, for the documentation.
QImage SideBySide(const QImage& left, const QImage& right, const QColor& ground) {
    constexpr int kMargin = 8;
    QImage both(left.width() + right.width() + 3 * kMargin,
                std::max(left.height(), right.height()) + 2 * kMargin, QImage::Format_RGB32);
    both.fill(ground);
    QPainter painter(&both);
    painter.drawImage(kMargin, kMargin, left);
    painter.drawImage(left.width() + 2 * kMargin, kMargin, right);
    return both;
}

/// The running program and the windows it shows.
class RunningGame {
  public:
    /// The program with its session's environment and what is added to it, and arguments
    /// (which it must ignore).
    explicit RunningGame(const XSession& session, const QStringList& environment = {},
                         const QStringList& arguments = {})
        : m_session(session) {
        QProcessEnvironment variables = session.Environment();
        for (const QString& variable : environment) {
            variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        m_program.setProcessEnvironment(variables);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QStringLiteral(TERNIO_EXECUTABLE), arguments);
    }
    ~RunningGame() { Stop(m_program); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    QProcess& Process() { return m_program; }

    /// Why a window is not there: the program's state, the windows the server has, the logs.
    QString Missing(const char* what) const {
        const auto tree = m_session.Run(QStringLiteral("xwininfo"),
                                        {QStringLiteral("-root"), QStringLiteral("-tree")});
        return QStringLiteral("%1 did not appear (the program %2)\n%3\n%4")
            .arg(QString::fromLatin1(what),
                 m_program.state() != QProcess::NotRunning ? QStringLiteral("runs")
                                                           : QStringLiteral("ended with %1, %2")
                                                                 .arg(m_program.exitCode())
                                                                 .arg(m_program.errorString()),
                 tree.value_or(QStringLiteral("(no window tree)")), m_session.Logs());
    }

    // Generous limits: on a loaded machine, and under the sanitizers, the program is slow.
    std::optional<QString> WaitForWindow(const QString& title, int timeoutMs = 20000) const {
        std::optional<QString> window;
        WaitFor([&] { return (window = m_session.FindWindow(title)).has_value(); }, timeoutMs);
        return window;
    }

    bool WaitUntilGone(const QString& title) const {
        return WaitFor([&] { return !m_session.FindWindow(title).has_value(); }, 20000);
    }

    /// The window's outer rectangle once the window manager has framed it and it has settled.
    std::optional<QRect> SettledOuterRect(const QString& window) const {
        std::optional<QRect> last;
        int same = 0;
        WaitFor([&] {
            const auto now = m_session.OuterRect(window);
            same = now && now == last ? same + 1 : 0;
            last = now;
            return same >= 3;
        });
        return last;
    }

  private:
    const XSession& m_session;
    QProcess m_program;
};

}  // namespace

class RealDisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void windowsAppearCentredWithTheirFrames_data();
    void windowsAppearCentredWithTheirFrames();
    void aWonGameShowsOnScreen();
    void closingTheWelcomeWindowEndsTheProgram();
    void aWindowTooLargeForTheScreenKeepsItsTitleBarOnIt();
    void ownColoursUnderADarkScheme();
    void aGermanSessionShowsGerman();
};

void RealDisplayTest::windowsAppearCentredWithTheirFrames_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("windowManager");
    QTest::addColumn<QStringList>("arguments");
    const QStringList openbox{"openbox", "--sm-disable"};
    QTest::newRow("1280x1024") << QSize(1280, 1024) << openbox << QStringList();
    QTest::newRow("1024x768") << QSize(1024, 768) << openbox << QStringList();
    QTest::newRow("1920x1080") << QSize(1920, 1080) << openbox << QStringList();
    // Other frames: GNOME's classic window manager and Xfce's.
    QTest::newRow("metacity") << QSize(1280, 1024) << QStringList{"metacity", "--sm-disable"}
                              << QStringList();
    QTest::newRow("xfwm4") << QSize(1280, 1024)
                           << QStringList{"xfwm4", "--compositor=off", "--sm-client-disable"}
                           << QStringList();
    // The program has no command line: Qt's own options change nothing.
    QTest::newRow("Qt's options ignored")
        << QSize(1280, 1024) << openbox
        << QStringList{"-reverse", "-qwindowgeometry", "200x150+0+0", "-style", "windows"};
}

// The welcome window has no frame; the game window's frame is known only once it is mapped.
void RealDisplayTest::windowsAppearCentredWithTheirFrames() {
    QFETCH(QSize, screen);
    QFETCH(QStringList, windowManager);
    QFETCH(QStringList, arguments);
    XSession session;
    const QString problem = session.Start(screen, windowManager);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session, {}, arguments);

    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    const auto welcomeRect = session.ClientRect(*welcome);
    QVERIFY(welcomeRect);
    QCOMPARE(welcomeRect->size(), QSize(340, 246));
    QVERIFY2(IsCentred(*welcomeRect, screen), qPrintable(Describe(*welcomeRect)));
    const auto welcomeOuter = session.OuterRect(*welcome);
    QVERIFY2(!welcomeOuter || *welcomeOuter == *welcomeRect, "the welcome window has a frame");

    session.Key(*welcome, QStringLiteral("Return"));
    const auto box = game.WaitForWindow(kNewGameTitle);
    QVERIFY2(box, "no \"New Game\" box");
    QVERIFY2(!session.FindWindow(kGameTitle), "the game window showed before the first box");
    QVERIFY2(session.FindWindow(kWelcomeTitle), "the welcome window left before the first box");
    session.Key(*box, QStringLiteral("Return"));

    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY2(window, "the game window did not appear");
    QVERIFY(game.WaitUntilGone(kWelcomeTitle));
    const auto outer = game.SettledOuterRect(*window);
    QVERIFY2(outer, "the game window was never framed");
    QVERIFY2(outer->size() != QSize(550, 433), "the frame is missing");
    QVERIFY2(IsCentred(*outer, screen), qPrintable(Describe(*outer)));
    QCOMPARE(session.ClientRect(*window)->size(), QSize(550, 433));

    // No minimise or maximise function or button is asked of the window manager.
    const auto hints = session.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), *window,
                                                             QStringLiteral("_MOTIF_WM_HINTS")});
    QVERIFY(hints && hints->contains('='));
    const QStringList fields = hints->section('=', 1).split(',');
    QVERIFY(fields.size() >= 3);
    bool ok = false;
    const uint functions = fields[1].trimmed().toUInt(&ok, 16);
    const uint decorations = fields[2].trimmed().toUInt(&ok, 16);
    QCOMPARE(functions & 0x19U, 0U);    // all, minimise, maximise
    QCOMPARE(decorations & 0x61U, 0U);  // all, minimise, maximise

    session.Key(*window, QStringLiteral("alt+F4"));
    const auto quit = game.WaitForWindow(kQuitTitle);
    QVERIFY2(quit, "closing did not ask");
    session.Key(*quit, QStringLiteral("Return"));  // Yes is the default
    QVERIFY(game.Process().waitForFinished(20000));
    QCOMPARE(game.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.Process().exitCode(), 0);
}

// Plays until the person opens a game, wins it with the computer's single-block weakness, and
// checks the screen: the ground, the cells, the yellow win line, the banner; then No keeps the
// window and Yes ends the program.
void RealDisplayTest::aWonGameShowsOnScreen() {
    const QSize screen(1280, 1024);
    XSession session;
    const QString problem = session.Start(screen);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session);
    const auto shots = ScreenshotFolder();

    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    const QRect welcomeRect = *session.ClientRect(*welcome);
    const QImage welcomeShot = session.Screenshot();
    QVERIFY(
        RegionHas(welcomeShot, QRect(welcomeRect.topLeft() + QPoint(3, 3), QSize(2, 2)), kYellow));
    if (shots) {
        QVERIFY(welcomeShot.copy(welcomeRect).save(shots->filePath("welcome-window.png")));
    }
    session.Key(*welcome, QStringLiteral("Return"));

    std::optional<QString> window;
    QRect client;
    bool personOpened = false;
    for (int round = 0; round < 24 && !personOpened; ++round) {
        const auto box = game.WaitForWindow(kNewGameTitle);
        QVERIFY2(box, "no \"New Game\" box");
        session.Key(*box, QStringLiteral("Return"));
        QVERIFY(game.WaitUntilGone(kNewGameTitle));
        if (!window) {
            window = game.WaitForWindow(kGameTitle);
            QVERIFY(window);
            QVERIFY(game.SettledOuterRect(*window));
            client = *session.ClientRect(*window);
        }
        const auto at = [&client](QPoint point) { return client.topLeft() + point; };
        // The computer's opening mark follows the box at once; give a slow machine a second
        // to show it before deciding that the person opens.
        const QRect centreCell(at(QPoint(200, 164)), QSize(150, 90));
        personOpened =
            !WaitFor([&] { return RegionHas(session.Screenshot(), centreCell, kYellow); }, 1000);
        if (!personOpened) {
            // The computer opened in the centre; this line of play ends in a tie.
            for (const int cell : {0, 6, 5, 1}) {
                session.Click(at(CellCentre(cell)));
                QTest::qWait(100);
            }
            session.Click(at(QPoint(272 + 58, 376 + 18)));  // Play Again
        }
    }
    QVERIFY2(personOpened, "the person never opened a game");

    const auto at = [&client](QPoint point) { return client.topLeft() + point; };
    for (const int cell : {0, 8, 6, 7}) {
        session.Click(at(CellCentre(cell)));
        QTest::qWait(100);
    }

    // The banner flashes: wait for a moment it is showing.
    const QRect bannerText(at(QPoint(180, 185)), QSize(190, 40));
    QImage shot;
    QVERIFY2(WaitFor([&] {
                 shot = session.Screenshot();
                 return RegionHas(shot, bannerText, QColor(0, 0, 0), 16);
             }),
             "the banner never showed");
    const auto pixel = [&shot, &at](QPoint point) { return shot.pixelColor(at(point)); };
    QCOMPARE(pixel(QPoint(5, 5)), kGround);
    QCOMPARE(pixel(QPoint(194, 108)), kGround);  // between cells 0 and 1
    for (int cell = 0; cell < 9; ++cell) {
        // A corner of each cell, away from its mark and from the line.
        const QPoint corner(36 + (cell % 3) * 160 + 150, 60 + (cell / 3) * 100 + 90);
        QCOMPARE(pixel(corner), kCellRed);
    }
    for (const QPoint onLine : {QPoint(40, 308), QPoint(194, 308), QPoint(500, 308)}) {
        QVERIFY2(RegionHas(shot, QRect(at(onLine) - QPoint(0, 1), QSize(1, 3)), kYellow, 0),
                 "no yellow win line through the bottom row");
    }
    QVERIFY(!RegionHas(shot, QRect(at(QPoint(40, 111)), QSize(1, 3)), kYellow, 0));
    if (shots) {
        QVERIFY(shot.copy(*game.SettledOuterRect(*window)).save(shots->filePath("won-game.png")));
    }

    session.Click(at(QPoint(396 + 58, 376 + 18)));  // Quit
    auto quit = game.WaitForWindow(kQuitTitle);
    QVERIFY2(quit, "Quit did not ask");
    session.Key(*quit, QStringLiteral("Escape"));  // No
    QVERIFY(game.WaitUntilGone(kQuitTitle));
    QVERIFY(session.FindWindow(kGameTitle));
    QCOMPARE(game.Process().state(), QProcess::Running);

    session.Key(*window, QStringLiteral("alt+F4"));
    quit = game.WaitForWindow(kQuitTitle);
    QVERIFY2(quit, "the close box did not ask");
    session.Key(*quit, QStringLiteral("Return"));
    QVERIFY(game.Process().waitForFinished(20000));
    QCOMPARE(game.Process().exitCode(), 0);
}

// Closed without OK (here with the window manager's Alt+F4), the welcome window ends the
// program at once, without any question.
void RealDisplayTest::closingTheWelcomeWindowEndsTheProgram() {
    XSession session;
    const QString problem = session.Start(QSize(1024, 768));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session);
    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    // A window manager under load may not have made the new window active yet and pass the
    // key elsewhere; a person would press it again.
    for (int tries = 0; tries < 4 && game.Process().state() != QProcess::NotRunning; ++tries) {
        session.Key(*welcome, QStringLiteral("alt+F4"));
        game.Process().waitForFinished(5000);
    }
    QCOMPARE(game.Process().state(), QProcess::NotRunning);
    QCOMPARE(game.Process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.Process().exitCode(), 0);
}

// At three times the size the game window is larger than the screen; centred, its title bar
// and close box would lie off the screen. Its frame's corner stays on the screen instead.
void RealDisplayTest::aWindowTooLargeForTheScreenKeepsItsTitleBarOnIt() {
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session, {QStringLiteral("QT_SCALE_FACTOR=3")});
    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    QVERIFY(IsCentred(*session.ClientRect(*welcome), QSize(1280, 1024)));  // it still fits
    session.Key(*welcome, QStringLiteral("Return"));
    const auto box = game.WaitForWindow(kNewGameTitle);
    QVERIFY2(box, "no \"New Game\" box");
    session.Key(*box, QStringLiteral("Return"));
    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY2(window, "the game window did not appear");
    const auto outer = game.SettledOuterRect(*window);
    QVERIFY(outer);
    QVERIFY2(outer->width() > 1280 && outer->height() > 1024, qPrintable(Describe(*outer)));
    QCOMPARE(outer->topLeft(), QPoint(0, 0));
}

// Under GNOME's dark theme, through Qt's GTK platform theme: the faces are the layout's
// colours and every caption reads on its face (WCAG 2 contrast of 4.5:1 at least). Enter on a
// focused option button still presses OK.
void RealDisplayTest::ownColoursUnderADarkScheme() {
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session, {QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"),
                               QStringLiteral("GTK_THEME=Adwaita:dark")});
    const auto shots = ScreenshotFolder();
    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    const QRect welcomeRect = *session.ClientRect(*welcome);
    session.Key(*welcome, QStringLiteral("Tab"));  // the focus on "O"
    QTest::qWait(300);
    const QImage welcomeShot = session.Screenshot().convertToFormat(QImage::Format_RGB32);
    const auto in = [](const QRect& window, const QRect& control) {
        return control.translated(window.topLeft());
    };

    struct Face {
        const char* name;
        QRect rect;  // client coordinates
        QColor colour;
    };
    const auto checkFace = [](const QImage& shot, const Face& face) {
        const QRect& r = face.rect;
        for (const QPoint inside : {r.topLeft() + QPoint(2, 2), r.bottomRight() - QPoint(2, 2)}) {
            if (shot.pixelColor(inside) != face.colour) {
                return QStringLiteral("%1: %2 at %3,%4")
                    .arg(QString::fromLatin1(face.name), shot.pixelColor(inside).name())
                    .arg(inside.x())
                    .arg(inside.y());
            }
        }
        const double contrast = CaptionContrast(shot, r.adjusted(6, 6, -6, -6), face.colour);
        return contrast >= 4.5 ? QString()
                               : QStringLiteral("%1: caption contrast %2")
                                     .arg(QString::fromLatin1(face.name))
                                     .arg(contrast);
    };
    const QColor yellow(255, 255, 0);
    for (const Face& face :
         {Face{"OK", in(welcomeRect, QRect(96, 168, 137, 49)), QColor(0, 255, 0)},
          Face{"X", in(welcomeRect, QRect(96, 88, 81, 33)), yellow},
          Face{"O", in(welcomeRect, QRect(176, 88, 81, 33)), yellow}}) {
        const QString fault = checkFace(welcomeShot, face);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    session.Keys({QStringLiteral("key"), QStringLiteral("Return")});  // on "O": presses OK
    const auto box = game.WaitForWindow(kNewGameTitle);
    QVERIFY2(box, "Enter on an option button did not press OK");
    session.Key(*box, QStringLiteral("Return"));
    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY(window);
    QVERIFY(game.SettledOuterRect(*window));
    const QRect client = *session.ClientRect(*window);
    QTest::qWait(300);
    const QImage gameShot = session.Screenshot().convertToFormat(QImage::Format_RGB32);
    for (const Face& face :
         {Face{"Play Again (disabled)", in(client, QRect(272, 376, 117, 37)), yellow},
          Face{"Quit", in(client, QRect(396, 376, 117, 37)), yellow}}) {
        const QString fault = checkFace(gameShot, face);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    if (shots) {
        // Both windows side by side, for the documentation.
        const QImage both =
            SideBySide(welcomeShot.copy(welcomeRect),
                       gameShot.copy(*game.SettledOuterRect(*window)), QColor(46, 52, 54));
        QVERIFY(both.save(shots->filePath("dark-scheme.png")));
    }
    session.Keys({QStringLiteral("key"), QStringLiteral("alt+q")});
    const auto quit = game.WaitForWindow(kQuitTitle);
    QVERIFY(quit);
    session.Key(*quit, QStringLiteral("Return"));
    QVERIFY(game.Process().waitForFinished(20000));
    QCOMPARE(game.Process().exitCode(), 0);
}

// Under a German session the windows, their titles and the box speak German on the real screen
// (the game window's title is the game's name). It can remake docs/german.png.
void RealDisplayTest::aGermanSessionShowsGerman() {
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session, {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE="),
                               QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES=")});
    const auto welcome =
        game.WaitForWindow(QStringLiteral("^Willkommen bei Ternio$"), kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    const QRect welcomeRect = *session.ClientRect(*welcome);
    const QImage welcomeShot = session.Screenshot();
    session.Key(*welcome, QStringLiteral("Return"));
    const auto box = game.WaitForWindow(QStringLiteral("^Neues Spiel$"));
    QVERIFY2(box, "no \"Neues Spiel\" box");
    session.Key(*box, QStringLiteral("Return"));
    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY(window);
    const QRect outer = *game.SettledOuterRect(*window);
    QTest::qWait(300);
    const QImage gameShot = session.Screenshot();
    if (const auto shots = ScreenshotFolder()) {
        const QImage both =
            SideBySide(welcomeShot.copy(welcomeRect), gameShot.copy(outer), QColor(255, 255, 255));
        QVERIFY(both.save(shots->filePath("german.png")));
    }
    session.Keys({QStringLiteral("key"), QStringLiteral("alt+b")});  // "&Beenden"
    const auto quit = game.WaitForWindow(QStringLiteral("^Ternio beenden$"));
    QVERIFY2(quit, "no German quit question");
    session.Key(*quit, QStringLiteral("Return"));
    QVERIFY(game.Process().waitForFinished(20000));
    QCOMPARE(game.Process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(RealDisplayTest)
#include "tst_realdisplay.moc"
