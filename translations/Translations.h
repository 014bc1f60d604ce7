// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game's texts, and Qt's own (Yes, No, OK), in the person's language.
#pragma once

#include <QStringList>

#include "translations/Languages.h"

class QLocale;
class QString;

namespace ternio {

/// The language the game speaks to a person who reads these languages, best first, as
/// QLocale::uiLanguages gives them: the first the game has a translation for, or English
/// where an English entry (any region) comes first or none has one.
[[nodiscard]] const Language& ChooseLanguage(const QStringList& preferences);

/// Installs the game's translation, built into the program, and Qt's, from the system, for the
/// language chosen from the person's (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), and returns
/// it. What a previous call installed goes. Needs the application object.
const Language& LoadTranslations();

/// The same for the given list of languages, best first.
const Language& LoadTranslations(const QStringList& preferences);

/// The built-in translation the locale reaches, such as "ternio_de" for de_AT: the file of its
/// language and region, else of its language, else of a language it also speaks. Empty where
/// the game speaks English.
[[nodiscard]] QString BuiltInTranslation(const QLocale& locale);

/// A text of the given context in the person's language, read straight from the built-in
/// translation: for the moment before there is an application object.
[[nodiscard]] QString TranslateEarly(const char* context, const char* text);

}  // namespace ternio
