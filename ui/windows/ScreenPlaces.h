// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Where each cell of the board lies on the screen. The cells are numbered row by row in the
// window's reading order; a window that reads right to left is mirrored, so there cell 0 is the
// top right one.
#pragma once

#include "game/BoardTypes.h"

namespace ternio {

/// The cell's place on the screen, numbered row by row from the top left: the cell itself in a
/// window that reads left to right, the cell across the middle column in one that reads right to
/// left. Mapping a place back to its cell is the same step.
[[nodiscard]] constexpr int PlaceOnScreen(int cell, bool rightToLeft) {
    return rightToLeft ? cell / kBoardSide * kBoardSide + (kBoardSide - 1 - cell % kBoardSide)
                       : cell;
}

}  // namespace ternio
