// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Whether a message box is open over a window: while one is, only the box takes input.
#pragma once

class QWidget;

namespace ternio {

/// True while an application-modal window other than this window is open: the game's boxes, the
/// help box, any box of the toolkit's. The window system keeps clicks and keys from a window
/// under such a box, but not everything: an assistive technology's press action, a click that
/// was pending when the box opened, a key or close request sent to the window directly. The
/// windows drop those while this holds.
[[nodiscard]] bool IsBoxOpenOver(const QWidget& window);

}  // namespace ternio
