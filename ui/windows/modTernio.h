// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What both windows share: the two marks of the run and the centring of a window on its screen.
#pragma once

#include <string>

#include "game/Marks.h"

class QWidget;

namespace ternio::modTernio {

/// The person's and the computer's marks, set once by the welcome window's OK and read by the
/// game window. Empty until then.
inline std::string strPlayer;
inline std::string strComputer;

/// The two marks as the game reads them.
[[nodiscard]] inline MarkRefs Marks() {
    return {strPlayer, strComputer};
}

/// Places the whole window, frame and title bar included, in the middle of its screen. Where
/// the window manager frames the window only after it is shown, the window is placed again as
/// soon as its frame is known. A window larger than the screen's available area keeps its
/// frame's top left corner on that area, so that its title bar can be reached.
void CenterForm(QWidget& frm);

}  // namespace ternio::modTernio
