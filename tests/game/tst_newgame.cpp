// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A new game clears the board and the end-of-game display, keeps the scoreboard, and lets the
// draw decide who opens, announcing it before the computer's first mark.
#include <QtTest>

#include <cmath>
#include <string>

#include "game/GameTexts.h"
#include "testdoubles/GameHarness.h"

using namespace ternio;
using ternio::testdoubles::GameHarness;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

class NewGameTest : public QObject {
    Q_OBJECT

  private slots:
    void clearsTheEndOfGameDisplay_data();
    void clearsTheEndOfGameDisplay();
    void drawDecidesWhoOpens_data();
    void drawDecidesWhoOpens();
    void computerOpensInTheCentreAfterTheMessage();
    void reseedsAndDrawsOncePerGame();
};

// After a won, lost or tied game, and whatever the banner's flash phase, Play Again leaves an
// empty running board with nothing of the last game shown, and the same score labels.
void NewGameTest::clearsTheEndOfGameDisplay_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("flashTicks");
    QTest::newRow("after a win, banner showing") << "PPP CC. ..." << 2 << 0;
    QTest::newRow("after a win, banner hidden") << "PPP CC. ..." << 2 << 1;
    QTest::newRow("after a loss, banner showing again") << "CCC PP. P.." << 1 << 2;
    QTest::newRow("after a tie, banner hidden") << "CPC CPP PCP" << 0 << 3;
}

void NewGameTest::clearsTheEndOfGameDisplay() {
    QFETCH(QString, board);
    QFETCH(int, result);
    QFETCH(int, flashTicks);

    GameHarness harness;
    harness.SetBoard(board.toStdString());
    harness.game.GameOver(static_cast<GameResult>(result), 0);
    for (int tick = 0; tick < flashTicks; ++tick) {
        harness.game.tmrFlash_Timer();
    }
    const auto& controls = harness.controls;
    const auto scores = controls.labelTexts;

    harness.game.cmdPlayAgain_Click();

    QCOMPARE(Q(harness.Board()), QString("........."));
    QCOMPARE(controls.VisibleWinLineCount(), 0);
    QVERIFY(!controls.IsLabelVisible(LabelId::Wins));
    QVERIFY(!controls.flashTimerEnabled);
    QVERIFY(!controls.playAgainEnabled);
    QVERIFY(!harness.game.IsGameOver());
    QVERIFY(controls.labelTexts == scores);
    harness.game.lblBox_Click(0);
    QCOMPARE(Q(harness.Board()), QString("P...C...."));
}

// Draws below one half let the computer open, one half and above the person; each side's box
// says so, with only an OK button and no icon.
void NewGameTest::drawDecidesWhoOpens_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<bool>("computerOpens");
    QTest::newRow("zero") << 0.0F << true;
    QTest::newRow("just below one half") << std::nextafter(0.5F, 0.0F) << true;
    QTest::newRow("one half") << 0.5F << false;
    QTest::newRow("just below one") << std::nextafter(1.0F, 0.0F) << false;
}

void NewGameTest::drawDecidesWhoOpens() {
    QFETCH(float, draw);
    QFETCH(bool, computerOpens);

    GameHarness harness(kMarkO, draw);
    harness.game.NewGame();

    QCOMPARE(harness.controls.shownBoxes.size(), std::size_t{1});
    const MessageBoxRequest& box = harness.controls.shownBoxes.front().request;
    QCOMPARE(Q(box.text), QString(computerOpens ? texts::kComputerFirst : texts::kPersonFirst));
    QCOMPARE(Q(box.title), QString("New Game"));
    QVERIFY(box.buttons == MessageBoxButtons::Ok);
    QVERIFY(box.icon == MessageBoxIcon::None);
    QCOMPARE(Q(harness.Board()), QString(computerOpens ? "....C...." : "........."));
}

// The box is shown on the empty board; the computer's mark follows once it is closed.
void NewGameTest::computerOpensInTheCentreAfterTheMessage() {
    GameHarness harness(kMarkX, testdoubles::kComputerOpens);
    harness.SetBoard("PCP CPC .P.");  // left over from an earlier game
    harness.game.NewGame();

    const auto& shown = harness.controls.shownBoxes.front();
    for (const std::string& cell : shown.cellsWhenShown) {
        QVERIFY(cell.empty());
    }
    QCOMPARE(Q(harness.controls.CellText(4)), QString("O"));
    QCOMPARE(Q(harness.Board()), QString("....C...."));
}

void NewGameTest::reseedsAndDrawsOncePerGame() {
    GameHarness harness;
    harness.draw.queued = {0.9F, 0.1F, 0.6F};
    harness.game.NewGame();
    harness.game.GameOver(GameResult::Tie, 0);
    harness.game.cmdPlayAgain_Click();
    harness.game.GameOver(GameResult::Tie, 0);
    harness.game.cmdPlayAgain_Click();

    QCOMPARE(harness.draw.reseeds, 3);
    QCOMPARE(harness.draw.draws, 3);
    const auto& boxes = harness.controls.shownBoxes;
    QCOMPARE(boxes.size(), std::size_t{3});
    QCOMPARE(Q(boxes[0].request.text), QString(texts::kPersonFirst));
    QCOMPARE(Q(boxes[1].request.text), QString(texts::kComputerFirst));
    QCOMPARE(Q(boxes[2].request.text), QString(texts::kPersonFirst));
}

QTEST_GUILESS_MAIN(NewGameTest)
#include "tst_newgame.moc"
