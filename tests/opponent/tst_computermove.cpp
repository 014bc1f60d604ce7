// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The computer's reply to a position, by its rule list: win, block, centre, corners, the sides
// of the middle row when it holds the centre, then the first free cell.
#include <QtTest>

#include "game/GameTexts.h"
#include "testdoubles/GameHarness.h"

using namespace ternio;
using ternio::testdoubles::GameHarness;

namespace {

// Sets up boards by hand, lets the computer's side act once, and compares the board, the banner,
// the win line and the harness's counters afterwards. Each slot ending in _data fills a table, and
// QtTest runs the slot of the same name once per row with a new GameHarness, so rows do not depend
// on each other. Within a test the order matters: set the board, end the game if the row asks for
// it, make the move, then compare. The enum says what one reply leaves behind; a person's win is
// no value of it, since the computer's reply cannot bring one about.
enum class Outcome { Running, ComputerWon, Tie };

}  // namespace

// addColumn and QFETCH carry values by their Qt metatype, which this gives the enum. The macro
// specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

class ComputerMoveTest : public QObject {
    Q_OBJECT

  private slots:
    void repliesByTheRuleList_data();
    void repliesByTheRuleList();
    void tryToWinAndBlockFillTheFreeCell_data();
    void tryToWinAndBlockFillTheFreeCell();
    void refusesWhenThereIsNoMoveToMake_data();
    void refusesWhenThereIsNoMoveToMake();
};

// Boards are nine letters for cells 0 to 8: C the computer's, P the person's, '.' free.
void ComputerMoveTest::repliesByTheRuleList_data() {
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("after");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("line");  // the win line shown, or -1

    struct Row {
        const char* name;
        const char* board;
        const char* after;
        Outcome outcome;
        int line;
    };
    const Row rows[] = {
        {"empty board: centre", "... ... ...", "... .C. ...", Outcome::Running, -1},
        {"person in a corner: centre", "P.. ... ...", "P.. .C. ...", Outcome::Running, -1},
        {"person in the centre: first corner", "... .P. ...", "C.. .P. ...", Outcome::Running, -1},
        {"corners in order 0 2 6 8", "C.. .P. ..P", "C.C .P. ..P", Outcome::Running, -1},
        {"corner 6 before corner 8", "PCP .C. .P.", "PCP .C. CP.", Outcome::Running, -1},
        {"own line before a block", "PPC PC. ...", "PPC PC. C..", Outcome::ComputerWon, 5},
        {"first own line in table order", "CC. C.. ...", "CCC C.. ...", Outcome::ComputerWon, 0},
        {"block the top row", "PP. .C. ...", "PPC .C. ...", Outcome::Running, -1},
        {"only the first of two threats", "P.C .C. P.P", "P.C CC. P.P", Outcome::Running, -1},
        {"middle-row side when holding the centre", "CPC .CP PCP", "CPC CCP PCP", Outcome::Tie, -1},
        {"side 3 before side 5", "PCP .C. CPC", "PCP CC. CPC", Outcome::Running, -1},
        {"side 5 when 3 is taken", "PCP PC. CPC", "PCP PCC CPC", Outcome::Tie, -1},
        {"first free cell when the person holds the centre", "C.P PPC C.P", "CCP PPC C.P",
         Outcome::Running, -1},
        {"block filling the ninth cell ties", "PCP CPC CP.", "PCP CPC CPC", Outcome::Tie, -1},
    };
    // Both marks run through the same 14 rows, giving 28 cases: the choice of cell must not depend
    // on which mark the computer plays.
    for (const QString mark : {"X", "O"}) {
        for (const Row& row : rows) {
            // The mark is part of the name because the two passes would otherwise produce the same
            // row names.
            const QByteArray name =
                QByteArray(row.name) + ", computer plays " + (mark == "X" ? "O" : "X");
            QTest::newRow(name.constData())
                << mark << row.board << row.after << row.outcome << row.line;
        }
    }
}

void ComputerMoveTest::repliesByTheRuleList() {
    QFETCH(QString, mark);
    QFETCH(QString, board);
    QFETCH(QString, after);
    QFETCH(Outcome, outcome);
    QFETCH(int, line);

    GameHarness harness(mark.toStdString());
    harness.SetBoard(board.toStdString());
    harness.opponent.ComputerMove();

    // Boards are written with spaces between rows for reading, while the harness reports the nine
    // cells without them.
    QCOMPARE(QString::fromStdString(harness.Board()), after.remove(' '));
    const auto& controls = harness.controls;
    const std::string banner = controls.LabelText(LabelId::Wins);
    switch (outcome) {
        case Outcome::Running:
            QVERIFY(!harness.game.IsGameOver());
            // A reply that does not win must ask for the tie test exactly once, even when cells
            // are still free.
            QCOMPARE(harness.spy.checkTieCalls, 1);
            break;
        case Outcome::ComputerWon:
            QCOMPARE(QString::fromStdString(banner), QString(texts::kYouLose));
            QCOMPARE(harness.spy.checkTieCalls, 0);  // a win ends the game without the tie test
            break;
        case Outcome::Tie:
            QCOMPARE(QString::fromStdString(banner), QString(texts::kTie));
            break;
    }
    QCOMPARE(harness.game.IsGameOver(), outcome != Outcome::Running);
    // Only a win shows a line, so a tie must leave none visible just like a running game.
    QCOMPARE(controls.VisibleWinLineCount(), line < 0 ? 0 : 1);
    if (line >= 0) {
        QVERIFY(controls.winLines.at(static_cast<std::size_t>(line)));
    }
}

// Whichever of the three cells is free gets the computer's mark, for both rules; a line that
// does not hold two of the tested side's marks is left alone.
void ComputerMoveTest::tryToWinAndBlockFillTheFreeCell_data() {
    QTest::addColumn<bool>("block");
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("played");
    QTest::addColumn<QString>("after");
    QTest::newRow("win, first free") << false << ".CC ... ..." << true << "CCC ... ...";
    QTest::newRow("win, second free") << false << "C.C ... ..." << true << "CCC ... ...";
    QTest::newRow("win, third free") << false << "CC. ... ..." << true << "CCC ... ...";
    QTest::newRow("win, mixed line") << false << "CP. ... ..." << false << "CP. ... ...";
    QTest::newRow("win, not the person's") << false << "PP. ... ..." << false << "PP. ... ...";
    QTest::newRow("block, first free") << true << ".PP ... ..." << true << "CPP ... ...";
    QTest::newRow("block, second free") << true << "P.P ... ..." << true << "PCP ... ...";
    QTest::newRow("block, third free") << true << "PP. ... ..." << true << "PPC ... ...";
    QTest::newRow("block, not the computer's") << true << "CC. ... ..." << false << "CC. ... ...";
    QTest::newRow("block, full line") << true << "PPC ... ..." << false << "PPC ... ...";
}

void ComputerMoveTest::tryToWinAndBlockFillTheFreeCell() {
    QFETCH(bool, block);
    QFETCH(QString, board);
    QFETCH(bool, played);
    QFETCH(QString, after);

    GameHarness harness(kMarkO);
    harness.SetBoard(board.toStdString());
    // Both rules are tried on the top row alone, called directly and not through ComputerMove, so
    // no later rule can fill the cell when they decline.
    const bool result =
        block ? harness.opponent.TryToBlock(0, 1, 2) : harness.opponent.TryToWin(0, 1, 2);
    QCOMPARE(result, played);
    QCOMPARE(QString::fromStdString(harness.Board()), after.remove(' '));
    // The counts cannot cancel out, so a zero sum means neither call was made. Even ".CC", which
    // becomes a full line, only gets its mark here; ending the game is left to the caller.
    QCOMPARE(harness.spy.gameOverCalls + harness.spy.checkTieCalls, 0);
}

// A finished game and a full board get no move: nothing is written, nothing ends or counts.
void ComputerMoveTest::refusesWhenThereIsNoMoveToMake_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("ended");  // the game has been ended on this board
    QTest::newRow("full board, game running") << "PCP CPC CPC" << false;
    QTest::newRow("full board, game tied") << "PCP CPC CPC" << true;
    QTest::newRow("won by the person, cells free") << "PPP CC. ..." << true;
    // Cell 5 would complete 3-4-5 for the computer, so this row fails if the rule list is tried
    // before the check for a finished game.
    QTest::newRow("won by the person, the computer could complete a line") << "PPP CC. ..C" << true;
}

void ComputerMoveTest::refusesWhenThereIsNoMoveToMake() {
    QFETCH(QString, board);
    QFETCH(bool, ended);

    GameHarness harness;
    harness.SetBoard(board.toStdString());
    if (ended) {
        harness.game.GameOver(GameResult::PersonWon, 0);
    }
    // Taken after the set-up, which may itself write cells and end the game, so that the
    // comparisons below measure ComputerMove alone.
    const int writes = harness.controls.cellWrites;
    const int endings = harness.spy.gameOverCalls;

    QVERIFY(!harness.opponent.ComputerMove());
    QCOMPARE(QString::fromStdString(harness.Board()), board.remove(' '));
    QCOMPARE(harness.controls.cellWrites, writes);
    QCOMPARE(harness.spy.gameOverCalls, endings);
    QCOMPARE(harness.spy.checkTieCalls, 0);
    // The one game counted is the one ended in the set-up; a second ending would raise it to 2.
    QCOMPARE(harness.game.GamesPlayed(), ended ? 1 : 0);
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(ComputerMoveTest)
#include "tst_computermove.moc"
