// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The marks a test's game window plays, kept for the whole test run.
#pragma once

#include <string>

#include "game/Marks.h"

namespace ternio::testing {

inline const Marks kPersonPlaysX = MarksForPlayer(kMarkX);
inline const Marks kPersonPlaysO = MarksForPlayer(kMarkO);

/// The marks when the person plays mark, "X" or "O".
[[nodiscard]] inline MarkRefs PersonPlays(const std::string& mark) {
    return RefsTo(mark == kMarkX ? kPersonPlaysX : kPersonPlaysO);
}

}  // namespace ternio::testing
