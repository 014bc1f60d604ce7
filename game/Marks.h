// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The two marks of a run: chosen once on the welcome window, read by the game.
#pragma once

#include <string>

namespace ternio {

inline constexpr const char* kMarkX = "X";
inline constexpr const char* kMarkO = "O";

/// The two marks as their owner keeps them.
struct Marks {
    std::string player;    ///< the person's mark, "X" or "O"
    std::string computer;  ///< the other one
};

/// The marks as the rules and the computer player read them: references to the strings their
/// owner keeps (in the program, the shared module the welcome window writes), so that there is
/// one copy of each. The strings must outlive every reader.
struct MarkRefs {
    const std::string& player;
    const std::string& computer;
};

[[nodiscard]] inline MarkRefs RefsTo(const Marks& marks) {
    return {marks.player, marks.computer};
}

/// The marks for the person's choice: the computer always plays the other mark.
inline Marks MarksForPlayer(const std::string& player) {
    return {player, player == kMarkX ? kMarkO : kMarkX};
}

}  // namespace ternio
