// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Keeps a fixed-size window at its size when it runs natively on Wayland.
#pragma once

class QWidget;

namespace ternio {

/// On Wayland the window keeps its fixed size as its least and its most, so compositors offer
/// no maximising; a compositor or a title bar that maximises or makes it full screen all the
/// same (Qt's own title bar has the button) gets it back in its normal state at once, once the
/// state has been taken as the protocol asks. Elsewhere this does nothing.
void KeepNormalSizeOnWayland(QWidget& window);

}  // namespace ternio
