// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Brings a window or a box back onto its screen when the screen changes under it.
#pragma once

class QWidget;

namespace ternio {

/// From now on, whenever a screen changes (its size, resolution or scale, a screen added or
/// removed) and the window's frame no longer lies wholly within the room its screen leaves to
/// windows, the window is placed again: a top-level window as CenterForm places it, a box that
/// has an owner centred over its owner's window and wholly in that room. A window that still
/// fits stays where the person left it.
void KeepOnScreen(QWidget& window);

}  // namespace ternio
