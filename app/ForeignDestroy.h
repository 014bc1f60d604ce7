// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Another program may destroy one of the game's X windows (XDestroyWindow, as xkill's cousins
// do). The toolkit then keeps a window it can never show again, and the game would run on with
// nothing on the screen and no way to reach it.
#pragma once

namespace ternio {

/// From now on, when another client of the X server destroys one of the program's windows, the
/// program says so in one line and ends with status 1. Needs the application object; does
/// nothing on other platforms.
void EndWhenAWindowIsDestroyedElsewhere();

}  // namespace ternio
