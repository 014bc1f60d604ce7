// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game's texts, and Qt's own (Yes, No, OK), in the person's language.
#pragma once

class QString;

namespace ternio {

/// Installs the game's translation, built into the program, and Qt's, from the system, for the
/// first of the person's languages that has one (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Where
/// none has, every text stays English. Needs the application object.
void LoadTranslations();

/// A text of the given context in the person's language, read straight from the built-in
/// translation: for the moment before there is an application object.
[[nodiscard]] QString TranslateEarly(const char* context, const char* text);

}  // namespace ternio
