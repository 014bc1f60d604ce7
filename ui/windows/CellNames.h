// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Where each cell of the board is, in words, for players who cannot see the board.
#pragma once

#include <QString>

namespace ternio {

/// "Top left", "Top", "Top right", "Left", "Centre", ... for cells 0 to 8.
[[nodiscard]] QString CellPositionName(int cell);

}  // namespace ternio
