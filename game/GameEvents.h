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

class GameEvents {
  public:
    virtual ~GameEvents() = default;

    /// A new game has begun on a clear board, before its announcement; opener moves first.
    virtual void GameStarted(Opener opener) = 0;

    /// A mark has been written into a free cell, by the person or the computer.
    virtual void MarkPlaced(CellIndex cell, std::string_view mark) = 0;

    /// The game has ended and the scoreboard counts it; line is the winning line, and means
    /// nothing for a tie.
    virtual void GameEnded(GameResult result, LineIndex line) = 0;

  protected:
    GameEvents() = default;
    GameEvents(const GameEvents&) = default;
    GameEvents& operator=(const GameEvents&) = default;
};

}  // namespace ternio
