// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Keys by their place on the keyboard, whatever the layout writes on them: the top row's digit
// keys, which a French AZERTY keyboard gives & é " ' ( - è _ ç unshifted, and the Q key, which
// a Russian, Arabic or Persian layout gives a letter of its own script and a Hebrew one "/".
// X11 and Wayland name a key's place by its XKB key code, the same in every layout.
#pragma once

#include <QtCore/qnamespace.h>
#include <cstdint>
#include <optional>

#include "game/BoardTypes.h"
#include "ui/windows/KeyboardCells.h"

class QKeyEvent;

namespace ternio {

/// XKB key codes of a PC keyboard (evdev's code plus 8): the top row's 1 to 9, and Q.
inline constexpr std::uint32_t kKeyCodeOfDigitOne = 10;
inline constexpr std::uint32_t kKeyCodeOfDigitNine = 18;
inline constexpr std::uint32_t kKeyCodeOfQ = 24;

/// A key press as the game window reads it: Qt's key, whether the keypad gave it, and the key's
/// XKB key code where the platform reports one.
struct KeyPress {
    int key = 0;
    bool keypad = false;
    std::optional<std::uint32_t> keyCode;
};

/// The cell a key plays. The top row's nine keys play by their place, in reading order; a digit
/// from any other key by its value, also in reading order; the keypad's digits as the keypad
/// lies (see CellForDigit).
[[nodiscard]] constexpr std::optional<CellIndex> CellForKey(const KeyPress& press,
                                                            bool rightToLeft = false) {
    if (press.keypad) {
        return press.key >= Qt::Key_0 && press.key <= Qt::Key_9
                   ? CellForDigit(press.key - Qt::Key_0, true, rightToLeft)
                   : std::nullopt;
    }
    if (press.keyCode && *press.keyCode >= kKeyCodeOfDigitOne &&
        *press.keyCode <= kKeyCodeOfDigitNine) {
        return CellForDigit(static_cast<int>(*press.keyCode - kKeyCodeOfDigitOne) + 1, false,
                            rightToLeft);
    }
    if (press.key >= Qt::Key_0 && press.key <= Qt::Key_9) {
        return CellForDigit(press.key - Qt::Key_0, false, rightToLeft);
    }
    return std::nullopt;
}

/// Ctrl with the key in the Q key's place quits where that key writes no Latin letter, for then
/// the layout has no Latin Q to press (Ctrl+Q itself works wherever it has one). Where the key
/// writes a Latin letter, as QWERTY's q and AZERTY's a, the letter keeps its own meaning.
[[nodiscard]] constexpr bool IsQuitKeyByPlace(const KeyPress& press,
                                              Qt::KeyboardModifiers modifiers) {
    const bool latinLetter = press.key >= Qt::Key_A && press.key <= Qt::Key_Z;
    return press.keyCode == kKeyCodeOfQ && !latinLetter &&
           (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

/// The press as the event tells it; its key code only on the platforms that report XKB's.
[[nodiscard]] KeyPress ReadKeyPress(const QKeyEvent& event);

}  // namespace ternio
