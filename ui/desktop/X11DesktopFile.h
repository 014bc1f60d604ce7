// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// On X, every window names the program's desktop entry, as KWin and GNOME's shell look for it.
#pragma once

class QString;

namespace ternio {

/// From now on, each top-level window shown on X carries _KDE_NET_WM_DESKTOP_FILE and
/// _GTK_APPLICATION_ID with the desktop entry's name (without ".desktop"), set before it is
/// mapped. Elsewhere this does nothing: on Wayland Qt hands the same name over as the app id.
void NameDesktopFileOnX11(const QString& desktopFileName);

}  // namespace ternio
