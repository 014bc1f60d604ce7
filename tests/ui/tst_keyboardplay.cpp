// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The digit keys play the cells, by reading order on the main keyboard and by position on the
// keypad (in a mirrored window too), through the same path as a click, whichever button has the
// focus; the top row's keys play by their place in every keyboard layout, and Ctrl with the Q
// key's place quits where the layout has no Latin Q.
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "game/Marks.h"
#include "tests/support/ScreenLayout.h"
#include "tests/ui/GameWindowFixture.h"
#include "ui/windows/KeyPositions.h"
#include "ui/windows/KeyboardCells.h"
#include "ui/windows/frmTernio.h"

using namespace ternio;
using ternio::testing::GameWindow;

namespace {

/// Presses a digit key on whichever widget has the focus.
void Press(int digit, bool keypad) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_0 + digit),
                    keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

  private slots:
    void digitsMapToCells_data();
    void digitsMapToCells();
    void keysPlayByTheirPlace_data();
    void keysPlayByTheirPlace();
    void ctrlAndTheQKeysPlaceQuit_data();
    void ctrlAndTheQKeysPlaceQuit();
    void keysPlayLikeClicks_data();
    void keysPlayLikeClicks();
    void keysAreIgnoredWhereClicksAre();
    void enterAndSpacePressTheFocusedButton_data();
    void enterAndSpacePressTheFocusedButton();
};

void KeyboardPlayTest::digitsMapToCells_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("cell");  // -1: none
    for (int digit = 1; digit <= 9; ++digit) {
        QTest::addRow("main %d", digit) << digit << false << digit - 1;
    }
    const int keypadCells[] = {6, 7, 8, 3, 4, 5, 0, 1, 2};  // for keypad 1 to 9
    for (int digit = 1; digit <= 9; ++digit) {
        QTest::addRow("keypad %d", digit) << digit << true << keypadCells[digit - 1];
    }
    QTest::newRow("main 0") << 0 << false << -1;
    QTest::newRow("keypad 0") << 0 << true << -1;
}

void KeyboardPlayTest::digitsMapToCells() {
    QFETCH(int, digit);
    QFETCH(bool, keypad);
    QFETCH(int, cell);
    const auto mapped = CellForDigit(digit, keypad);
    QCOMPARE(mapped.has_value(), cell >= 0);
    if (mapped) {
        QCOMPARE(static_cast<int>(*mapped), cell);
    }
}

// What a key press gives in each layout (Qt's key, the keypad flag, the XKB key code the X server
// reports), and the cell it plays.
void KeyboardPlayTest::keysPlayByTheirPlace_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("keyCode");  // 0: the platform reports none
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("cell");  // -1: none
    // French AZERTY, unshifted: & é " ' ( - è _ ç on the keys of 1 to 9.
    const int azerty[] = {Qt::Key_Ampersand,  Qt::Key_Eacute,     Qt::Key_QuoteDbl,
                          Qt::Key_Apostrophe, Qt::Key_ParenLeft,  Qt::Key_Minus,
                          Qt::Key_Egrave,     Qt::Key_Underscore, Qt::Key_Ccedilla};
    for (int place = 0; place < 9; ++place) {
        QTest::addRow("French, the key of %d", place + 1)
            << azerty[place] << false << 10 + place << false << place;
    }
    QTest::newRow("French, shifted: 1") << int(Qt::Key_1) << false << 10 << false << 0;
    QTest::newRow("French, the key of 0: à") << int(Qt::Key_Agrave) << false << 19 << false << -1;
    QTest::newRow("French, the keypad's 7: top left") << int(Qt::Key_7) << true << 79 << false << 0;
    QTest::newRow("French, mirrored, the key of 3: third in reading order")
        << int(Qt::Key_QuoteDbl) << false << 12 << true << 2;
    // Russian: the top row gives digits, unshifted as on QWERTY.
    QTest::newRow("Russian, 1") << int(Qt::Key_1) << false << 10 << false << 0;
    QTest::newRow("Russian, 9") << int(Qt::Key_9) << false << 18 << false << 8;
    QTest::newRow("Russian, the keypad's 3: bottom right")
        << int(Qt::Key_3) << true << 89 << false << 8;
    // Lithuanian gives letters there: ą on the key of 1.
    QTest::newRow("Lithuanian, the key of 1: ą") << 0x104 << false << 10 << false << 0;
    // Without a key code (a platform that reports none) only a digit plays.
    QTest::newRow("no key code: &") << int(Qt::Key_Ampersand) << false << 0 << false << -1;
    QTest::newRow("no key code: 4") << int(Qt::Key_4) << false << 0 << false << 3;
    QTest::newRow("a letter elsewhere: q") << int(Qt::Key_Q) << false << 24 << false << -1;
}

void KeyboardPlayTest::keysPlayByTheirPlace() {
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(int, keyCode);
    QFETCH(bool, rightToLeft);
    QFETCH(int, cell);
    KeyPress press{key, keypad, std::nullopt};
    if (keyCode != 0) {
        press.keyCode = static_cast<std::uint32_t>(keyCode);
    }
    const auto played = CellForKey(press, rightToLeft);
    QCOMPARE(played ? static_cast<int>(*played) : -1, cell);
}

// Ctrl and the key in the Q key's place (key code 24): Qt's key as each layout gives it there.
void KeyboardPlayTest::ctrlAndTheQKeysPlaceQuit_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("keyCode");  // 0: the platform reports none
    QTest::addColumn<bool>("quits");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Russian: Ctrl+Й") << 0x419 << ctrl << 24 << true;
    QTest::newRow("Arabic: Ctrl+ض") << 0x636 << ctrl << 24 << true;
    QTest::newRow("Hebrew: Ctrl+/") << int(Qt::Key_Slash) << ctrl << 24 << true;
    QTest::newRow("Russian: Й alone") << 0x419 << int(Qt::NoModifier) << 24 << false;
    QTest::newRow("Russian: Ctrl+Alt+Й") << 0x419 << int(ctrl | Qt::AltModifier) << 24 << false;
    QTest::newRow("Russian: Ctrl+Shift+Й") << 0x419 << int(ctrl | Qt::ShiftModifier) << 24 << false;
    QTest::newRow("Russian: Ctrl+Ц, the next key") << 0x426 << ctrl << 25 << false;
    QTest::newRow("Russian, no key code: Ctrl+Й") << 0x419 << ctrl << 0 << false;
    // The layout's own Latin letter keeps its meaning; its Ctrl+Q is the shortcut's.
    QTest::newRow("QWERTY: Ctrl+Q") << int(Qt::Key_Q) << ctrl << 24 << false;
    QTest::newRow("French: Ctrl+A") << int(Qt::Key_A) << ctrl << 24 << false;
}

void KeyboardPlayTest::ctrlAndTheQKeysPlaceQuit() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, keyCode);
    QFETCH(bool, quits);
    KeyPress press{key, false, std::nullopt};
    if (keyCode != 0) {
        press.keyCode = static_cast<std::uint32_t>(keyCode);
    }
    QCOMPARE(IsQuitKeyByPlace(press, Qt::KeyboardModifiers(modifiers)), quits);
}

// The computer answers a key as it answers a click; the focus stays where it was.
void KeyboardPlayTest::keysPlayLikeClicks_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("rightToLeft");  // the window mirrored, its first cell at the top right
    QTest::newRow("main 1: top left") << 1 << false << "X...O...." << false;
    QTest::newRow("keypad 7: top left") << 7 << true << "X...O...." << false;
    QTest::newRow("main 9: bottom right") << 9 << false << "....O...X" << false;
    QTest::newRow("keypad 3: bottom right") << 3 << true << "....O...X" << false;
    QTest::newRow("keypad 5: centre") << 5 << true << "O...X...." << false;
    QTest::newRow("mirrored, main 1: first cell, top right") << 1 << false << "X...O...." << true;
    QTest::newRow("mirrored, main 3: top left") << 3 << false << "..X.O...." << true;
    QTest::newRow("mirrored, keypad 7: top left") << 7 << true << "..X.O...." << true;
    QTest::newRow("mirrored, keypad 9: top right") << 9 << true << "X...O...." << true;
    QTest::newRow("mirrored, keypad 1: bottom left") << 1 << true << "....O...X" << true;
}

void KeyboardPlayTest::keysPlayLikeClicks() {
    QFETCH(int, digit);
    QFETCH(bool, keypad);
    QFETCH(QString, board);
    QFETCH(bool, rightToLeft);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto leftToRightAgain =
        qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    GameWindow window;
    window.LoadAndShow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    QPushButton* quit = window.Button("cmdQuit");
    QCOMPARE(QApplication::focusWidget(), quit);  // Play Again is disabled while a game runs
    Press(digit, keypad);
    QCOMPARE(window.Board(), board);
    QCOMPARE(QApplication::focusWidget(), quit);
}

void KeyboardPlayTest::keysAreIgnoredWhereClicksAre() {
    GameWindow window;
    window.LoadAndShow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    Press(1, false);
    Press(1, false);  // occupied
    Press(5, false);  // the computer's
    QCOMPARE(window.Board(), QString("X...O...."));

    for (const int digit : {9, 7, 8}) {  // wins on the bottom row: X.O / OO. / XXX
        Press(digit, false);
    }
    QCOMPARE(window.form->Game().GamesWon(), 1);
    QPushButton* playAgain = window.Button("cmdPlayAgain");
    playAgain->setFocus();
    QCOMPARE(QApplication::focusWidget(), playAgain);
    const QString finished = window.Board();
    Press(2, false);
    Press(6, true);
    QCOMPARE(window.Board(), finished);
    QCOMPARE(QApplication::focusWidget(), playAgain);
}

// As on any desktop, Enter presses the focused button as Space does.
void KeyboardPlayTest::enterAndSpacePressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
    QTest::newRow("Space") << static_cast<int>(Qt::Key_Space);
}

void KeyboardPlayTest::enterAndSpacePressTheFocusedButton() {
    QFETCH(int, key);
    GameWindow window;
    window.LoadAndShow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    for (const int digit : {1, 9, 7, 8}) {  // a won game enables Play Again
        Press(digit, false);
    }
    QPushButton* playAgain = window.Button("cmdPlayAgain");
    playAgain->setFocus();
    const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(playAgain, static_cast<Qt::Key>(key), modifiers);
    QTRY_COMPARE(window.boxes.requests.size(), std::size_t{2});  // the next game's box
    QCOMPARE(window.Board(), QString("........."));

    window.boxes.answers.push_back(MessageBoxAnswer::No);
    QPushButton* quit = window.Button("cmdQuit");
    quit->setFocus();
    QTest::keyClick(quit, static_cast<Qt::Key>(key), modifiers);
    QTRY_COMPARE(window.boxes.requests.size(), std::size_t{3});
    QCOMPARE(QString::fromStdString(window.boxes.requests[2].title), testing::Title(titles::kQuit));
}

QTEST_MAIN(KeyboardPlayTest)
#include "tst_keyboardplay.moc"
