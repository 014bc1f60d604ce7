// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game's texts, and Qt's own (Yes, No, OK), in the person's language.
#pragma once

class QLocale;
class QString;

namespace ternio {

/// Installs the game's translation, built into the program, and Qt's, from the system, for the
/// first of the person's languages that has one (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Where
/// none has, every text stays English. Needs the application object.
void LoadTranslations();

/// The built-in translation the locale reaches, such as "ternio_de" for de_AT: the file of its
/// language and region, else of its language, else of a language it also speaks. Empty where
/// the game speaks English.
[[nodiscard]] QString BuiltInTranslation(const QLocale& locale);

/// A text of the given context in the person's language, read straight from the built-in
/// translation: for the moment before there is an application object.
[[nodiscard]] QString TranslateEarly(const char* context, const char* text);

}  // namespace ternio
