// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// How a game is brought to its end, as the computer player sees it.
#pragma once

#include "game/BoardTypes.h"

namespace ternio {

/// Implemented by the turn flow, which owns the scoreboard and the game-over flag.
class GameEnd {
  public:
    virtual ~GameEnd() = default;

    /// Ends the game: banner, win line (not for a tie), scoreboard, flashing, Play Again.
    virtual void GameOver(GameResult result, LineIndex line) = 0;

    /// Ends the game as a tie and returns true when no cell is free; otherwise changes nothing.
    virtual bool CheckTie() = 0;

  protected:
    GameEnd() = default;
    GameEnd(const GameEnd&) = default;
    GameEnd& operator=(const GameEnd&) = default;
};

}  // namespace ternio
