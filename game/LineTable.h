// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The eight lines of three cells, in the one order every scan of the board uses.
#pragma once

#include <array>

#include "game/BoardTypes.h"

namespace ternio {

struct Line {
    CellIndex first;
    CellIndex second;
    CellIndex third;
};

/// The order decides every tie-break between lines: the first match wins. The lines are grouped
/// by their first cell, which is why rows, columns and diagonals are interleaved.
inline constexpr std::array<Line, 8> kLineTable{{
    {0, 1, 2},  // top row
    {0, 4, 8},  // diagonal from top left to bottom right
    {0, 3, 6},  // left column
    {1, 4, 7},  // middle column
    {2, 5, 8},  // right column
    {2, 4, 6},  // diagonal from top right to bottom left
    {3, 4, 5},  // middle row
    {6, 7, 8},  // bottom row
}};

inline constexpr LineIndex kLineCount = static_cast<LineIndex>(kLineTable.size());

}  // namespace ternio
