// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The titles of every window the program shows, in one table: the two windows' captions and
// the titles of its boxes, with the translation context each is shown in.
#pragma once

#include <QtGlobal>

#include "game/GameTexts.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/WelcomeWindowLayout.h"

namespace ternio::titles {

struct WindowTitle {
    const char* context;  ///< where the title is translated; none: it is shown as it is
    const char* text;
};

inline constexpr WindowTitle kWelcome{"Layout", welcomelayout::kCaption};
inline constexpr WindowTitle kGame{nullptr, gamelayout::kTitle};
/// The box that says who moves first.
inline constexpr WindowTitle kNewGame{"Game", texts::kNewGameTitle};
//: Title of the question before the game window closes.
inline constexpr WindowTitle kQuit{"Game", QT_TRANSLATE_NOOP("Game", "Quit Ternio")};

}  // namespace ternio::titles
