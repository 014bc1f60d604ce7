// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "translations/Languages.h"

namespace ternio {

namespace {

const Language kLanguages[] = {
#include "LanguageRows.inc"
};

}  // namespace

QString Language::Number(qlonglong number) const {
    return WithDigits(QString::number(number));
}

QString Language::WithDigits(const QString& text) const {
    QString written = text;
    for (QChar& character : written) {
        if (character >= QLatin1Char('0') && character <= QLatin1Char('9')) {
            character = QChar(digits[character.unicode() - u'0']);
        }
    }
    return written;
}

std::span<const Language> Languages() {
    return kLanguages;
}

const Language& English() {
    return kLanguages[0];
}

const Language& LanguageNamed(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) {
            return language;
        }
    }
    return English();
}

const Language& LanguageOf(const QLocale& locale) {
    // By name, as the windows ask for every control: "pt_BR" is its own row, "pt_PT" and
    // "nb_NO" are their language's.
    const QString name = locale.name();
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    for (const Language& row : kLanguages) {
        if (name == QLatin1String(row.code)) {
            return row;
        }
    }
    for (const Language& row : kLanguages) {
        if (language == QLatin1String(row.code)) {
            return row;
        }
    }
    return English();
}

}  // namespace ternio
