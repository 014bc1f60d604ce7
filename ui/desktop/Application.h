// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What the whole program shares: its name, its style and its icon.
#pragma once

class QString;

namespace ternio {

/// Called once the application object exists, before any window: every window is drawn in the
/// program's own style, whatever the desktop, and carries the game's icon from the moment the
/// first window has been painted.
void SetUpApplication(const QString& desktopFileName);

}  // namespace ternio
