// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Keeps a fixed-size window at its size when it runs natively on Wayland.
#pragma once

class QWidget;

namespace ternio {

/// On Wayland a compositor may maximise any window by a key or a title bar of its own. The
/// client must then take the size it is given, and a window held at a fixed size breaks the
/// protocol, which ends the program. So on Wayland the window lets the compositor's size
/// constraints go, takes a maximised or full-screen state as it comes, and returns to its
/// normal size at once. Elsewhere this does nothing.
void KeepNormalSizeOnWayland(QWidget& window);

}  // namespace ternio
