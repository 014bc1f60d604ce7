// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The turn flow as the computer player sees it: where it plays its mark and how it ends a game.
#pragma once

#include "game/BoardTypes.h"

namespace ternio {

/// Implemented by the turn flow, which owns the scoreboard and the game-over flag.
class TurnFlow {
  public:
    virtual ~TurnFlow() = default;

    /// Writes the computer's mark into a free cell, and tells the game's listener.
    virtual void PlaceComputerMark(CellIndex cell) = 0;

    /// Ends the game: banner, win line (not for a tie), scoreboard, flashing, Play Again.
    virtual void GameOver(GameResult result, LineIndex line) = 0;

    /// Ends the game as a tie and returns true when no cell is free; otherwise changes nothing.
    virtual bool CheckTie() = 0;

    /// True once the game has ended, until the next one begins.
    [[nodiscard]] virtual bool IsGameOver() const = 0;

  protected:
    TurnFlow() = default;
    TurnFlow(const TurnFlow&) = default;
    TurnFlow& operator=(const TurnFlow&) = default;
};

}  // namespace ternio
