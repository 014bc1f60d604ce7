// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/FontPreparation.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace ternio {

namespace {

struct Reading {
    std::mutex lock;
    std::thread thread;
    // A program that ends before its first window, as one without a display does, still
    // waits for the reading rather than leave the thread running.
    ~Reading() {
        if (thread.joinable()) {
            thread.join();
        }
    }
    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
};

Reading& TheReading() {
    static Reading reading;
    return reading;
}

}  // namespace

void StartReadingFonts() {
    Reading& reading = TheReading();
    const std::lock_guard guard(reading.lock);
    if (!reading.thread.joinable()) {
        // The toolkit's font database asks fontconfig for its configuration later; loaded
        // here, it is the one the toolkit gets.
        reading.thread = std::thread([] { FcInit(); });
    }
}

void WaitForFonts() {
    Reading& reading = TheReading();
    const std::lock_guard guard(reading.lock);
    if (reading.thread.joinable()) {
        reading.thread.join();
    }
}

}  // namespace ternio
