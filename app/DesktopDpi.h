// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The X desktop's own DPI, as its resource database (xrdb) holds it for every program.
#pragma once

#include <optional>
#include <string>

namespace ternio {

/// The value of the Xft.dpi resource on the display DISPLAY names, as the toolkit's X11 platform
/// finds it (the last line that starts with "Xft.dpi:" and a tab); nothing when the display cannot
/// be reached or has none. One round trip on a connection of its own, closed before it returns.
[[nodiscard]] std::optional<std::string> ReadXftDpi();

}  // namespace ternio
