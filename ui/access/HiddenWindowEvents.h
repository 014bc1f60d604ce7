// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Keeps screen readers from learning of a window's controls before the window appears.
#pragma once

namespace ternio {

/// The game window is built, and its first game started, before it is shown. A screen reader
/// told of its controls then asks for their state and keeps it, so it holds them as invisible
/// after the window has appeared; Qt tells it only that they are now showing, not that they are
/// visible. From this call on, accessibility events of controls whose window is not on screen
/// are not passed on, and the screen reader asks for each control's state once it can see it.
void HoldBackEventsOfHiddenWindows();

}  // namespace ternio
