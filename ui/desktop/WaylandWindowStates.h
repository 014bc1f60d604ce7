// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Keeps a fixed-size window at its size when it runs natively on Wayland.
#pragma once

class QWidget;

namespace ternio {

/// On Wayland under KWin and mutter (Plasma and GNOME) the window keeps its fixed size as its
/// least and its most, so they offer no maximising. Other compositors may maximise any window,
/// and the client must then take the size it is given; there the window lets its size
/// constraints go. A maximised or full-screen state, from the compositor or from Qt's own
/// title bar, is taken as the protocol asks and the window returns to its normal size at once.
/// Elsewhere this does nothing.
void KeepNormalSizeOnWayland(QWidget& window);

}  // namespace ternio
