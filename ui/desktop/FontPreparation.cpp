// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/FontPreparation.h"

#include <fontconfig/fontconfig.h>

#include "ui/desktop/StartupThread.h"

namespace ternio {

namespace {

StartupThread& TheReading() {
    static StartupThread reading;
    return reading;
}

}  // namespace

void StartReadingFonts() {
    // The toolkit's font database asks fontconfig for its configuration later; loaded here, it
    // is the one the toolkit gets.
    TheReading().Start([] { FcInit(); });
}

void WaitForFonts() {
    TheReading().Wait();
}

}  // namespace ternio
