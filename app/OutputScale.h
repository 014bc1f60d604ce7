// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The scale of the session's screens as the Wayland compositor announces them, and the scale
// at which KWin lets X programs draw themselves; read before Qt starts.
#pragma once

#include <optional>
#include <string_view>

namespace ternio {

/// The largest scale among the compositor's outputs; none when the compositor cannot be asked.
[[nodiscard]] std::optional<double> WaylandOutputScale();

/// The Xwayland scale of a kwinrc text ([Xwayland] Scale=...); 1 when it sets none.
[[nodiscard]] double XwaylandScaleIn(std::string_view kwinrc);

/// The Xwayland scale of the user's KWin settings ($XDG_CONFIG_HOME/kwinrc).
[[nodiscard]] double KWinXwaylandScale();

}  // namespace ternio
