// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/PlatformChoice.h"

#include <cstdlib>

namespace ternio {

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace

PlatformChoice ChoosePlatform(const Session& session) {
    PlatformChoice choice;
    if (session.chosenPlatform) {
        return choice;
    }
    if (session.hasX) {
        choice.platform = "xcb";
    } else if (session.hasWayland) {
        choice.platform = "wayland";
    } else {
        choice.noDisplay = true;
    }
    return choice;
}

Session CurrentSession() {
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY").has_value(),
            Variable("WAYLAND_DISPLAY").has_value()};
}

void Apply(const PlatformChoice& choice) {
    if (choice.platform) {
        setenv("QT_QPA_PLATFORM", choice.platform->c_str(), 1);
    }
}

}  // namespace ternio
