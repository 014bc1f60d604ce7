// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The languages the game speaks and what each needs besides its words: its script and
// direction, the families its faces are drawn in, the Debian packages of those fonts, and the
// digits of its numbers. The rows are translations/languages.table's, read by the build.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <span>

namespace ternio {

enum class FontWeight { Regular, Bold, Black };

/// How the keys are named: as Qt's catalogue translates them, or with the Latin names the
/// keyboards print (Alt, Ctrl) where the catalogue's differ from the key caps.
enum class KeyNames { qt, latin };

/// A face's family, as the font database names it, and its weight.
struct FaceFamily {
    const char* family;
    FontWeight weight;
    /// Where the family has no Latin letters, the family of the Latin words set into its
    /// texts (the name, the marks, OK); null where the family has its own.
    const char* latin = nullptr;
};

struct Language {
    const char* code;    ///< the translation's name: "de", "pt_BR"
    const char* name;    ///< in English
    const char* script;  ///< the font database's name of its writing system: "Latin", "Arabic"
    FaceFamily windows;  ///< the windows' texts and the buttons
    FaceFamily banner;
    FaceFamily scoreboard;
    FaceFamily marks;
    const char* packages;    ///< the Debian packages of its fonts, space separated
    const char16_t* digits;  ///< zero to nine
    Qt::LayoutDirection direction;
    KeyNames keyNames;
    bool qtBoxButtons;  ///< Qt's own catalogue translates OK, Yes and No

    [[nodiscard]] QLocale Locale() const { return QLocale(QString::fromLatin1(code)); }
    /// The number written in the language's digits.
    [[nodiscard]] QString Number(qlonglong number) const;
    /// The text with every Western digit in it written in the language's digits.
    [[nodiscard]] QString WithDigits(const QString& text) const;
};

/// Every language, English first.
[[nodiscard]] std::span<const Language> Languages();

/// The built-in English.
[[nodiscard]] const Language& English();

/// The row of the translation named code ("pt_BR"); English where there is none.
[[nodiscard]] const Language& LanguageNamed(const QString& code);

/// The row of the language a locale is in, as the translation's locale names it; English
/// where there is none.
[[nodiscard]] const Language& LanguageOf(const QLocale& locale);

}  // namespace ternio
