// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The small value types shared by the rules and the computer player.
#pragma once

#include <cstdint>

namespace ternio {

/// A cell of the board, 0 to 8, numbered row by row from the top left.
using CellIndex = std::int16_t;

/// A row of the line table, 0 to 7.
using LineIndex = std::int16_t;

/// Cells in a row, and rows on the board.
inline constexpr CellIndex kBoardSide = 3;
inline constexpr CellIndex kCellCount = kBoardSide * kBoardSide;
inline constexpr CellIndex kCentreCell = 4;

/// How a game ended. Any value other than Tie and ComputerWon counts as the person's win.
enum class GameResult : std::int16_t {
    Tie = 0,
    ComputerWon = 1,
    PersonWon = 2,
};

/// A scoreboard counter. Wide enough that no run of the program can make it wrap.
using GameCount = std::int64_t;

}  // namespace ternio
