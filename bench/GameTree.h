// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Every game a person can play against the computer, played through the real rules.
#pragma once

#include <cstdint>

namespace ternio::bench {

struct TreeTotals {
    std::int64_t games = 0;
    std::int64_t wins = 0;  ///< seen from the person's side
    std::int64_t losses = 0;
    std::int64_t ties = 0;
};

/// Plays every sequence of free cells the person can click, from an empty board, until each game
/// ends. The computer opens when computerFirst is set.
TreeTotals PlayWholeTree(bool computerFirst);

}  // namespace ternio::bench
