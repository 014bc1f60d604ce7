// The two marks of a run: chosen once on the welcome window, read by the game.
#pragma once

#include <string>

namespace ternio {

inline constexpr const char* kMarkX = "X";
inline constexpr const char* kMarkO = "O";

struct Marks {
    std::string player;    ///< the person's mark, "X" or "O"
    std::string computer;  ///< the other one
};

/// The marks for the person's choice: the computer always plays the other mark.
inline Marks MarksForPlayer(const std::string& player) {
    return {player, player == kMarkX ? kMarkO : kMarkX};
}

}  // namespace ternio
