// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/DesktopDpi.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace ternio {

namespace {

// Asks the X server for the resource text on its root window and picks one value out of it. The
// two deleters close the connection and free the reply on every return path. ReadXftDpi() finds
// the screen, fetches the property in one request, then scans the text line by line.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};

// The resource database is text; a megabyte is far more than any desktop writes there.
constexpr std::uint32_t kLongestDatabase = (1U << 20U) / 4U;

}  // namespace

std::optional<std::string> ReadXftDpi() {
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(
        xcb_connect(nullptr, &screenNumber));
    // xcb_connect() returns an object even on failure, so the error is asked for here, and the
    // object still has to be disconnected.
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // A DISPLAY of ":0.1" gives screenNumber 1, so one root is skipped.
    for (int skipped = 0; skipped < screenNumber && screen.rem > 0; ++skipped) {
        xcb_screen_next(&screen);
    }
    if (screen.rem == 0) {
        return std::nullopt;
    }
    // The length counts four-byte units: 262144 of them make the megabyte.
    const std::unique_ptr<xcb_get_property_reply_t, Free> reply(xcb_get_property_reply(
        connection.get(),
        xcb_get_property(connection.get(), 0, screen.data->root, XCB_ATOM_RESOURCE_MANAGER,
                         XCB_ATOM_STRING, 0, kLongestDatabase),
        nullptr));
    // A root window without the property still gets a reply, with type none and format 0.
    if (!reply || reply->format != 8 || reply->type != XCB_ATOM_STRING) {
        return std::nullopt;
    }
    const std::string_view database(
        static_cast<const char*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    constexpr std::string_view kName = "Xft.dpi:\t";
    // The toolkit reads every line; a later one wins.
    std::optional<std::string> dpi;
    std::size_t start = 0;
    while (start < database.size()) {
        // A last line without a newline ends at the end of the text.
        const std::size_t end = std::min(database.find('\n', start), database.size());
        const std::string_view line = database.substr(start, end - start);
        if (line.substr(0, kName.size()) == kName) {
            dpi = std::string(line.substr(kName.size()));
        }
        // After such a line, start is size + 1, which also ends the loop.
        start = end + 1;
    }
    return dpi;
}

}  // namespace ternio
