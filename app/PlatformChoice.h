// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which window system the game runs on, decided from the session before Qt starts.
#pragma once

#include <optional>
#include <string>

namespace ternio {

/// What the session offers, as its environment and, where it matters, its compositor say.
struct Session {
    std::optional<std::string> chosenPlatform;  ///< QT_QPA_PLATFORM, when the user set it
    bool hasX = false;                          ///< DISPLAY: an X server, or XWayland
    bool hasWayland = false;                    ///< WAYLAND_DISPLAY
    bool plasma = false;                        ///< XDG_CURRENT_DESKTOP names KDE
    /// The largest scale of the compositor's outputs; read only in a Plasma session with both
    /// Wayland and XWayland.
    double outputScale = 1.0;
    /// The scale at which X programs draw themselves under KWin (its Xwayland Scale setting,
    /// "legacy applications: apply scaling themselves"); KWin scales the rest up.
    double xwaylandScale = 1.0;
};

struct PlatformChoice {
    /// The platform (or Qt's list of platforms, tried in turn) to ask Qt for; none: the user's
    /// own choice stands.
    std::optional<std::string> platform;
    /// There is nothing to show the game on.
    bool noDisplay = false;
};

/// The windows must be centred on the screen, which only X lets a program do; so X is taken
/// wherever the session offers it, XWayland included, but where KWin would scale X drawing up
/// (Plasma on Wayland at a scale above the one X programs draw at): there the game runs
/// natively on Wayland, sharp at the output's scale, and on X only without Qt's Wayland
/// plugin. Native Wayland is taken where there is no X, and a choice the user made stands.
[[nodiscard]] PlatformChoice ChoosePlatform(const Session& session);

/// Reads the session from the environment, and from the compositor and KWin's settings only
/// where the choice depends on them.
[[nodiscard]] Session CurrentSession();

/// Puts the choice into the environment, where Qt reads it.
void Apply(const PlatformChoice& choice);

}  // namespace ternio
