// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Many seeded random games, clicking anywhere (occupied cells and finished boards included) and
// playing again, never break the game's invariants.
#include <QtTest>

#include <array>
#include <random>
#include <string>

#include "game/GameTexts.h"
#include "game/LineTable.h"
#include "testdoubles/GameHarness.h"

using namespace ternio;
using ternio::testdoubles::GameHarness;

namespace {

// Plays 50,000 games for each of the person's two marks through one harness, so the counters and
// labels run on from game to game. One generator supplies the opening draw, the clicked cells, the
// extra clicks and the flash ticks, so an added or moved random call changes every later game.
// Each round starts a game, clicks until it is over, clicks a little more, then checks the
// counters and that banner, win line and marks tell the same result.
constexpr int kGames = 100000;
constexpr std::uint32_t kSeed = 20261218;

// The mark must not be empty, because an empty string would match three free cells.
bool LineHolds(const GameHarness& harness, const Line& line, const std::string& mark) {
    const auto& cells = harness.controls.cells;
    return cells.at(static_cast<std::size_t>(line.first)) == mark &&
           cells.at(static_cast<std::size_t>(line.second)) == mark &&
           cells.at(static_cast<std::size_t>(line.third)) == mark;
}

bool AnyLineHolds(const GameHarness& harness, const std::string& mark) {
    for (const Line& line : kLineTable) {
        if (LineHolds(harness, line, mark)) {
            return true;
        }
    }
    return false;
}

// Returns the lowest visible line, or -1 when none is shown; the caller first checks that at most
// one is visible.
int ShownLine(const GameHarness& harness) {
    for (LineIndex line = 0; line < kLineCount; ++line) {
        if (harness.controls.winLines.at(static_cast<std::size_t>(line))) {
            return line;
        }
    }
    return -1;
}

}  // namespace

class RandomGamesTest : public QObject {
    Q_OBJECT

  private slots:
    void invariantsHoldOverManyGames_data();
    void invariantsHoldOverManyGames();
};

void RandomGamesTest::invariantsHoldOverManyGames_data() {
    QTest::addColumn<QString>("mark");
    QTest::newRow("person plays X") << "X";
    QTest::newRow("person plays O") << "O";
}

void RandomGamesTest::invariantsHoldOverManyGames() {
    QFETCH(QString, mark);
    GameHarness harness(mark.toStdString());
    const auto& controls = harness.controls;
    // Each data row restarts from the same seed, so a failing round can be replayed with the same
    // standard library.
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> anyCell(0, kCellCount - 1);
    std::uniform_real_distribution<float> anyDraw(0.0F, 1.0F);
    std::uniform_int_distribution<int> extraClicks(0, 3);

    for (int round = 0; round < kGames / 2; ++round) {
        // Set before the game starts, since starting it takes the draw that decides who opens.
        harness.draw.next = anyDraw(random);
        if (round == 0) {
            harness.game.NewGame();
        } else {
            harness.game.cmdPlayAgain_Click();
        }
        QCOMPARE(controls.VisibleWinLineCount(), 0);

        // A copy, not a reference, taken after the start so that a computer's opening mark is
        // already guarded.
        auto seen = controls.cells;
        // Clicks on taken cells change nothing, so a game may need far more than nine passes; only
        // the end of the game stops the loop.
        while (!harness.game.IsGameOver()) {
            harness.game.lblBox_Click(static_cast<CellIndex>(anyCell(random)));
            bool rewritten = false;  // a written cell never changes during a game
            for (std::size_t cell = 0; cell < seen.size(); ++cell) {
                rewritten =
                    rewritten || (!seen[cell].empty() && controls.cells[cell] != seen[cell]);
            }
            QVERIFY(!rewritten);
            seen = controls.cells;
            QVERIFY(harness.game.IsGameOver() || controls.VisibleWinLineCount() == 0);
        }

        // Counting writes also catches a cell rewritten with the mark it already holds, which
        // comparing boards would miss.
        const int writes = controls.cellWrites;
        for (int extra = extraClicks(random); extra > 0; --extra) {
            harness.game.lblBox_Click(static_cast<CellIndex>(anyCell(random)));
        }
        QCOMPARE(controls.cellWrites, writes);  // nothing is written after the end

        const auto& game = harness.game;
        QCOMPARE(game.GamesPlayed(), game.GamesWon() + game.GamesLost() + game.GamesTied());
        QCOMPARE(controls.LabelText(LabelId::GamesPlayed), std::to_string(game.GamesPlayed()));
        QVERIFY(controls.VisibleWinLineCount() <= 1);

        // The finished board agrees with the banner.
        const std::string banner = controls.LabelText(LabelId::Wins);
        const int shown = ShownLine(harness);
        if (banner == texts::kTie) {
            QCOMPARE(shown, -1);
            QCOMPARE(harness.Board().find('.'), std::string::npos);
            QVERIFY(!AnyLineHolds(harness, harness.marks.player));
            QVERIFY(!AnyLineHolds(harness, harness.marks.computer));
        } else {
            // Must come before the lookup: -1 cast to an unsigned index would make at() throw.
            QVERIFY(shown >= 0);
            const Line& line = kLineTable.at(static_cast<std::size_t>(shown));
            const bool personWon = banner == texts::kYouWin;
            // Without this, an unknown banner would pass for a computer win.
            QVERIFY(personWon || banner == texts::kYouLose);
            QVERIFY(LineHolds(harness, line,
                              personWon ? harness.marks.player : harness.marks.computer));
            QVERIFY(
                !AnyLineHolds(harness, personWon ? harness.marks.computer : harness.marks.player));
        }
        // About one round in four hides the banner, so Play Again is tried from both flash phases.
        if (random() % 4 == 0) {
            harness.game.tmrFlash_Timer();
        }
    }
    QCOMPARE(harness.game.GamesPlayed(), kGames / 2);
}

QTEST_GUILESS_MAIN(RandomGamesTest)
#include "tst_randomgames.moc"
