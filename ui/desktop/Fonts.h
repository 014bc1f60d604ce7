// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Fonts of the layout, in families that cover the script of the language the texts are in,
// with the free stand-ins used where the named families are missing.
#pragma once

#include <QFont>
#include <QLocale>

#include "ui/controls/ControlLayout.h"

namespace ternio {

/// The groups of languages that share their fonts.
enum class TextScript {
    Latin,
    ExtendedLatin,  ///< Latin letters the comic stand-in lacks
    Cyrillic,
    Arabic,
    Hebrew,
    SimplifiedChinese,
    TraditionalChinese,
    Japanese,
    Korean,
};

/// Which fonts a language's texts are drawn in.
[[nodiscard]] TextScript ScriptOf(const QLocale& language);

/// The font for a layout entry in the given language.
[[nodiscard]] QFont MakeFont(const FontStyle& entry, const QLocale& language);

/// The font for a layout entry in the language the game's texts are in; the marks' in the Latin
/// face.
[[nodiscard]] QFont MakeFont(const FontStyle& entry);

}  // namespace ternio
