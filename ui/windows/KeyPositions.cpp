// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/KeyPositions.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace ternio {

namespace {

// On X11 and Wayland the native scan code is XKB's key code; elsewhere (the Linux console's
// evdev, without the 8) it means another key.
bool PlatformReportsXkbKeyCodes() {
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("xcb")) ||
           platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

KeyPress ReadKeyPress(const QKeyEvent& event) {
    KeyPress press;
    press.key = event.key();
    press.keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (event.nativeScanCode() != 0 && PlatformReportsXkbKeyCodes()) {
        press.keyCode = event.nativeScanCode();
    }
    return press;
}

}  // namespace ternio
