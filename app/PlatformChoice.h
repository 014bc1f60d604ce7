// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which window system the game runs on, decided from the session before Qt starts.
#pragma once

#include <optional>
#include <string>

namespace ternio {

/// What the session offers, as its environment says.
struct Session {
    std::optional<std::string> chosenPlatform;  ///< QT_QPA_PLATFORM, when the user set it
    bool hasX = false;                          ///< DISPLAY: an X server, or XWayland
    bool hasWayland = false;                    ///< WAYLAND_DISPLAY
};

struct PlatformChoice {
    /// The platform to ask Qt for; none: the user's own choice stands.
    std::optional<std::string> platform;
    /// There is nothing to show the game on.
    bool noDisplay = false;
};

/// The windows must be centred on the screen, which only X lets a program do; so X is taken
/// wherever the session offers it, XWayland included. Native Wayland is taken only where there
/// is no X, and a choice the user made stands.
[[nodiscard]] PlatformChoice ChoosePlatform(const Session& session);

/// Reads the session from the environment.
[[nodiscard]] Session CurrentSession();

/// Puts the choice into the environment, where Qt reads it.
void Apply(const PlatformChoice& choice);

}  // namespace ternio
