// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A window is painted only once the window system has mapped it, some milliseconds after it is
// shown while the window manager frames and places it. Its first paint then loads the font
// engines its texts' scripts need and draws every glyph for the first time. Done in that wait,
// off screen, this work is ready when the paint comes.
#pragma once

class QWidget;

namespace ternio {

/// Lays out and draws, off screen, the text of every label, button and frame in the window,
/// each in its own font: called right after the window is shown, before the event loop paints
/// it.
void PrepareFirstPaint(const QWidget& window);

}  // namespace ternio
