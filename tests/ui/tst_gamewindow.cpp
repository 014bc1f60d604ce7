// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game window: its layout as given, its events wired to the rules, its message boxes and
// the question before it closes.
#include <QtTest>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "game/Marks.h"
#include "testdoubles/FixedDraw.h"
#include "tests/support/ScreenLayout.h"
#include "tests/ui/GameWindowFixture.h"
#include "tests/ui/ModalBoxes.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "ui/controls/WinLineOverlay.h"
#include "ui/desktop/Application.h"
#include "ui/desktop/TernioIcon.h"
#include "ui/windows/frmTernio.h"

using namespace ternio;
using ternio::testdoubles::FixedDraw;
using ternio::testing::GameWindow;
using ternio::testing::ModalBoxes;
using ternio::testing::ScriptedBoxes;

namespace {

// These tests build a new game window for each row or case and compare its widgets, board, scores
// and box requests with values written out here. The table-driven tests pair a _data slot, which
// lists the rows, with a slot of the same name that fetches one row and checks it. Most tests use
// the GameWindow fixture, whose scripted boxes record each request and take queued answers. The
// last two tests open real message boxes instead, which ModalBoxes must already be watching when
// they appear. A game begins with Form_Load, so the layout tests, which skip it, see the window as
// it is constructed.
enum class Family { Comic, Heavy, Default };

// The font check accepts any family in the list, so a row passes with either the first choice or
// its substitute. The names are compared with what QFontInfo reports, the font really used.
QStringList FamiliesFor(Family family) {
    switch (family) {
        case Family::Comic:
            return {"Comic Sans MS", "Comic Neue"};
        case Family::Heavy:
            return {"Arial Black", "Lato"};
        case Family::Default:
            return {"Lato"};
    }
    // Reached only by a value outside the enumeration. The empty list contains no family, so the
    // font check then fails.
    return {};
}

// Turns twips into pixels at 15 twips to the pixel, which is 96 dots per inch. The division drops
// any remainder, but the values in the tables below are multiples of 15: Label1's 60, 180, 8175,
// 495 becomes 4, 12, 545, 33.
QRect Pixels(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

/// Black cross on a transparent ground with a grey halo all round it.
bool IsCrossWithHalo(const QImage& icon) {
    // Sums of the positions of the black and the grey pixels. Divided by the counts below, they
    // give the centre of each shape.
    QPointF black;
    QPointF grey;
    int blacks = 0;
    int greys = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor colour = icon.pixelColor(x, y);
            // Partly transparent pixels are skipped, since the smoothed edges would blur the line
            // between black and grey.
            if (colour.alpha() < 255) {
                continue;
            }
            const int level = qGray(colour.rgb());
            // A grey level under 40 counts as the cross. From 40 to 160 a pixel counts as halo
            // only if red, green and blue are equal, so a tinted pixel belongs to neither.
            if (level < 40) {
                black += QPointF(x, y);
                ++blacks;
            } else if (level <= 160 && colour.red() == colour.green() &&
                       colour.green() == colour.blue()) {
                grey += QPointF(x, y);
                ++greys;
            }
        }
    }
    // Both shapes must be present, which also keeps the divisions below from dividing by zero, and
    // the top left corner must be fully transparent.
    if (blacks == 0 || greys == 0 || icon.pixelColor(0, 0).alpha() != 0) {
        return false;
    }
    black /= blacks;
    grey /= greys;
    // A halo that is even all round has the same centre as the cross. A shadow cast to one side
    // does not: centres one pixel apart both across and down are 1.41 apart, and the icon fails.
    return QLineF(grey, black).length() < 1.0;
}

}  // namespace

// Lets QTest keep a Family in a table column and QFETCH read it back. The macro specializes a Qt
// template, so it must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Family)

class GameWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this slot once, before the tests, so the style is in place when the first
    // window is built.
    void initTestCase();
    void windowIsFixedWithCloseBoxOnly();
    // A slot ending in _data is not run as a test. It fills the table for the slot of the same
    // name, which then runs once for each row.
    void labelsFollowTheLayout_data();
    void labelsFollowTheLayout();
    void buttonsFollowTheLayout_data();
    void buttonsFollowTheLayout();
    void onlyTheButtonsTakeTheFocus();
    void winLinesAreDrawnOverTheCells_data();
    void winLinesAreDrawnOverTheCells();
    void cellClicksPlayTheGame();
    void loadStartsTheFirstGameBeforeShowing();
    void bannerFlashesEveryHalfSecond();
    void accessKeysPressTheButtons();
    void quitAsksAndNoKeepsEverything_data();
    void quitAsksAndNoKeepsEverything();
    void realMessageBoxesShowTheirTexts();
    void onlyAYesEndsTheGame_data();
    void onlyAYesEndsTheGame();
};

// The style the program runs with.
void GameWindowTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void GameWindowTest::windowIsFixedWithCloseBoxOnly() {
    GameWindow window;
    const frmTernio& form = *window.form;
    QCOMPARE(form.windowTitle(), testing::Title(titles::kGame));
    QCOMPARE(form.size(), testing::GameSize());
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 0, 192));
    QVERIFY(form.autoFillBackground());
    // The program's icon, every window's, comes once a first window has been painted.
    window.form->show();
    // Polled, because the icon is set some time after show() returns.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    for (const int size : {16, 32}) {
        // A window with no icon of its own returns the application's, so this checks the one
        // awaited above.
        const QImage icon = form.windowIcon().pixmap(size, size).toImage();
        // An icon can hand back a smaller pixmap when it has none as large as asked, so the size
        // is checked before the picture.
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(IsCrossWithHalo(icon));
    }
}

// Every label's place and size (in twips), text, colours, font and alignment.
void GameWindowTest::labelsFollowTheLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<QColor>("background");  // invalid: transparent
    QTest::addColumn<Family>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("centred");

    const QColor yellow(255, 255, 0);
    const QColor none;
    QTest::newRow("Label1") << "Label1" << Pixels(60, 180, 8175, 495) << "Ternio" << yellow << none
                            << Family::Comic << 18.0 << true;
    const int lefts[] = {540, 2940, 5340};
    const int tops[] = {900, 2400, 3900};
    // Cells are numbered along the rows: the remainder by 3 picks the column, the quotient the
    // row. Cell 5 gives column 2 and row 1, so 5340, 2400 in twips, or 356, 160 in pixels.
    for (int cell = 0; cell < 9; ++cell) {
        const QString name = QStringLiteral("lblBox(%1)").arg(cell);
        QTest::newRow(qPrintable(name))
            << name << Pixels(lefts[cell % 3], tops[cell / 3], 2355, 1455) << "" << yellow
            << QColor(192, 0, 0) << Family::Comic << 48.0 << true;
    }
    // The banner lies across the middle row of cells: it covers pixels 180 to 236 down, and that
    // row runs from 160 to 256. It is transparent, so the cells show through around its text.
    QTest::newRow("lblWins") << "lblWins" << Pixels(60, 2700, 8055, 855) << "" << QColor(0, 0, 0)
                             << none << Family::Heavy << 27.75 << true;
    // Holds only what differs among the score labels. Their height of 255 twips, colours, font and
    // left alignment are the same and are filled in by the loop below.
    struct Score {
        const char* name;
        int left;
        int top;
        int width;
        const char* text;
    };
    const Score scores[] = {
        {"Label2", 600, 5640, 1155, "Games Played:"}, {"lblGamesPlayed", 1800, 5640, 555, "0"},
        {"Label3", 600, 5940, 1155, "Games Won:"},    {"lblGamesWon", 1800, 5940, 555, "0"},
        {"Label4", 2400, 5640, 975, "Games Lost:"},   {"lblGamesLost", 3420, 5640, 555, "0"},
        {"Label5", 2400, 5940, 975, "Games Tied:"},   {"lblGamesTied", 3420, 5940, 555, "0"},
    };
    for (const Score& score : scores) {
        QTest::newRow(score.name) << score.name << Pixels(score.left, score.top, score.width, 255)
                                  << score.text << yellow << none << Family::Default << 8.25
                                  << false;
    }
}

void GameWindowTest::labelsFollowTheLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, textColour);
    QFETCH(QColor, background);
    QFETCH(Family, family);
    QFETCH(qreal, points);
    QFETCH(bool, centred);

    // Form_Load is not called, so no game has begun, and the expected texts are those the window
    // is built with.
    GameWindow window;
    const QLabel* label = window.form->findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->palette().color(QPalette::WindowText), textColour);
    // An invalid colour in the row means that the label must not paint a ground of its own. Only a
    // valid one is compared with the palette below.
    QCOMPARE(label->autoFillBackground(), background.isValid());
    if (background.isValid()) {
        QCOMPARE(label->palette().color(QPalette::Window), background);
    }
    // The label's font() holds the family asked for, while QFontInfo names the one the system
    // matched to it.
    QVERIFY2(FamiliesFor(family).contains(QFontInfo(label->font()).family()),
             qPrintable(QFontInfo(label->font()).family()));
    // pointSizeF() is -1 for a font sized in pixels, so this also shows that the size was set in
    // points.
    QCOMPARE(label->font().pointSizeF(), points);
    QVERIFY(label->alignment().testFlag(Qt::AlignTop));
    QCOMPARE(label->alignment().testFlag(Qt::AlignHCenter), centred);
    // The family alone would let a substitute of normal weight pass, so the heavy face must also
    // be at least bold.
    if (family == Family::Heavy) {
        QVERIFY(QFontInfo(label->font()).weight() >= QFont::Bold);
    }
}

void GameWindowTest::buttonsFollowTheLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("cmdPlayAgain") << "cmdPlayAgain" << Pixels(4080, 5640, 1755, 555)
                                  << "&Play Again";
    QTest::newRow("cmdQuit") << "cmdQuit" << Pixels(5940, 5640, 1755, 555) << "&Quit";
}

void GameWindowTest::buttonsFollowTheLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    GameWindow window;
    const QPushButton* button = window.form->findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), geometry);
    // A button's text() keeps the "&" that marks the access key, so the key is checked along with
    // the caption.
    QCOMPARE(button->text(), text);
    QCOMPARE(button->palette().color(QPalette::Button), QColor(255, 255, 0));
    QVERIFY(FamiliesFor(Family::Comic).contains(QFontInfo(button->font()).family()));
    QCOMPARE(button->font().pointSizeF(), 12.0);
}

// Only the two buttons are in the tab order, Play Again before Quit.
void GameWindowTest::onlyTheButtonsTakeTheFocus() {
    GameWindow window;
    QList<QWidget*> tabOrder;
    QWidget* widget = window.form.get();
    // The focus chain is a ring, so the walk ends when it comes back to the window. The window is
    // itself tested last and would be counted if it took Tab focus.
    do {
        widget = widget->nextInFocusChain();
        if (widget->focusPolicy() & Qt::TabFocus) {
            tabOrder.append(widget);
        }
    } while (widget != window.form.get());
    // QCOMPARE leaves the test when it fails, so the list is not indexed below unless it has two
    // entries.
    QCOMPARE(tabOrder.size(), 2);
    QCOMPARE(tabOrder[0]->objectName(), QString("cmdPlayAgain"));
    QCOMPARE(tabOrder[1]->objectName(), QString("cmdQuit"));
}

// Each line, once shown, is yellow where it crosses a cell's red; the banner stacks above it.
void GameWindowTest::winLinesAreDrawnOverTheCells_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QPoint>("onTheLine");  // a point on the line inside a cell
    QTest::newRow("0: top row") << 0 << QPoint(274, 112);
    QTest::newRow("1: diagonal from top left") << 1 << QPoint(274, 208);
    QTest::newRow("2: left column") << 2 << QPoint(112, 100);
    QTest::newRow("3: middle column") << 3 << QPoint(276, 300);
    QTest::newRow("4: right column") << 4 << QPoint(436, 200);
    QTest::newRow("5: diagonal from top right") << 5 << QPoint(260, 217);
    QTest::newRow("6: middle row") << 6 << QPoint(100, 208);
    QTest::newRow("7: bottom row") << 7 << QPoint(420, 308);
}

void GameWindowTest::winLinesAreDrawnOverTheCells() {
    QFETCH(int, line);
    QFETCH(QPoint, onTheLine);
    GameWindow window;
    auto* overlay = window.form->findChild<WinLineOverlay*>();
    QVERIFY(overlay != nullptr);
    // Qt paints sibling widgets in the order of this list, so a higher index lies on top.
    const QObjectList& stack = window.form->children();
    QVERIFY(stack.indexOf(window.Named("lblWins")) > stack.indexOf(overlay));
    QVERIFY(stack.indexOf(overlay) > stack.indexOf(window.Cell(8)));

    const QColor red(192, 0, 0);
    // Checked while the line is still hidden, so that the yellow found below can only come from
    // showing it.
    QCOMPARE(window.form->grab().toImage().pixelColor(onTheLine), red);
    overlay->SetLineVisible(line, true);
    const QImage shown = window.form->grab().toImage();
    QCOMPARE(shown.pixelColor(onTheLine), QColor(255, 255, 0));
    QCOMPARE(shown.pixelColor(onTheLine + QPoint(6, 6) - QPoint(line == 1 ? 12 : 0, 0)), red);
}

// A click on a cell goes through the rules: the person's mark, then the computer's reply.
void GameWindowTest::cellClicksPlayTheGame() {
    GameWindow window(testdoubles::kPersonOpens, kMarkO);
    window.form->Form_Load();
    window.Click({0});
    QCOMPARE(window.Board(), QString("O...X...."));
    // Cell 0 holds the person's mark and cell 4 the computer's, so both kinds of occupied cell are
    // tried.
    window.Click({0, 4});  // occupied: nothing happens
    QCOMPARE(window.Board(), QString("O...X...."));
    // Play Again stays disabled while a game is going on.
    QVERIFY(!window.Button("cmdPlayAgain")->isEnabled());
}

// Loading centres the window and starts the first game; the computer's opening leaves the
// score labels at "0".
void GameWindowTest::loadStartsTheFirstGameBeforeShowing() {
    GameWindow window(testdoubles::kComputerOpens);
    window.form->Form_Load();
    // Form_Load runs the whole opening, box included, without showing the window. Showing it is
    // left to the caller.
    QVERIFY(!window.form->isVisible());
    QCOMPARE(window.boxes.requests.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(window.boxes.requests[0].text),
             QString("I will go first this time."));
    QCOMPARE(window.Board(), QString("....O...."));
    QCOMPARE(window.Scores(), QString("0 0 0 0"));
    // In a hidden window isVisible() is false for every child. isVisibleTo() tells whether the
    // banner would show if the window did.
    QVERIFY(!window.Named("lblWins")->isVisibleTo(window.form.get()));
}

void GameWindowTest::bannerFlashesEveryHalfSecond() {
    GameWindow window;
    window.form->Form_Load();
    window.form->show();
    // The fourth click completes the bottom row, cells 6, 7 and 8, so the person wins and the
    // banner appears.
    window.Click({0, 8, 6, 7});
    QLabel* banner = window.Named("lblWins");
    QCOMPARE(banner->text(), QString("YOU WIN !!!"));
    QVERIFY(banner->isVisible());
    QCOMPARE(window.Timer()->interval(), 500);
    QVERIFY(window.Timer()->isActive());
    QSignalSpy ticks(window.Timer(), &QTimer::timeout);
    // The banner starts visible, so the first tick hides it and the second shows it again. Each
    // wait allows four times the 500 ms interval.
    QVERIFY(ticks.wait(2000));
    QVERIFY(!banner->isVisible());
    QVERIFY(ticks.wait(2000));
    QVERIFY(banner->isVisible());
}

void GameWindowTest::accessKeysPressTheButtons() {
    GameWindow window;
    window.form->Form_Load();
    window.form->show();
    window.form->activateWindow();
    // Access keys work only in the active window, so the key presses below must wait for this.
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    // The game has to be over first, because Play Again is disabled until then and its access key
    // would do nothing.
    window.Click({0, 8, 6, 7});
    QCOMPARE(window.Scores(), QString("1 1 0 0"));

    // An access key presses its button after a short visible press.
    QTest::keyClick(window.form.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(window.boxes.requests.size(), std::size_t{2});  // a second "New Game"
    QCOMPARE(window.Board(), QString("........."));
    // The new game clears the board but keeps the counts: one game played, one won.
    QCOMPARE(window.Scores(), QString("1 1 0 0"));

    // Queued before the key press, since the answer is taken as soon as the question is asked.
    window.boxes.answers.push_back(MessageBoxAnswer::No);
    QTest::keyClick(window.form.get(), Qt::Key_Q, Qt::AltModifier);
    QTRY_COMPARE(window.boxes.requests.size(), std::size_t{3});
    QCOMPARE(QString::fromStdString(window.boxes.requests[2].title), testing::Title(titles::kQuit));
    QVERIFY(window.form->isVisible());
}

// The close box, Quit and Ctrl+Q ask the same question; No leaves the board, the
// flashing banner and the scores as they were, Yes closes the window.
void GameWindowTest::quitAsksAndNoKeepsEverything_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Quit button") << "button";
    QTest::newRow("Ctrl+Q") << "Ctrl+Q";
    QTest::newRow("close box") << "close";
}

void GameWindowTest::quitAsksAndNoKeepsEverything() {
    QFETCH(QString, how);
    GameWindow window;
    window.form->Form_Load();
    window.form->show();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    window.Click({1, 2, 3});  // lost
    const QString board = window.Board();
    // Asks to close in the way the row names. Any text other than "button" or "close" is read as a
    // key sequence, so a new shortcut needs only a new row.
    const auto close = [&] {
        if (how == "button") {
            QTest::mouseClick(window.Button("cmdQuit"), Qt::LeftButton);
        } else if (how == "close") {
            window.form->close();
        } else {
            QTest::keySequence(window.form.get(), QKeySequence(how));
        }
    };

    // Only one No is queued, so it answers the first question and is used up before the second
    // close().
    window.boxes.answers.push_back(MessageBoxAnswer::No);
    close();
    QTRY_COMPARE(window.boxes.requests.size(), std::size_t{2});
    // This refers to an entry inside the recorded list. Use it only before the next close(), which
    // adds a request and may move the entries.
    const MessageBoxRequest& question = window.boxes.requests.back();
    QCOMPARE(QString::fromStdString(question.text), QString("Are you sure you want to quit?"));
    QCOMPARE(QString::fromStdString(question.title), testing::Title(titles::kQuit));
    QVERIFY(question.buttons == MessageBoxButtons::YesNo);
    QVERIFY(question.icon == MessageBoxIcon::Question);
    QVERIFY(window.form->isVisible());
    QCOMPARE(window.Board(), board);
    QCOMPARE(window.Scores(), QString("1 0 1 0"));
    // The game was lost, so the banner was flashing when the question came. A running timer shows
    // that No did not stop it.
    QVERIFY(window.Timer()->isActive());
    QVERIFY(window.Button("cmdPlayAgain")->isEnabled());

    close();  // answered Yes
    QTRY_VERIFY(!window.form->isVisible());
    // The three are the first "New Game", the question answered No and the one answered Yes. A
    // fourth would mean that closing after Yes had asked again.
    QCOMPARE(window.boxes.requests.size(), std::size_t{3});
}

// The real QMessageBox dialogs, closed by the test: "New Game" with only OK and no icon, shown
// before the window; "Quit Ternio" with Yes and No, the question icon and Yes the default.
void GameWindowTest::realMessageBoxesShowTheirTexts() {
    auto draw = std::make_unique<FixedDraw>(testdoubles::kComputerOpens);
    // No box object is passed here, unlike in the fixture, so the window opens real message boxes.
    frmTernio form(testing::PersonPlays(kMarkX), std::move(draw));
    // Must exist before Form_Load, which does not return until its box has been closed.
    ModalBoxes boxes(QMessageBox::No);
    // Runs while a box is open, and its result is kept as that box's context. It shows what the
    // game had already done when the box appeared.
    boxes.probe = [&form] {
        return QStringLiteral("window %1, cell 4 '%2'")
            .arg(form.isVisible() ? "shown" : "hidden",
                 form.findChild<QLabel*>("lblBox(4)")->text());
    };

    form.Form_Load();
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const ModalBoxes::Seen& newGame = boxes.seen[0];
    QCOMPARE(newGame.title, testing::Title(titles::kNewGame));
    QCOMPARE(newGame.text, QString("I will go first this time."));
    QCOMPARE(newGame.icon, QMessageBox::NoIcon);
    QCOMPARE(newGame.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Cell 4 is still empty while the box is open and holds "O" once Form_Load returns, so the
    // computer moves only after the box is closed.
    QCOMPARE(newGame.context, QString("window hidden, cell 4 ''"));
    QCOMPARE(form.findChild<QLabel*>("lblBox(4)")->text(), QString("O"));

    form.show();
    form.close();
    // Polled, so the test does not rely on the question being over by the time close() returns.
    QTRY_COMPARE(boxes.seen.size(), std::size_t{2});
    const ModalBoxes::Seen& quit = boxes.seen[1];
    QCOMPARE(quit.title, testing::Title(titles::kQuit));
    QCOMPARE(quit.text, QString("Are you sure you want to quit?"));
    QCOMPARE(quit.icon, QMessageBox::Question);
    QCOMPARE(quit.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(quit.defaultButton, QMessageBox::Yes);
    QVERIFY(form.isVisible());
    for (const ModalBoxes::Seen& box : boxes.seen) {
        QVERIFY2(box.titleRoom >= 150, qPrintable(box.title));  // the title bar shows it whole
    }

    // From here on the question is answered Yes. The boxes already recorded are not affected.
    boxes.SetAnswer(QMessageBox::Yes);
    form.close();
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(boxes.seen.size(), std::size_t{3});
}

// However the question was asked, close requests that come while it is open (the close box again,
// a task bar's Close) neither end the game nor ask again; No keeps everything, Yes closes.
void GameWindowTest::onlyAYesEndsTheGame_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Quit clicked") << "click";
    QTest::newRow("Alt+Q") << "alt+q";
    QTest::newRow("Enter on Quit") << "enter";
    QTest::newRow("close box") << "close";
}

void GameWindowTest::onlyAYesEndsTheGame() {
    QFETCH(QString, way);
    frmTernio form(testing::PersonPlays(kMarkX),
                   std::make_unique<FixedDraw>(testdoubles::kPersonOpens));
    ModalBoxes boxes(QMessageBox::No);
    form.Form_Load();
    form.show();
    // The Alt+Q row needs the active window, or its access key would not be matched.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.findChild<QLabel*>("lblBox(0)"), Qt::LeftButton);
    const QString cornerAfterMove = form.findChild<QLabel*>("lblBox(0)")->text();
    QPushButton* quit = form.findChild<QPushButton*>("cmdQuit");
    // A close request as the window system delivers it: granted when the event comes back
    // accepted, and the window system then takes the window away.
    boxes.probe = [&form] {
        // An event starts out accepted, so "refused" comes back only if the window turns the
        // request down itself. It is sent to the window handle, not the widget, to take the window
        // system's path.
        QCloseEvent request;
        QCoreApplication::sendEvent(form.windowHandle(), &request);
        return QString(request.isAccepted() ? "granted" : "refused");
    };
    const auto ask = [&] {
        if (way == "click") {
            QTest::mouseClick(quit, Qt::LeftButton);
        } else if (way == "alt+q") {
            QTest::keyClick(&form, Qt::Key_Q, Qt::AltModifier);
        } else if (way == "enter") {
            quit->setFocus();
            QTest::keyClick(quit, Qt::Key_Return);
        } else {
            form.close();
        }
    };

    ask();
    // The first box is "New Game", closed before the probe was set, so only the quit question, at
    // index 1, has a context to check.
    QTRY_COMPARE(boxes.seen.size(), std::size_t{2});
    QCOMPARE(boxes.seen[1].title, QString("Quit Ternio"));
    QCOMPARE(boxes.seen[1].context, QString("refused"));
    QTest::qWait(100);  // nothing the folded requests left behind may ask again
    QCOMPARE(boxes.seen.size(), std::size_t{2});
    QVERIFY(form.isVisible());
    QCOMPARE(form.findChild<QLabel*>("lblBox(0)")->text(), cornerAfterMove);

    // With the probe gone, no close request arrives during the second question, and the window can
    // only close because of the Yes.
    boxes.probe = nullptr;
    boxes.SetAnswer(QMessageBox::Yes);
    form.activateWindow();  // the offscreen platform hands no focus back after a box
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ask();
    QTRY_VERIFY(!form.isVisible());
    // Just one box more than before: the Yes closes the window without asking again.
    QCOMPARE(boxes.seen.size(), std::size_t{3});
}

// Supplies main(), which creates the application object and runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(GameWindowTest)
#include "tst_gamewindow.moc"
