// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "bench/GameTree.h"

#include <vector>

#include "testdoubles/GameHarness.h"

namespace ternio::bench {

namespace {

using testdoubles::GameHarness;

// The board lives only in the controls, so each position is reached by replaying its clicks on
// a fresh game rather than by copying a board.
void Explore(std::vector<CellIndex>& clicks, float draw, TreeTotals& totals) {
    GameHarness harness(kMarkX, draw);
    harness.game.NewGame();
    for (const CellIndex cell : clicks) {
        harness.game.lblBox_Click(cell);
    }
    if (harness.game.IsGameOver()) {
        ++totals.games;
        totals.wins += harness.game.GamesWon();
        totals.losses += harness.game.GamesLost();
        totals.ties += harness.game.GamesTied();
        return;
    }
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (harness.controls.CellText(cell).empty()) {
            clicks.push_back(cell);
            Explore(clicks, draw, totals);
            clicks.pop_back();
        }
    }
}

}  // namespace

TreeTotals PlayWholeTree(bool computerFirst) {
    TreeTotals totals;
    std::vector<CellIndex> clicks;
    Explore(clicks, computerFirst ? testdoubles::kComputerOpens : testdoubles::kPersonOpens,
            totals);
    return totals;
}

}  // namespace ternio::bench
