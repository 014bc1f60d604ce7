// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What the whole program shares: its name, its style and its icon.
#pragma once

class QString;

namespace ternio {

/// Called once the application object exists: every window then carries the game's icon and
/// is drawn in the program's own style, whatever the desktop.
void SetUpApplication(const QString& desktopFileName);

}  // namespace ternio
