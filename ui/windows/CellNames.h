// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What players who cannot see the board hear of each cell: whole sentences, one per cell, with
// the mark as their only argument, so that every language can say them its own way.
#pragma once

#include <QString>

namespace ternio {

/// The cell's accessible name: "Top left, X", or "Top left, empty" for a free cell.
[[nodiscard]] QString CellName(int cell, const QString& mark);

/// A move: "X top left."
[[nodiscard]] QString MoveSentence(int cell, const QString& mark);

/// Why a move did nothing: "Top left is taken."
[[nodiscard]] QString TakenSentence(int cell);

}  // namespace ternio
