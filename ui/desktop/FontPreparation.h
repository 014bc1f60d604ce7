// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Reading the system's font configuration and list of fonts is most of the work before the
// first window can be drawn, and needs nothing of the window system: the program does it on a
// thread of its own while it connects to the display.
#pragma once

namespace ternio {

/// Starts reading the font configuration and the fonts on a thread of its own. Called once,
/// before the application object and once the environment is settled: fontconfig reads it.
void StartReadingFonts();

/// Waits until the reading has finished, for the font database must not read them a second
/// time beside it. Returns at once when nothing was started or it has finished.
void WaitForFonts();

}  // namespace ternio
