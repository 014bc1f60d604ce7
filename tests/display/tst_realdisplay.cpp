// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The real program on a real X server with a real window manager: both windows appear centred
// with their frames, a game played with real mouse clicks shows on screen as it should, only a
// Yes ends it, two quick inputs open one box, the window and its box stay on a screen that
// shrinks, and a right-to-left language mirrors both windows.
#include <QtTest>

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QTranslator>
#include <algorithm>
#include <optional>

#include "tests/support/Contrast.h"
#include "tests/support/RunningGame.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/XSession.h"

using namespace ternio::testing;
namespace titles = ternio::titles;

namespace {

const QString kWelcomeTitle = Title(titles::kWelcome);
const QString kGameTitle = Title(titles::kGame);
const QString kNewGameTitle = Title(titles::kNewGame);
const QString kQuitTitle = Title(titles::kQuit);

constexpr int kProgramStartMs = 40000;

const QColor kGround(ternio::gamelayout::kBackground);
const QColor kCellRed(ternio::gamelayout::kCellBackground);
const QColor kYellow(ternio::kYellow);
const QColor kWinLine(ternio::gamelayout::kWinLineColour);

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

/// The program's environment in a session of the language.
QProcessEnvironment InLanguage(const XSession& session, const QString& lang) {
    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("LANG"), lang);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

/// A title as the program shows it in the language: from its own built-in translation.
QString TitleIn(const titles::WindowTitle& title, const QLocale& language) {
    QTranslator translator;
    if (title.context == nullptr ||
        !translator.load(language, QStringLiteral("ternio"), QStringLiteral("_"),
                         QStringLiteral(":/i18n"))) {
        return Title(title);
    }
    const QString translated = translator.translate(title.context, title.text);
    return translated.isEmpty() ? Title(title) : translated;
}

/// The game window of a new game, after OK and the "New Game" box.
std::optional<QString> StartAGame(XSession& session, RunningGame& game) {
    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    if (!welcome || !session.Key(*welcome, QStringLiteral("Return"))) {
        return std::nullopt;
    }
    const auto box = game.WaitForWindow(kNewGameTitle);
    if (!box || !session.Key(*box, QStringLiteral("Return"))) {
        return std::nullopt;
    }
    auto window = game.WaitForWindow(kGameTitle);
    if (!window || !session.SettledOuterRect(*window)) {
        return std::nullopt;
    }
    return window;
}

/// Plays the digits 1 to 9 in turn: each takes its cell if it is free, so the game is over by
/// the last; true once the banner tells its end.
bool FinishTheGame(XSession& session, const QString& window) {
    if (!session.Key(window, QStringLiteral("1"))) {
        return false;
    }
    session.Keys({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"),
                  QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                  QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                  QStringLiteral("8"), QStringLiteral("9")});
    const auto client = session.ClientRect(window);
    if (!client) {
        return false;
    }
    QRect bannerText(QPoint(), QSize(190, 40));
    bannerText.moveCenter(client->topLeft() + BannerRect().center());
    return WaitFor([&] {
        return RegionHas(session.Screenshot(), bannerText,
                         QColor(ternio::gamelayout::kBanner.textColour), 16);
    });
}

}  // namespace

class RealDisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowsAppearCentredWithTheirFrames_data();
    void windowsAppearCentredWithTheirFrames();
    void aWonGameShowsOnScreen();
    void onlyAYesEndsTheGame_data();
    void onlyAYesEndsTheGame();
    void closingTheWelcomeWindowEndsTheProgram();
    void twoQuickInputsAfterAGameOpenOneBox_data();
    void twoQuickInputsAfterAGameOpenOneBox();
    void aWindowTooLargeForTheScreenKeepsItsTitleBarOnIt();
    void aShrinkingScreenKeepsTheGameWindowOnIt();
    void ownColoursUnderADarkScheme();
    void aSessionInAnotherLanguageShowsIt_data();
    void aSessionInAnotherLanguageShowsIt();
    void aHebrewSessionMirrorsBothWindows();
};

// What every case relies on: the layout the tests read and the program's German catalogue.
void RealDisplayTest::initTestCase() {
    QCOMPARE_GT(CellRect(0).width(), 0);
    QVERIFY2(TitleIn(titles::kQuit, QLocale(QLocale::German)) != kQuitTitle,
             "the program's German translation is not built in");
}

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
    RunningGame game(session, session.Environment(), arguments);

    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    const auto welcomeRect = session.ClientRect(*welcome);
    QVERIFY(welcomeRect);
    QCOMPARE(welcomeRect->size(), WelcomeSize());
    QVERIFY2(IsCentred(*welcomeRect, screen), qPrintable(Describe(*welcomeRect)));
    const auto welcomeOuter = session.OuterRect(*welcome);
    QVERIFY2(!welcomeOuter || *welcomeOuter == *welcomeRect, "the welcome window has a frame");

    QVERIFY(session.Key(*welcome, QStringLiteral("Return")));
    const auto box = game.WaitForWindow(kNewGameTitle);
    QVERIFY2(box, qPrintable(game.Missing("the \"New Game\" box")));
    QVERIFY2(!session.FindWindow(kGameTitle), "the game window showed before the first box");
    QVERIFY2(session.FindWindow(kWelcomeTitle), "the welcome window left before the first box");
    QVERIFY(session.Key(*box, QStringLiteral("Return")));

    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    QVERIFY(game.WaitUntilGone(kWelcomeTitle));
    // The frame is known only once the window manager has framed the mapped window; the
    // program then centres the framed window. Under load that comes a moment later.
    std::optional<QRect> outer;
    WaitFor([&] {
        outer = session.OuterRect(*window);
        return outer && outer->size() != GameSize() && IsCentred(*outer, screen);
    });
    QVERIFY2(outer, "the game window was never framed");
    QVERIFY2(outer->size() != GameSize(), "the frame is missing");
    QVERIFY2(IsCentred(*outer, screen), qPrintable(Describe(*outer)));
    QCOMPARE(session.SettledOuterRect(*window), outer);
    QCOMPARE(session.ClientRect(*window)->size(), GameSize());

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

    QVERIFY(session.Key(*window, QStringLiteral("alt+F4")));
    const auto quit = game.WaitForWindow(kQuitTitle);
    QVERIFY2(quit, qPrintable(game.Missing("the question after the close box")));
    QVERIFY(session.Key(*quit, QStringLiteral("Return")));  // Yes is the default
    const QString ended = game.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

// Plays until the person opens a game, wins it with the computer's single-block weakness, and
// checks the screen: the ground, the cells, the yellow win line, the banner; then Yes ends it.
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
    QVERIFY(RegionHas(welcomeShot, QRect(welcomeRect.topLeft() + QPoint(3, 3), QSize(2, 2)),
                      QColor(ternio::welcomelayout::kBackground)));
    if (shots) {
        QVERIFY(welcomeShot.copy(welcomeRect).save(shots->filePath("welcome-window.png")));
    }
    QVERIFY(session.Key(*welcome, QStringLiteral("Return")));

    std::optional<QString> window;
    QRect client;
    const auto at = [&client](QPoint point) { return client.topLeft() + point; };
    bool personOpened = false;
    for (int round = 0; round < 24 && !personOpened; ++round) {
        const auto box = game.WaitForWindow(kNewGameTitle);
        QVERIFY2(box, qPrintable(game.Missing("the \"New Game\" box")));
        QVERIFY(session.Key(*box, QStringLiteral("Return")));
        QVERIFY(game.WaitUntilGone(kNewGameTitle));
        if (!window) {
            window = game.WaitForWindow(kGameTitle);
            QVERIFY2(window, qPrintable(game.Missing("the game window")));
            QVERIFY(session.SettledOuterRect(*window));
            client = *session.ClientRect(*window);
        }
        // The computer's opening mark follows the box at once; give a slow machine a second
        // to show it before deciding that the person opens.
        const QRect centreCell = CellRect(4).translated(client.topLeft());
        personOpened =
            !WaitFor([&] { return RegionHas(session.Screenshot(), centreCell, kYellow); }, 1000);
        if (!personOpened) {
            // The computer opened in the centre; this line of play ends in a tie.
            for (const int cell : {0, 6, 5, 1}) {
                session.Click(at(CellCentre(cell)));
                QTest::qWait(100);
            }
            session.Click(at(PlayAgainRect().center()));
        }
    }
    QVERIFY2(personOpened, "the person never opened a game");

    for (const int cell : {0, 8, 6, 7}) {
        session.Click(at(CellCentre(cell)));
        QTest::qWait(100);
    }

    // The banner flashes: wait for a moment its text is showing.
    QRect bannerText(QPoint(), QSize(190, 40));
    bannerText.moveCenter(at(BannerRect().center()));
    QImage shot;
    QVERIFY2(WaitFor([&] {
                 shot = session.Screenshot();
                 return RegionHas(shot, bannerText, QColor(ternio::gamelayout::kBanner.textColour),
                                  16);
             }),
             "the banner never showed");
    const auto pixel = [&shot, &at](QPoint point) { return shot.pixelColor(at(point)); };
    QCOMPARE(pixel(QPoint(5, 5)), kGround);
    // Between the first two cells, and a corner of each cell away from its mark and the line.
    QCOMPARE(pixel(QPoint(CellRect(0).right() + 2, CellCentre(0).y())), kGround);
    for (int cell = 0; cell < 9; ++cell) {
        QCOMPARE(pixel(CellRect(cell).bottomRight() - QPoint(6, 6)), kCellRed);
    }
    const auto bottomRow = WinLine({6, 7, 8});
    QVERIFY(bottomRow);
    for (const double along : {0.02, 0.34, 0.95}) {
        const QPoint onLine = at(bottomRow->p1() + (bottomRow->p2() - bottomRow->p1()) * along);
        QVERIFY2(RegionHas(shot, QRect(onLine - QPoint(0, 1), QSize(1, 3)), kWinLine, 0),
                 "no win line through the bottom row");
    }
    const auto topRow = WinLine({0, 1, 2});
    QVERIFY(topRow);
    QVERIFY2(!RegionHas(shot, QRect(at(topRow->center()) - QPoint(0, 1), QSize(1, 3)), kWinLine, 0),
             "a win line through the top row");
    if (shots) {
        QVERIFY(
            shot.copy(*session.SettledOuterRect(*window)).save(shots->filePath("won-game.png")));
    }

    session.Click(at(QuitRect().center()));
    const auto quit = game.WaitForWindow(kQuitTitle);
    QVERIFY2(quit, qPrintable(game.Missing("the question after Quit")));
    QVERIFY(session.Key(*quit, QStringLiteral("Return")));
    const QString ended = game.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

void RealDisplayTest::onlyAYesEndsTheGame_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("a click on Quit") << "click";
    QTest::newRow("Alt+Q") << "alt+q";
    QTest::newRow("Enter on the focused Quit button") << "Return";
    QTest::newRow("the window manager's close") << "close";
}

// However the quit question was opened, a close request from the window manager meanwhile
// does not end the program: No keeps the game as it was, and only Yes ends it.
void RealDisplayTest::onlyAYesEndsTheGame() {
    QFETCH(QString, way);
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session);
    const auto window = StartAGame(session, game);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    const QRect client = *session.ClientRect(*window);

    // A move on a free corner: the person's mark, and the computer's reply. The computer opens
    // in the centre, and its reply is drawn with the move, so the board goes from no mark to two,
    // or from the opening's one to three.
    const QRect cells(CellRect(0).topLeft(), CellRect(8).bottomRight());
    const auto board = [&] {
        return session.Screenshot().copy(cells.translated(client.topLeft()));
    };
    const auto marks = [&](const QImage& shot) {
        int marked = 0;
        for (int cell = 0; cell < 9; ++cell) {
            marked += RegionHas(shot, CellRect(cell).translated(-cells.topLeft()), kYellow) ? 1 : 0;
        }
        return marked;
    };
    QVERIFY(session.Key(*window, QStringLiteral("1")));
    QImage played;
    QVERIFY2(WaitFor([&] {
                 played = board();
                 return marks(played) >= 2;
             }),
             "the move and the reply did not show");

    const auto openQuestion = [&]() -> std::optional<QString> {
        if (way == "click") {
            session.Click(client.topLeft() + QuitRect().center());
        } else if (way == "close") {
            if (!session.CloseByWindowManager(*window)) {
                return std::nullopt;
            }
        } else if (!session.Key(*window, way)) {  // Quit has the focus after the box
            return std::nullopt;
        }
        return game.WaitForWindow(kQuitTitle);
    };
    auto question = openQuestion();
    QVERIFY2(question, qPrintable(game.Missing("the quit question")));

    // Meanwhile the window manager is asked to close the game window: nothing ends.
    QVERIFY(session.CloseByWindowManager(*window));
    QTest::qWait(2000);
    QVERIFY2(game.Running(), "a close request during the question ended the program");
    QVERIFY(session.FindWindow(kQuitTitle));

    QVERIFY(session.Key(*question, QStringLiteral("Escape")));  // No
    QVERIFY(game.WaitUntilGone(kQuitTitle));
    QVERIFY(game.Running());
    QVERIFY(session.FindWindow(kGameTitle));
    // Where the question stood, the board is drawn again once the question has gone.
    QImage after;
    WaitFor([&] {
        after = board();
        return after == played;
    });
    QCOMPARE(after, played);

    question = openQuestion();
    QVERIFY2(question, qPrintable(game.Missing("the quit question, asked again")));
    QVERIFY(session.Key(*question, QStringLiteral("Return")));  // Yes
    const QString ended = game.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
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
    QVERIFY(session.Key(*welcome, QStringLiteral("alt+F4")));
    const QString ended = game.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended + "\n" + session.Logs()));
}

void RealDisplayTest::twoQuickInputsAfterAGameOpenOneBox_data() {
    QTest::addColumn<QStringList>("windowManager");
    QTest::addColumn<QString>("inputs");
    const std::pair<const char*, QStringList> managers[] = {
        {"openbox", {"openbox", "--sm-disable"}},
        {"metacity", {"metacity", "--sm-disable"}},
        {"xfwm4", {"xfwm4", "--compositor=off", "--sm-client-disable"}}};
    for (const auto& [name, command] : managers) {
        QTest::addRow("%s, Alt+P and Alt+Q 40 ms apart", name) << command << "alt+p alt+q";
        QTest::addRow("%s, Alt+Q and a click on Play Again 30 ms apart", name)
            << command << "alt+q click";
    }
}

// The access keys click their buttons a moment after the key, as a pressed button shows. After
// a finished game, two such inputs close together (faster than a box appears) open one box,
// never the quit question inside the "New Game" box; and Yes, or OK, on that box ends the
// program or starts the game cleanly.
void RealDisplayTest::twoQuickInputsAfterAGameOpenOneBox() {
    QFETCH(QStringList, windowManager);
    QFETCH(QString, inputs);
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024), windowManager);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session);
    const auto window = StartAGame(session, game);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    QVERIFY2(FinishTheGame(session, *window), "the game did not end");
    const QPoint playAgain = session.ClientRect(*window)->topLeft() + PlayAgainRect().center();

    if (inputs == "alt+p alt+q") {
        session.Keys({QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("key"),
                      QStringLiteral("p"), QStringLiteral("sleep"), QStringLiteral("0.04"),
                      QStringLiteral("key"), QStringLiteral("q"), QStringLiteral("keyup"),
                      QStringLiteral("alt")});
    } else {
        session.Keys({QStringLiteral("mousemove"), QString::number(playAgain.x()),
                      QString::number(playAgain.y())});
        session.Keys({QStringLiteral("key"), QStringLiteral("alt+q"), QStringLiteral("sleep"),
                      QStringLiteral("0.03"), QStringLiteral("click"), QStringLiteral("1")});
    }
    QVERIFY2(WaitFor([&] {
                 return session.FindWindow(kNewGameTitle) || session.FindWindow(kQuitTitle);
             }),
             qPrintable(game.Missing("a box")));
    QTest::qWait(1500);  // time for a second box to come
    const auto newGame = session.FindWindow(kNewGameTitle);
    const auto question = session.FindWindow(kQuitTitle);

    // Enter answers the box on top: Yes on the question, OK on the "New Game" box.
    QVERIFY(session.Key(question ? *question : *newGame, QStringLiteral("Return")));
    if (question) {
        const QString ended = game.WaitForEnd();
        QVERIFY2(ended.isEmpty(), qPrintable(ended));
    } else {
        QVERIFY(game.WaitUntilGone(kNewGameTitle));
        const QString quit = game.QuitWithYes(*window, kQuitTitle);
        QVERIFY2(quit.isEmpty(), qPrintable(quit));
    }
    QVERIFY2(!(newGame && question), "both the \"New Game\" box and the quit question opened");
}

// At three times the size the game window is larger than the screen; centred, its title bar
// and close box would lie off the screen. Its frame's corner stays on the screen instead.
void RealDisplayTest::aWindowTooLargeForTheScreenKeepsItsTitleBarOnIt() {
    const QSize screen(1280, 1024);
    XSession session;
    const QString problem = session.Start(screen);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("3"));
    RunningGame game(session, environment);
    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    QVERIFY(IsCentred(*session.ClientRect(*welcome), screen));  // it still fits
    const auto window = StartAGame(session, game);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    const auto outer = session.SettledOuterRect(*window);
    QVERIFY(outer);
    QVERIFY2(outer->width() > screen.width() && outer->height() > screen.height(),
             qPrintable(Describe(*outer)));
    QCOMPARE(outer->topLeft(), QPoint(0, 0));
}

// The screen shrinks during a game (a monitor changed, a projector) while the quit question is
// open: a window that no longer fits is centred again, its frame's top left on the screen's
// free area, and a question that no longer fits is placed again wholly on the screen, centred
// over its window; what still fits stays where it is. No then keeps the game, and Yes ends it.
void RealDisplayTest::aShrinkingScreenKeepsTheGameWindowOnIt() {
    XSession session;
    const QString problem = session.Start(
        QSize(1280, 1024), {QStringLiteral("openbox"), QStringLiteral("--sm-disable")},
        Screen::Resizable);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session);
    const auto window = StartAGame(session, game);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    QVERIFY(session.Key(*window, QStringLiteral("5")));
    auto outer = session.SettledOuterRect(*window);
    QVERIFY(outer);
    QVERIFY2(IsCentred(*outer, session.ScreenSize()), qPrintable(Describe(*outer)));
    QVERIFY(session.Key(*window, QStringLiteral("alt+q")));
    const auto question = game.WaitForWindow(kQuitTitle);
    QVERIFY2(question, qPrintable(game.Missing("the quit question")));
    auto box = session.SettledOuterRect(*question);
    QVERIFY(box);
    // Centred over the window as a box is placed, within a frame's difference.
    const auto overItsWindow = [](const QRect& inner, const QRect& outside) {
        const QPoint off = inner.center() - outside.center();
        return std::abs(off.x()) <= 24 && std::abs(off.y()) <= 24;
    };
    QVERIFY2(overItsWindow(*box, *outer), qPrintable(Describe(*box) + " over " + Describe(*outer)));

    for (const QSize size :
         {QSize(1024, 768), QSize(800, 600), QSize(640, 480), QSize(1280, 1024)}) {
        const QRect was = *outer;
        const QRect boxWas = *box;
        const QString resized = session.ResizeScreen(size);
        QVERIFY2(resized.isEmpty(), qPrintable(resized));
        const QRect screen(QPoint(0, 0), size);
        const auto free = session.WorkArea();
        QVERIFY(free);
        const auto where = [&] {
            return QStringLiteral("window %1, question %2 on %3x%4, were %5 and %6")
                .arg(Describe(outer.value_or(QRect())), Describe(box.value_or(QRect())))
                .arg(size.width())
                .arg(size.height())
                .arg(Describe(was), Describe(boxWas));
        };
        // The window and the question are each placed again only when they no longer fit.
        const bool windowFits = free->contains(was);
        const bool boxFits = free->contains(boxWas);
        const auto placed = [&] {
            return outer && box && (windowFits ? *outer == was : free->contains(*outer)) &&
                   (boxFits ? *box == boxWas : free->contains(*box) && overItsWindow(*box, *outer));
        };
        if (windowFits && boxFits) {
            QTest::qWait(1000);  // time for a wrong move to show
        } else {
            WaitFor([&] {
                outer = session.OuterRect(*window);
                box = session.OuterRect(*question);
                return placed();
            });
        }
        outer = session.SettledOuterRect(*window);
        box = session.SettledOuterRect(*question);
        QVERIFY(outer && box);
        if (windowFits) {
            QVERIFY2(*outer == was, qPrintable("a window that fits was moved: " + where()));
        } else {
            QVERIFY2(free->contains(*outer), qPrintable("not on the screen: " + where()));
            QVERIFY2(IsCentred(*outer, screen.size()), qPrintable("not centred: " + where()));
        }
        if (boxFits) {
            QVERIFY2(*box == boxWas, qPrintable("a question that fits was moved: " + where()));
        } else {
            QVERIFY2(free->contains(*box),
                     qPrintable("the question is off the screen: " + where()));
            QVERIFY2(overItsWindow(*box, *outer),
                     qPrintable("the question is not over its window: " + where()));
        }
        QVERIFY(game.Running());
    }
    QVERIFY(session.Key(*question, QStringLiteral("Escape")));  // No
    QVERIFY(game.WaitUntilGone(kQuitTitle));
    QVERIFY(game.Running());
    const auto quit = game.QuitWithYes(*window, kQuitTitle);
    QVERIFY2(quit.isEmpty(), qPrintable(quit));
}

// Under GNOME's dark theme, through Qt's GTK platform theme: the faces are the layout's
// colours and every caption reads on its face (WCAG 2 contrast of 4.5:1 at least). Enter on a
// focused option button still presses OK.
void RealDisplayTest::ownColoursUnderADarkScheme() {
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QProcessEnvironment environment = session.Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    environment.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    RunningGame game(session, environment);
    const auto shots = ScreenshotFolder();
    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    const QRect welcomeRect = *session.ClientRect(*welcome);
    QVERIFY(session.Key(*welcome, QStringLiteral("Tab")));  // the focus on "O"
    QTest::qWait(300);
    const QImage welcomeShot = session.Screenshot().convertToFormat(QImage::Format_RGB32);

    struct Face {
        const char* name;
        QRect rect;  // screen coordinates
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
    namespace welcomelayout = ternio::welcomelayout;
    namespace gamelayout = ternio::gamelayout;
    const QPoint welcomeAt = welcomeRect.topLeft();
    for (const Face& face :
         {Face{"OK", OkRect().translated(welcomeAt), QColor(welcomelayout::kOkButton.background)},
          Face{"X", OptionRect(0).translated(welcomeAt),
               QColor(welcomelayout::kOptions[0].background)},
          Face{"O", OptionRect(1).translated(welcomeAt),
               QColor(welcomelayout::kOptions[1].background)}}) {
        const QString fault = checkFace(welcomeShot, face);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    session.Keys({QStringLiteral("key"), QStringLiteral("Return")});  // on "O": presses OK
    const auto box = game.WaitForWindow(kNewGameTitle);
    QVERIFY2(box, "Enter on an option button did not press OK");
    QVERIFY(session.Key(*box, QStringLiteral("Return")));
    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    QVERIFY(session.SettledOuterRect(*window));
    const QPoint gameAt = session.ClientRect(*window)->topLeft();
    QTest::qWait(300);
    const QImage gameShot = session.Screenshot().convertToFormat(QImage::Format_RGB32);
    for (const Face& face : {Face{"Play Again (disabled)", PlayAgainRect().translated(gameAt),
                                  QColor(gamelayout::kPlayAgainButton.background)},
                             Face{"Quit", QuitRect().translated(gameAt),
                                  QColor(gamelayout::kQuitButton.background)}}) {
        const QString fault = checkFace(gameShot, face);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    if (shots) {
        // Both windows side by side, for the documentation.
        const QImage both =
            SideBySide(welcomeShot.copy(welcomeRect),
                       gameShot.copy(*session.SettledOuterRect(*window)), QColor(46, 52, 54));
        QVERIFY(both.save(shots->filePath("dark-scheme.png")));
    }
    const QString quit = game.QuitWithYes(*window, kQuitTitle);
    QVERIFY2(quit.isEmpty(), qPrintable(quit));
}

// Under a German, Japanese, Hindi or Thai session the windows, their titles, the boxes and the
// question speak the language on the real screen, the titles read from the program's own
// catalogue (the game window's title is the game's name). It can remake docs/german.png,
// japanese.png, hindi.png and thai.png.
void RealDisplayTest::aSessionInAnotherLanguageShowsIt_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("picture");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("german.png");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP.UTF-8") << QStringLiteral("japanese.png");
    // Marks above and below the letters, and stacked vowels and tones.
    QTest::newRow("Hindi") << QStringLiteral("hi_IN.UTF-8") << QStringLiteral("hindi.png");
    QTest::newRow("Thai") << QStringLiteral("th_TH.UTF-8") << QStringLiteral("thai.png");
}

void RealDisplayTest::aSessionInAnotherLanguageShowsIt() {
    QFETCH(QString, lang);
    QFETCH(QString, picture);
    const QLocale language(lang.section('.', 0, 0));
    const QString welcomeTitle = TitleIn(titles::kWelcome, language);
    const QString newGame = TitleIn(titles::kNewGame, language);
    const QString quitTitle = TitleIn(titles::kQuit, language);
    QVERIFY(welcomeTitle != kWelcomeTitle && newGame != kNewGameTitle && quitTitle != kQuitTitle);

    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session, InLanguage(session, lang));
    const auto welcome = game.WaitForWindow(welcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the translated welcome window")));
    const QRect welcomeRect = *session.ClientRect(*welcome);
    QTest::qWait(300);
    const QImage welcomeShot = session.Screenshot();
    QVERIFY(session.Key(*welcome, QStringLiteral("Return")));
    const auto box = game.WaitForWindow(newGame);
    QVERIFY2(box, qPrintable(game.Missing("the translated \"New Game\" box")));
    QVERIFY(!session.FindWindow(kNewGameTitle));
    QVERIFY(session.Key(*box, QStringLiteral("Return")));
    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    const QRect outer = *session.SettledOuterRect(*window);
    QTest::qWait(300);
    const QImage gameShot = session.Screenshot();
    if (const auto shots = ScreenshotFolder()) {
        const QImage both =
            SideBySide(welcomeShot.copy(welcomeRect), gameShot.copy(outer), QColor(255, 255, 255));
        QVERIFY(both.save(shots->filePath(picture)));
    }
    // The close box asks in the language, whatever letter its Quit button's access key is.
    QVERIFY(session.Key(*window, QStringLiteral("alt+F4")));
    const auto quit = game.WaitForWindow(quitTitle);
    QVERIFY2(quit, qPrintable(game.Missing("the translated quit question")));
    QVERIFY(session.Key(*quit, QStringLiteral("Return")));
    const QString ended = game.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

// Hebrew reads right to left: both windows come mirrored, x' = width - x - w for each control,
// and the digit 1 plays the first cell in reading order, the top right one.
void RealDisplayTest::aHebrewSessionMirrorsBothWindows() {
    const QLocale hebrew(QLocale::Hebrew, QLocale::Israel);
    const QString welcomeTitle = TitleIn(titles::kWelcome, hebrew);
    const QString newGame = TitleIn(titles::kNewGame, hebrew);
    const QString quitTitle = TitleIn(titles::kQuit, hebrew);
    QVERIFY(welcomeTitle != kWelcomeTitle && newGame != kNewGameTitle);
    const auto mirrored = [](const QRect& rect, int width) {
        return QRect(width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
    };

    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RunningGame game(session, InLanguage(session, QStringLiteral("he_IL.UTF-8")));
    const auto welcome = game.WaitForWindow(welcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the Hebrew welcome window")));
    const QRect welcomeRect = *session.ClientRect(*welcome);
    QTest::qWait(300);
    const QImage welcomeShot = session.Screenshot();
    // The chosen option's dot lies in the first option's mirrored place, on the right.
    const QColor dot(0, 0, 0);
    const int welcomeWidth = WelcomeSize().width();
    QVERIFY2(
        RegionHas(welcomeShot,
                  mirrored(OptionRect(0), welcomeWidth).translated(welcomeRect.topLeft()), dot, 16),
        "no chosen option at the right");
    QVERIFY2(!RegionHas(welcomeShot, OptionRect(0).translated(welcomeRect.topLeft()), dot, 16),
             "a chosen option at the left");
    QVERIFY(session.Key(*welcome, QStringLiteral("Return")));

    const auto box = game.WaitForWindow(newGame);
    QVERIFY2(box, qPrintable(game.Missing("the Hebrew \"New Game\" box")));
    QVERIFY(session.Key(*box, QStringLiteral("Return")));
    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    const QRect outer = *session.SettledOuterRect(*window);
    const QRect client = *session.ClientRect(*window);
    const int width = GameSize().width();
    const auto onScreen = [&client, &mirrored, width](const QRect& rect) {
        return mirrored(rect, width).translated(client.topLeft());
    };
    // The buttons stand at their mirrored places, the ground at their unmirrored ones.
    QTest::qWait(300);
    QImage shot = session.Screenshot();
    const QColor buttonFace(ternio::gamelayout::kPlayAgainButton.background);
    for (const QRect& button : {PlayAgainRect(), QuitRect()}) {
        QVERIFY(RegionHas(shot, QRect(onScreen(button).center(), QSize(2, 2)), buttonFace));
        QVERIFY(!RegionHas(shot, QRect(button.translated(client.topLeft()).center(), QSize(2, 2)),
                           buttonFace));
    }
    // The digit 1 plays the top right cell, the 3 the top left one; each unless taken first.
    for (const auto& [key, cell] : {std::pair{"1", 0}, std::pair{"3", 2}}) {
        const QRect place = onScreen(CellRect(cell));
        const QRect markArea(place.center() - QPoint(20, 20), QSize(40, 40));
        if (RegionHas(session.Screenshot(), markArea, kYellow)) {
            continue;
        }
        QVERIFY(session.Key(*window, QString::fromLatin1(key)));
        QVERIFY2(WaitFor([&] { return RegionHas(session.Screenshot(), markArea, kYellow); }), key);
    }
    QTest::qWait(300);
    shot = session.Screenshot();
    if (const auto shots = ScreenshotFolder()) {
        const QImage both =
            SideBySide(welcomeShot.copy(welcomeRect), shot.copy(outer), QColor(255, 255, 255));
        QVERIFY(both.save(shots->filePath("hebrew.png")));
    }
    QVERIFY(session.Key(*window, QStringLiteral("alt+F4")));
    const auto quit = game.WaitForWindow(quitTitle);
    QVERIFY2(quit, qPrintable(game.Missing("the Hebrew quit question")));
    QVERIFY(session.Key(*quit, QStringLiteral("Return")));
    const QString ended = game.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

QTEST_GUILESS_MAIN(RealDisplayTest)
#include "tst_realdisplay.moc"
