// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Whether a message box is open over a window: while one is, only the box takes input.
#pragma once

class QWidget;

namespace ternio {

/// Lives as long as a box of the game's is being shown: from before it opens until its event
/// loop has returned. A box that has been answered is hidden before its loop returns, and what
/// runs in that moment must not take the box for gone: the window that owns it is still under it.
class ShowingBox {
  public:
    ShowingBox();
    ~ShowingBox();
    ShowingBox(const ShowingBox&) = delete;
    ShowingBox& operator=(const ShowingBox&) = delete;
};

/// True while a box of the game's is being shown, or any other application-modal window than
/// this window is open (a box of the toolkit's). The window system keeps clicks and keys from a
/// window under such a box, but not everything: an assistive technology's press action, a click
/// that was pending when the box opened, a key or close request sent to the window directly. The
/// windows drop those while this holds.
[[nodiscard]] bool IsBoxOpenOver(const QWidget& window);

}  // namespace ternio
