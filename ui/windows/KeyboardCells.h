// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which cell a digit key plays: reading order on the main keyboard, keypad order on the keypad.
#pragma once

#include <optional>

#include "game/BoardTypes.h"

namespace ternio {

/// Main keyboard: 1 is the top left cell, 9 the bottom right. Keypad: the digits lie as the
/// cells do, 7 8 9 on the top row and 1 2 3 on the bottom row. Other digits play nothing.
[[nodiscard]] constexpr std::optional<CellIndex> CellForDigit(int digit, bool keypad) {
    if (digit < 1 || digit > 9) {
        return std::nullopt;
    }
    const int index = digit - 1;
    if (!keypad) {
        return static_cast<CellIndex>(index);
    }
    const int row = 2 - index / 3;
    return static_cast<CellIndex>(row * 3 + index % 3);
}

}  // namespace ternio
