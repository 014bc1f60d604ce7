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
    for (const Language& language : kLanguages) {
        const QLocale own = language.Locale();
        if (own.language() == locale.language() && own.territory() == locale.territory()) {
            return language;
        }
    }
    for (const Language& language : kLanguages) {
        if (language.Locale().language() == locale.language()) {
            return language;
        }
    }
    return English();
}

}  // namespace ternio
