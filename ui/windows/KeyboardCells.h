// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which cell a digit key plays: reading order on the main keyboard, keypad order on the keypad.
#pragma once

#include <optional>

#include "game/BoardTypes.h"
#include "ui/windows/ScreenPlaces.h"

namespace ternio {

/// Main keyboard: the cells in reading order, 1 the first cell of the top row and 9 the last of
/// the bottom row (the top left and bottom right cells, or top right and bottom left where the
/// window reads right to left). Keypad: the digits lie as the cells do on the screen, 7 8 9 on
/// the top row from left to right and 1 2 3 on the bottom row. Other digits play nothing.
[[nodiscard]] constexpr std::optional<CellIndex> CellForDigit(int digit, bool keypad,
                                                              bool rightToLeft = false) {
    if (digit < 1 || digit > kCellCount) {
        return std::nullopt;
    }
    const int index = digit - 1;
    if (!keypad) {
        return static_cast<CellIndex>(index);
    }
    const int row = kBoardSide - 1 - index / kBoardSide;
    return static_cast<CellIndex>(
        PlaceOnScreen(row * kBoardSide + index % kBoardSide, rightToLeft));
}

}  // namespace ternio
