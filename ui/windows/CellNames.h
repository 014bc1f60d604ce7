// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What players who cannot see the board hear of each cell: whole sentences, one per cell, with
// the mark as their only argument, so that every language can say them its own way.
#pragma once

#include <QString>

namespace ternio {

/// The mark as a screen reader says it inside a sentence: the screen shows "X" and "O" in every
/// language, while a voice may read a Latin letter as a word of its own language (a sentence-
/// initial "O" as an article) or in English; each language says here how its voice should hear
/// it. Any other text is said as it is.
[[nodiscard]] QString SpokenMark(const QString& mark);

// Each takes the cell's place on the screen (see ScreenPlaces.h), which is what its name says.

/// The cell's accessible name: "Top left, X", or "Top left, empty" for a free cell; the mark as
/// SpokenMark says it.
[[nodiscard]] QString CellName(int place, const QString& mark);

/// A move: "X top left.", the mark as SpokenMark says it.
[[nodiscard]] QString MoveSentence(int place, const QString& mark);

/// Why a move did nothing: "Top left is taken."
[[nodiscard]] QString TakenSentence(int place);

}  // namespace ternio
