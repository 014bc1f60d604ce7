// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/OutputScale.h"

#include <wayland-client.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ternio {

namespace {

struct Outputs {
    std::vector<wl_output*> bound;
    std::int32_t largestScale = 0;
};

void OnGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                std::int32_t, const char*, const char*, std::int32_t) {}
void OnMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
void OnDone(void*, wl_output*) {}
void OnScale(void* data, wl_output*, std::int32_t factor) {
    auto* outputs = static_cast<Outputs*>(data);
    outputs->largestScale = std::max(outputs->largestScale, factor);
}
const wl_output_listener kOutputListener{OnGeometry, OnMode, OnDone, OnScale, nullptr, nullptr};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    // The scale event came with version 2.
    if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2) {
        return;
    }
    auto* outputs = static_cast<Outputs*>(data);
    auto* output =
        static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(output, &kOutputListener, outputs);
    outputs->bound.push_back(output);
}
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<double> WaylandOutputScale() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return std::nullopt;
    }
    Outputs outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &outputs);
    // The first round trip lists the globals, the second brings each output's events.
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    for (wl_output* output : outputs.bound) {
        wl_output_destroy(output);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered || outputs.largestScale <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(outputs.largestScale);
}

double XwaylandScaleIn(std::string_view kwinrc) {
    bool inGroup = false;
    double scale = 1.0;
    while (!kwinrc.empty()) {
        const auto end = std::min(kwinrc.find('\n'), kwinrc.size());
        const std::string_view line = Trimmed(kwinrc.substr(0, end));
        kwinrc.remove_prefix(std::min(end + 1, kwinrc.size()));
        if (line.starts_with('[')) {
            inGroup = line == "[Xwayland]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos ||
            Trimmed(line.substr(0, equals)) != "Scale") {
            continue;
        }
        const std::string_view value = Trimmed(line.substr(equals + 1));
        double parsed = 0;
        const auto [last, error] =
            std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (error == std::errc() && last == value.data() + value.size() && parsed > 0) {
            scale = parsed;
        }
    }
    return scale;
}

double KWinXwaylandScale() {
    std::string folder;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = std::string(home) + "/.config";
    } else {
        return 1.0;
    }
    std::ifstream file(folder + "/kwinrc");
    if (!file) {
        return 1.0;
    }
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    return XwaylandScaleIn(text);
}

}  // namespace ternio
