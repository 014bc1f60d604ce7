// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What screen readers need of the whole program, set up once with the application.
#pragma once

namespace ternio {

/// Lets screen readers press the cells as buttons, hear the game's notifications, and learn of
/// a window's controls only once the window is on screen. Call once, after the application
/// object exists and before the first window is made.
void InstallAccessibility();

}  // namespace ternio
