// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The person's turn and the end of a game: which moves count, how a result is shown and counted.
#include <QtTest>

#include <string>
#include <vector>

#include "game/GameTexts.h"
#include "game/LineTable.h"
#include "testdoubles/FixedDraw.h"
#include "testdoubles/GameHarness.h"

using namespace ternio;
using ternio::testdoubles::GameHarness;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

void Click(GameHarness& harness, const std::vector<int>& cells) {
    for (const int cell : cells) {
        harness.game.lblBox_Click(static_cast<CellIndex>(cell));
    }
}

QString ScoreLabels(const GameHarness& harness) {
    const auto& controls = harness.controls;
    return Q(controls.LabelText(LabelId::GamesPlayed) + " " +
             controls.LabelText(LabelId::GamesWon) + " " + controls.LabelText(LabelId::GamesLost) +
             " " + controls.LabelText(LabelId::GamesTied));
}

/// How the controls show a finished game: the banner shown with its text, the one win line
/// (shownLine; -1 for none), the counters (played won lost tied), Play Again enabled, the
/// banner flashing and the game over. Empty when all holds, otherwise the first difference.
QString GameEndedWith(const GameHarness& harness, const QString& banner, int shownLine,
                      const QString& labels) {
    const auto& controls = harness.controls;
    const auto differs = [](const char* what, const QString& actual, const QString& expected) {
        return QStringLiteral("%1 is \"%2\", not \"%3\"")
            .arg(QString::fromLatin1(what), actual, expected);
    };
    if (Q(controls.LabelText(LabelId::Wins)) != banner) {
        return differs("the banner", Q(controls.LabelText(LabelId::Wins)), banner);
    }
    if (!controls.IsLabelVisible(LabelId::Wins)) {
        return QStringLiteral("the banner is hidden");
    }
    const int lines = controls.VisibleWinLineCount();
    if (lines != (shownLine < 0 ? 0 : 1) ||
        (shownLine >= 0 && !controls.winLines.at(static_cast<std::size_t>(shownLine)))) {
        return QStringLiteral("%1 win lines shown, not line %2 alone").arg(lines).arg(shownLine);
    }
    if (ScoreLabels(harness) != labels) {
        return differs("the scoreboard", ScoreLabels(harness), labels);
    }
    if (!controls.flashTimerEnabled || !controls.playAgainEnabled) {
        return QStringLiteral("the banner does not flash or Play Again is disabled");
    }
    if (!harness.game.IsGameOver()) {
        return QStringLiteral("the game is not over");
    }
    return QString();
}

}  // namespace

class TurnFlowTest : public QObject {
    Q_OBJECT

  private slots:
    void checkWinNeedsThreeEqualMarks_data();
    void checkWinNeedsThreeEqualMarks();
    void gameOverShowsAndCountsTheResult_data();
    void gameOverShowsAndCountsTheResult();
    void wholeGamesEndWithTheirResult_data();
    void wholeGamesEndWithTheirResult();
    void eventsTellEachMoveAndTheEnd_data();
    void eventsTellEachMoveAndTheEnd();
    void refusedPressesAreTold_data();
    void refusedPressesAreTold();
    void eachEndedGameCarriesTheScoreboard();
    void scoreboardRunsOnAcrossGames();
    void firstCompleteLineInTableOrderIsReported();
    void ninthCellCompletingALineIsAWin();
    void occupiedCellClickChangesNothing();
    void clicksAfterTheEndChangeNothing();
    void checkTieWithAFreeCellChangesNothing();
    void bannerFlashesFromVisible();
    void countersDoNotWrapPast16Bits();
    void aGameEndsOnce();
    void aGameEndedWhileItsBoxIsOpenGetsNoComputerMove_data();
    void aGameEndedWhileItsBoxIsOpenGetsNoComputerMove();
};

// CheckWin is true for three equal marks of either side and false when any cell is free.
void TurnFlowTest::checkWinNeedsThreeEqualMarks_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("expected");
    QTest::newRow("person's row") << "PPP ... ..." << true;
    QTest::newRow("computer's row") << "CCC ... ..." << true;
    QTest::newRow("mixed row") << "PPC ... ..." << false;
    QTest::newRow("two and a free cell") << "PP. ... ..." << false;
    QTest::newRow("free row") << "... PPP ..." << false;
}

void TurnFlowTest::checkWinNeedsThreeEqualMarks() {
    QFETCH(QString, board);
    QFETCH(bool, expected);
    GameHarness harness;
    harness.SetBoard(board.toStdString());
    QCOMPARE(harness.game.CheckWin(0, 1, 2), expected);
}

// Each result code shows its banner, its win line (none for a tie) and counts in its counter;
// every score label is rewritten, and the board closes.
void TurnFlowTest::gameOverShowsAndCountsTheResult_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<int>("shownLine");
    QTest::addColumn<QString>("labels");  // played won lost tied
    QTest::newRow("tie") << 0 << 0 << texts::kTie << -1 << "1 0 0 1";
    QTest::newRow("computer won") << 1 << 5 << texts::kYouLose << 5 << "1 0 1 0";
    QTest::newRow("person won") << 2 << 7 << texts::kYouWin << 7 << "1 1 0 0";
    QTest::newRow("other code counts as person's win")
        << 9 << 3 << texts::kYouWin << 3 << "1 1 0 0";
}

void TurnFlowTest::gameOverShowsAndCountsTheResult() {
    QFETCH(int, result);
    QFETCH(int, line);
    QFETCH(QString, banner);
    QFETCH(int, shownLine);
    QFETCH(QString, labels);

    GameHarness harness;
    for (const LabelId label :
         {LabelId::GamesPlayed, LabelId::GamesWon, LabelId::GamesLost, LabelId::GamesTied}) {
        harness.controls.labelTexts[label] = "stale";
    }
    harness.game.GameOver(static_cast<GameResult>(result), static_cast<LineIndex>(line));

    const QString ended = GameEndedWith(harness, banner, shownLine, labels);
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

// Played through real clicks against the real computer, each game ends with its banner, its
// line and the counters of its result.
void TurnFlowTest::wholeGamesEndWithTheirResult_data() {
    QTest::addColumn<QString>("mark");
    QTest::addColumn<std::vector<int>>("clicks");
    QTest::addColumn<QString>("finalBoard");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<int>("shownLine");
    QTest::addColumn<QString>("labels");
    for (const QString mark : {"X", "O"}) {
        const QByteArray suffix = " as " + mark.toLatin1();
        // The computer blocks only the first of two threats and loses on the second.
        QTest::newRow(("single-block weakness" + suffix).constData())
            << mark << std::vector<int>{0, 8, 6, 7} << "P.C CC. PPP" << texts::kYouWin << 7
            << "1 1 0 0";
        QTest::newRow(("loss on the diagonal" + suffix).constData())
            << mark << std::vector<int>{1, 2, 3} << "CPP PC. ..C" << texts::kYouLose << 1
            << "1 0 1 0";
        QTest::newRow(("tie on a full board" + suffix).constData())
            << mark << std::vector<int>{4, 8, 1, 6, 5} << "CPC CPP PCP" << texts::kTie << -1
            << "1 0 0 1";
    }
}

void TurnFlowTest::wholeGamesEndWithTheirResult() {
    QFETCH(QString, mark);
    QFETCH(std::vector<int>, clicks);
    QFETCH(QString, finalBoard);
    QFETCH(QString, banner);
    QFETCH(int, shownLine);
    QFETCH(QString, labels);

    GameHarness harness(mark.toStdString());
    harness.game.NewGame();
    Click(harness, clicks);

    QCOMPARE(Q(harness.Board()), QString(finalBoard).remove(' '));
    const QString ended = GameEndedWith(harness, banner, shownLine, labels);
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

// The listener hears of the start, of every mark as it is written, the computer's included, and
// of the end after the last mark; a click that changes nothing tells only why.
void TurnFlowTest::eventsTellEachMoveAndTheEnd_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<std::vector<int>>("clicks");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("the person wins") << testdoubles::kPersonOpens << std::vector<int>{0, 8, 6, 7, 5}
                                     << QStringList{"started by person",
                                                    "X at 0",
                                                    "O at 4",
                                                    "X at 8",
                                                    "O at 2",
                                                    "X at 6",
                                                    "O at 3",
                                                    "X at 7",
                                                    "ended: person won, line 7",
                                                    "refused 5: game over"};
    QTest::newRow("the computer wins") << testdoubles::kPersonOpens << std::vector<int>{1, 1, 2, 3}
                                       << QStringList{"started by person",
                                                      "X at 1",
                                                      "O at 4",
                                                      "refused 1: taken",
                                                      "X at 2",
                                                      "O at 0",
                                                      "X at 3",
                                                      "O at 8",
                                                      "ended: computer won, line 1"};
    QTest::newRow("a tie") << testdoubles::kPersonOpens << std::vector<int>{4, 8, 1, 6, 5}
                           << QStringList{"started by person",
                                          "X at 4",
                                          "O at 0",
                                          "X at 8",
                                          "O at 2",
                                          "X at 1",
                                          "O at 7",
                                          "X at 6",
                                          "O at 3",
                                          "X at 5",
                                          "ended: tie"};
    QTest::newRow("the computer opens")
        << testdoubles::kComputerOpens << std::vector<int>{4}
        << QStringList{"started by computer", "O at 4", "refused 4: taken"};
}

void TurnFlowTest::eventsTellEachMoveAndTheEnd() {
    QFETCH(float, draw);
    QFETCH(std::vector<int>, clicks);
    QFETCH(QStringList, events);
    GameHarness harness(kMarkX, draw);
    harness.game.NewGame();
    Click(harness, clicks);
    QStringList heard;
    for (const std::string& event : harness.events.log) {
        heard << Q(event);
    }
    QCOMPARE(heard, events);
}

// A press the rules turn down is told, with the reason, and is the only thing that happens: a
// finished game refuses every cell, taken or free.
void TurnFlowTest::refusedPressesAreTold_data() {
    QTest::addColumn<QString>("before");  // the person's cells, in a game the person opens
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("told");
    QTest::newRow("the computer's cell") << "0" << 4 << "refused 4: taken";
    QTest::newRow("the person's own cell") << "0" << 0 << "refused 0: taken";
    QTest::newRow("a free cell of a lost game") << "1 2 3" << 5 << "refused 5: game over";
    QTest::newRow("a taken cell of a lost game") << "1 2 3" << 1 << "refused 1: game over";
    QTest::newRow("a free cell of a won game") << "0 8 6 7" << 5 << "refused 5: game over";
    QTest::newRow("a cell of a tie") << "4 8 1 6 5" << 0 << "refused 0: game over";
}

void TurnFlowTest::refusedPressesAreTold() {
    QFETCH(QString, before);
    QFETCH(int, press);
    QFETCH(QString, told);
    GameHarness harness;
    harness.game.NewGame();
    for (const QString& cell : before.split(' ')) {
        harness.game.lblBox_Click(static_cast<CellIndex>(cell.toInt()));
    }
    const std::string board = harness.Board();
    const std::size_t events = harness.events.log.size();

    harness.game.lblBox_Click(static_cast<CellIndex>(press));

    QCOMPARE(harness.events.log.size(), events + 1);
    QCOMPARE(Q(harness.events.log.back()), told);
    QCOMPARE(Q(harness.Board()), Q(board));
}

// The end of each game carries the scoreboard as it now stands, the game just ended counted,
// the same numbers the score labels show.
void TurnFlowTest::eachEndedGameCarriesTheScoreboard() {
    GameHarness harness;
    QStringList labelsAtEnd;
    const auto play = [&](const std::vector<int>& cells) {
        harness.game.NewGame();
        Click(harness, cells);
        labelsAtEnd << ScoreLabels(harness);
    };
    play({0, 8, 6, 7});     // won
    play({1, 2, 3});        // lost
    play({4, 8, 1, 6, 5});  // tied
    play({1, 2, 3});        // lost

    QStringList carried;
    for (const std::string& scores : harness.events.scoresAtEnd) {
        carried << Q(scores);
    }
    QCOMPARE(carried, QStringList({"1 1 0 0", "2 1 1 0", "3 1 1 1", "4 1 2 1"}));
    QCOMPARE(carried, labelsAtEnd);
}

// Counters and labels keep counting through Play Again; Play Again itself leaves them as they are.
void TurnFlowTest::scoreboardRunsOnAcrossGames() {
    GameHarness harness;
    harness.game.NewGame();
    Click(harness, {0, 8, 6, 7});  // won
    QCOMPARE(ScoreLabels(harness), QString("1 1 0 0"));
    harness.game.cmdPlayAgain_Click();
    QCOMPARE(ScoreLabels(harness), QString("1 1 0 0"));
    Click(harness, {1, 2, 3});  // lost
    harness.game.cmdPlayAgain_Click();
    Click(harness, {4, 8, 1, 6, 5});  // tied
    QCOMPARE(ScoreLabels(harness), QString("3 1 1 1"));
    QCOMPARE(harness.game.GamesPlayed(), 3);
}

// A move that completes two lines reports the first one in table order only.
void TurnFlowTest::firstCompleteLineInTableOrderIsReported() {
    GameHarness harness;
    harness.SetBoard("PP. C.P CCP");  // cell 2 completes line 0 (top row) and line 4 (right column)
    harness.game.lblBox_Click(2);
    const QString ended = GameEndedWith(harness, texts::kYouWin, 0, QStringLiteral("1 1 0 0"));
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

// The line test runs before the full-board test.
void TurnFlowTest::ninthCellCompletingALineIsAWin() {
    GameHarness harness;
    harness.SetBoard("PCP CCP CP.");
    harness.game.lblBox_Click(8);
    const QString ended = GameEndedWith(harness, texts::kYouWin, 4, QStringLiteral("1 1 0 0"));
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

void TurnFlowTest::occupiedCellClickChangesNothing() {
    GameHarness harness;
    harness.game.NewGame();
    harness.game.lblBox_Click(0);  // the computer answers in the centre
    QCOMPARE(Q(harness.Board()), QString("P...C...."));
    const int writes = harness.controls.cellWrites;
    const auto boxes = harness.controls.shownBoxes.size();

    harness.game.lblBox_Click(0);
    harness.game.lblBox_Click(4);

    QCOMPARE(harness.controls.cellWrites, writes);
    QCOMPARE(harness.controls.shownBoxes.size(), boxes);
    QCOMPARE(Q(harness.Board()), QString("P...C...."));
}

void TurnFlowTest::clicksAfterTheEndChangeNothing() {
    GameHarness harness;
    harness.game.NewGame();
    Click(harness, {1, 2, 3});  // lost; cells 5, 6 and 7 are still free
    const std::string board = harness.Board();
    const int writes = harness.controls.cellWrites;

    Click(harness, {5, 6, 7, 0});

    QCOMPARE(Q(harness.Board()), Q(board));
    QCOMPARE(harness.controls.cellWrites, writes);
    QCOMPARE(ScoreLabels(harness), QString("1 0 1 0"));
}

void TurnFlowTest::checkTieWithAFreeCellChangesNothing() {
    GameHarness harness;
    harness.SetBoard("PCP CPC CP.");
    QVERIFY(!harness.game.CheckTie());
    QVERIFY(!harness.controls.IsLabelVisible(LabelId::Wins));
    QVERIFY(harness.controls.LabelText(LabelId::Wins).empty());
    QVERIFY(!harness.controls.flashTimerEnabled);
    QCOMPARE(ScoreLabels(harness), QString("0 0 0 0"));
    QVERIFY(!harness.game.IsGameOver());
}

// The banner starts visible and each tick turns it the other way.
void TurnFlowTest::bannerFlashesFromVisible() {
    GameHarness harness;
    harness.game.GameOver(GameResult::PersonWon, 0);
    QVERIFY(harness.controls.IsLabelVisible(LabelId::Wins));
    harness.game.tmrFlash_Timer();
    QVERIFY(!harness.controls.IsLabelVisible(LabelId::Wins));
    harness.game.tmrFlash_Timer();
    QVERIFY(harness.controls.IsLabelVisible(LabelId::Wins));
}

// The 32768th game of a run is counted like any other.
void TurnFlowTest::countersDoNotWrapPast16Bits() {
    GameHarness harness;
    constexpr int kGames = 32770;
    for (int game = 0; game < kGames; ++game) {
        harness.game.NewGame();
        harness.game.GameOver(game % 2 == 0 ? GameResult::Tie : GameResult::PersonWon, 0);
    }
    QCOMPARE(ScoreLabels(harness), QString("32770 16385 0 16385"));
    QCOMPARE(Q(harness.events.scoresAtEnd.back()), QString("32770 16385 0 16385"));
    QCOMPARE(harness.game.GamesPlayed(),
             harness.game.GamesWon() + harness.game.GamesLost() + harness.game.GamesTied());
}

// A second end of the same game, by the same or another result, shows and counts nothing more.
void TurnFlowTest::aGameEndsOnce() {
    GameHarness harness;
    harness.game.NewGame();
    Click(harness, {1, 2, 3});  // lost on the diagonal from the top left
    const std::size_t events = harness.events.log.size();
    harness.game.GameOver(GameResult::Tie, 0);
    harness.game.GameOver(GameResult::PersonWon, 0);
    QCOMPARE(harness.events.log.size(), events);
    QCOMPARE(harness.events.scoresAtEnd.size(), std::size_t{1});
    const QString ended = GameEndedWith(harness, texts::kYouLose, 1, QStringLiteral("1 0 1 0"));
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

// Whoever the box says opens, a game that has already ended by the time its box is closed (the
// person played it out meanwhile) stays as it ended: the computer does not move again, and the
// result is counted once.
void TurnFlowTest::aGameEndedWhileItsBoxIsOpenGetsNoComputerMove_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("movesDuringTheBox");  // the person's cells
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("scores");
    QTest::newRow("computer opens, person won") << testdoubles::kComputerOpens << "0 8 6 7"
                                                << "P.CCC.PPP"
                                                << "1 1 0 0";
    QTest::newRow("computer opens, computer won") << testdoubles::kComputerOpens << "1 2 3"
                                                  << "CPPPC...C"
                                                  << "1 0 1 0";
    QTest::newRow("computer opens, tie") << testdoubles::kComputerOpens << "4 8 1 6 5"
                                         << "CPCCPPPCP"
                                         << "1 0 0 1";
    QTest::newRow("person opens, person won") << testdoubles::kPersonOpens << "0 8 6 7"
                                              << "P.CCC.PPP"
                                              << "1 1 0 0";
}

void TurnFlowTest::aGameEndedWhileItsBoxIsOpenGetsNoComputerMove() {
    QFETCH(float, draw);
    QFETCH(QString, movesDuringTheBox);
    QFETCH(QString, board);
    QFETCH(QString, scores);

    GameHarness harness(kMarkX, draw);
    harness.controls.whileBoxShown = [&] {
        for (const QString& cell : movesDuringTheBox.split(' ')) {
            harness.game.lblBox_Click(static_cast<CellIndex>(cell.toInt()));
        }
    };
    harness.game.NewGame();

    QCOMPARE(Q(harness.Board()), board);
    QCOMPARE(ScoreLabels(harness), scores);
    QVERIFY(harness.game.IsGameOver());
}

QTEST_GUILESS_MAIN(TurnFlowTest)
#include "tst_turnflow.moc"
