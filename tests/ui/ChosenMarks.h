// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Sets the marks of the run as the welcome window's OK would, before a test creates a game window.
#pragma once

#include <string>

#include "game/Marks.h"
#include "ui/windows/modTernio.h"

namespace ternio::testing {

inline void ChooseMarks(const std::string& player) {
    const Marks marks = MarksForPlayer(player);
    modTernio::strPlayer = marks.player;
    modTernio::strComputer = marks.computer;
}

}  // namespace ternio::testing
