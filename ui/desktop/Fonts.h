// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Fonts of the layout, in the families the table of languages gives each language's faces,
// after the layout's own where they cover its script.
#pragma once

#include <QFont>

#include "translations/Languages.h"
#include "ui/desktop/FontStyle.h"

namespace ternio {

/// The font for a layout entry in the given language; the marks' in the marks' face.
///
/// Where none of the face's families is installed, the text is drawn in an installed family
/// that covers the language's script, and the program says once on the terminal which
/// packages hold the missing fonts.
[[nodiscard]] QFont MakeFont(const FontStyle& entry, const Language& language);

/// The font of the message boxes: the desktop's, where it draws the language; otherwise the
/// language's plain face at the desktop's size. A desktop font without the language's letters
/// leaves each text to whatever font claims the language, which may be a typewriter face that
/// does not join Urdu's letters.
[[nodiscard]] QFont BoxFont(const QFont& desktop, const Language& language);

}  // namespace ternio
