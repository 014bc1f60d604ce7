// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/PlatformChoice.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/OutputScale.h"

namespace ternio {

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

bool NamesKde(std::string_view desktops) {
    // A colon-separated list, such as "KDE" or "ubuntu:KDE".
    while (!desktops.empty()) {
        const auto end = std::min(desktops.find(':'), desktops.size());
        if (desktops.substr(0, end) == "KDE") {
            return true;
        }
        desktops.remove_prefix(std::min(end + 1, desktops.size()));
    }
    return false;
}

}  // namespace

PlatformChoice ChoosePlatform(const Session& session) {
    PlatformChoice choice;
    if (session.chosenPlatform) {
        return choice;
    }
    if (session.hasX && session.hasWayland && session.plasma &&
        session.outputScale > session.xwaylandScale) {
        // KWin would scale the X drawing up and blur it. X stays the fallback where Qt's
        // Wayland plugin is not installed.
        choice.platform = "wayland;xcb";
    } else if (session.hasX) {
        choice.platform = "xcb";
    } else if (session.hasWayland) {
        choice.platform = "wayland";
    } else {
        choice.noDisplay = true;
    }
    return choice;
}

Session CurrentSession() {
    Session session;
    session.chosenPlatform = Variable("QT_QPA_PLATFORM");
    session.hasX = Variable("DISPLAY").has_value();
    session.hasWayland = Variable("WAYLAND_DISPLAY").has_value();
    session.plasma = NamesKde(Variable("XDG_CURRENT_DESKTOP").value_or(std::string()));
    // The compositor and KWin's settings are asked only where their answer decides.
    if (!session.chosenPlatform && session.hasX && session.hasWayland && session.plasma) {
        session.xwaylandScale = KWinXwaylandScale();
        session.outputScale = WaylandOutputScale().value_or(1.0);
    }
    return session;
}

void Apply(const PlatformChoice& choice) {
    if (choice.platform) {
        setenv("QT_QPA_PLATFORM", choice.platform->c_str(), 1);
    }
}

}  // namespace ternio
