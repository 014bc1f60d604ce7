// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What happens in a game, told as it happens to whoever listens: the window's narration for
// screen readers, or a test.
#pragma once

#include <string_view>

#include "game/BoardTypes.h"

namespace ternio {

/// Who makes the first move of a game.
enum class Opener { Person, Computer };

/// Why the person's press on a cell played nothing.
enum class RefusedMove {
    CellTaken,   ///< the cell already holds a mark
    GameIsOver,  ///< the game has ended; only a new game opens the board again
};

/// The scoreboard as the rules count it, the game just ended included.
struct Scores {
    GameCount played = 0;
    GameCount won = 0;
    GameCount lost = 0;
    GameCount tied = 0;
};

class GameEvents {
  public:
    virtual ~GameEvents() = default;

    /// A new game has begun on a clear board, before its announcement; opener moves first.
    virtual void GameStarted(Opener opener) = 0;

    /// A mark has been written into a free cell, by the person or the computer.
    virtual void MarkPlaced(CellIndex cell, std::string_view mark) = 0;

    /// The person pressed a cell and the rules played nothing; the game is as it was.
    virtual void MoveRefused(CellIndex cell, RefusedMove reason) = 0;

    /// The game has ended and the scoreboard counts it; line is the winning line, and means
    /// nothing for a tie. The scores are those the scoreboard now shows.
    virtual void GameEnded(GameResult result, LineIndex line, const Scores& scores) = 0;

  protected:
    GameEvents() = default;
    GameEvents(const GameEvents&) = default;
    GameEvents& operator=(const GameEvents&) = default;
};

}  // namespace ternio
