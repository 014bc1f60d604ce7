// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/OutputScale.h"

#include <dlfcn.h>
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

// Wayland's client library is loaded only in the one session that asks the compositor, not
// linked: linked, the loader would map and relocate it, and the library it needs, at every
// start, on X too.
struct WaylandClient {
    // Stays null when the library cannot be opened; the pointers below then stay null too, and
    // Loaded() is false.
    void* library = nullptr;
    wl_display* (*displayConnect)(const char*) = nullptr;
    void (*displayDisconnect)(wl_display*) = nullptr;
    int (*displayRoundtrip)(wl_display*) = nullptr;
    // Variadic, because the arguments of the request follow the flags.
    wl_proxy* (*marshalFlags)(wl_proxy*, std::uint32_t, const wl_interface*, std::uint32_t,
                              std::uint32_t, ...) = nullptr;
    int (*addListener)(wl_proxy*, void (**)(void), void*) = nullptr;
    std::uint32_t (*version)(wl_proxy*) = nullptr;
    void (*destroy)(wl_proxy*) = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* outputInterface = nullptr;

    WaylandClient() {
        library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        // Each name must belong to the pointer beside it: the cast in Load() hides a mismatch from
        // the compiler.
        Load(displayConnect, "wl_display_connect");
        Load(displayDisconnect, "wl_display_disconnect");
        Load(displayRoundtrip, "wl_display_roundtrip");
        Load(marshalFlags, "wl_proxy_marshal_flags");
        Load(addListener, "wl_proxy_add_listener");
        Load(version, "wl_proxy_get_version");
        Load(destroy, "wl_proxy_destroy");
        // These two are data, not functions: dlsym() gives the address of the interface
        // description itself.
        registryInterface =
            static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));
        outputInterface = static_cast<const wl_interface*>(dlsym(library, "wl_output_interface"));
    }
    // Every pointer above is dead after this, so the object must outlive the display and all its
    // proxies.
    ~WaylandClient() {
        if (library != nullptr) {
            dlclose(library);
        }
    }
    // A copy would close the same library handle a second time.
    WaylandClient(const WaylandClient&) = delete;
    WaylandClient& operator=(const WaylandClient&) = delete;

    // All or nothing: one missing symbol makes the whole client unusable, so callers need no null
    // checks of their own.
    [[nodiscard]] bool Loaded() const {
        return displayConnect != nullptr && displayDisconnect != nullptr &&
               displayRoundtrip != nullptr && marshalFlags != nullptr && addListener != nullptr &&
               version != nullptr && destroy != nullptr && registryInterface != nullptr &&
               outputInterface != nullptr;
    }

  private:
    template <typename Function>
    void Load(Function& function, const char* name) {
        // A symbol the library lacks leaves the pointer null, which Loaded() then reports.
        function = reinterpret_cast<Function>(dlsym(library, name));
    }
};

// The protocol's requests as the library's inline wrappers make them (wayland-client-protocol.h),
// through the loaded functions.
wl_registry* GetRegistry(const WaylandClient& client, wl_display* display) {
    // The library lets a display be used as a proxy, the object that requests are sent on.
    auto* proxy = reinterpret_cast<wl_proxy*>(display);
    // The last null holds the place of the new object's id, which the library fills in.
    return reinterpret_cast<wl_registry*>(client.marshalFlags(proxy, WL_DISPLAY_GET_REGISTRY,
                                                              client.registryInterface,
                                                              client.version(proxy), 0, nullptr));
}

// The bind request does not fix the type of the new object, so the interface's name and version
// travel with the id, after the global's number.
wl_output* BindOutput(const WaylandClient& client, wl_registry* registry, std::uint32_t name) {
    auto* proxy = reinterpret_cast<wl_proxy*>(registry);
    constexpr std::uint32_t kVersion = 2;  // the scale event came with version 2
    return reinterpret_cast<wl_output*>(
        client.marshalFlags(proxy, WL_REGISTRY_BIND, client.outputInterface, kVersion, 0, name,
                            client.outputInterface->name, kVersion, nullptr));
}

// Shared by both listeners through their data pointer, so it must stay in place until the last
// round trip is over. A largestScale of 0 means that no scale has been reported.
struct Outputs {
    const WaylandClient* client = nullptr;
    std::vector<wl_output*> bound;
    std::int32_t largestScale = 0;
};

// The empty handlers are needed: libwayland aborts when an event arrives whose listener entry is
// null.
void OnGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                std::int32_t, const char*, const char*, std::int32_t) {}
void OnMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
void OnDone(void*, wl_output*) {}
// With outputs at 1 and 2 the result is 2, in whatever order they report.
void OnScale(void* data, wl_output*, std::int32_t factor) {
    auto* outputs = static_cast<Outputs*>(data);
    outputs->largestScale = std::max(outputs->largestScale, factor);
}
// The entries follow the order of the protocol's events. The last two, name and description, can
// be null because they came with version 4 and BindOutput() binds version 2.
const wl_output_listener kOutputListener{OnGeometry, OnMode, OnDone, OnScale, nullptr, nullptr};

// Runs once for each global while the first round trip is dispatched; the bind requests it makes
// are answered in the second.
void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto* outputs = static_cast<Outputs*>(data);
    const WaylandClient& client = *outputs->client;
    // Binding a higher version than the compositor offers is a protocol error, so an output of
    // version 1 is passed over.
    if (std::strcmp(interface, client.outputInterface->name) != 0 || version < 2) {
        return;
    }
    wl_output* output = BindOutput(client, registry, name);
    // Attached right after the bind, before any event of this output can be dispatched.
    client.addListener(
        reinterpret_cast<wl_proxy*>(output),
        reinterpret_cast<void (**)(void)>(const_cast<wl_output_listener*>(&kOutputListener)),
        outputs);
    outputs->bound.push_back(output);
}
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

// Returns a view into the same text, so it lives no longer than its argument. For " Scale " first
// is 1 and the last non-blank is 5, which gives a length of 5.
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
    // Declared first so that it is destroyed last: the library is closed only after the display is
    // disconnected.
    const WaylandClient client;
    if (!client.Loaded()) {
        return std::nullopt;
    }
    // Null selects the display the environment names, as WAYLAND_DISPLAY does.
    wl_display* display = client.displayConnect(nullptr);
    if (display == nullptr) {
        return std::nullopt;
    }
    Outputs outputs;
    outputs.client = &client;
    wl_registry* registry = GetRegistry(client, display);
    // Must come before the first round trip, or the globals would be announced with nobody
    // listening.
    client.addListener(
        reinterpret_cast<wl_proxy*>(registry),
        reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&kRegistryListener)),
        &outputs);
    // The first round trip lists the globals, the second brings each output's events.
    const bool answered =
        client.displayRoundtrip(display) >= 0 && client.displayRoundtrip(display) >= 0;
    // Proxies go before the connection they belong to, and this also happens when a round trip
    // failed.
    for (wl_output* output : outputs.bound) {
        client.destroy(reinterpret_cast<wl_proxy*>(output));
    }
    client.destroy(reinterpret_cast<wl_proxy*>(registry));
    client.displayDisconnect(display);
    // No output of version 2 or later leaves the scale at 0, which is no answer rather than a
    // scale of 1.
    if (!answered || outputs.largestScale <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(outputs.largestScale);
}

// Gives 1.0 unless the Xwayland group holds a usable Scale; of several, the last usable one wins.
// "[Xwayland]" followed by "Scale=1.5" gives 1.5.
double XwaylandScaleIn(std::string_view kwinrc) {
    bool inGroup = false;
    double scale = 1.0;
    while (!kwinrc.empty()) {
        const auto end = std::min(kwinrc.find('\n'), kwinrc.size());
        const std::string_view line = Trimmed(kwinrc.substr(0, end));
        // Takes the newline along; the min() keeps a last line without one from removing more than
        // is left.
        kwinrc.remove_prefix(std::min(end + 1, kwinrc.size()));
        if (line.starts_with('[')) {
            // Any other header ends the group, so a Scale key elsewhere in the file is not taken.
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
        // The whole value must be a number above zero: "1.5x" and "0" are ignored and leave the
        // scale found so far.
        if (error == std::errc() && last == value.data() + value.size() && parsed > 0) {
            scale = parsed;
        }
    }
    return scale;
}

double KWinXwaylandScale() {
    std::string folder;
    // A variable that is set but empty counts as unset and falls through to HOME.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = std::string(home) + "/.config";
    } else {
        return 1.0;
    }
    std::ifstream file(folder + "/kwinrc");
    // Without a readable file the scale is 1.0, the same as for a file without the key.
    if (!file) {
        return 1.0;
    }
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    return XwaylandScaleIn(text);
}

}  // namespace ternio
