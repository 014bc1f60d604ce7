// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The texts the game shows: banners and the new-game announcements.
#pragma once

namespace ternio::texts {

inline constexpr const char* kYouWin = "YOU WIN !!!";
inline constexpr const char* kYouLose = "YOU LOSE !!!";
inline constexpr const char* kTie = "IT'S A TIE !!!";

inline constexpr const char* kNewGameTitle = "New Game";
inline constexpr const char* kComputerFirst = "I will go first this time.";
inline constexpr const char* kPersonFirst = "You go first this time.";

}  // namespace ternio::texts
