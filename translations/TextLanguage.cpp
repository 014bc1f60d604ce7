// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "translations/TextLanguage.h"

namespace ternio {

namespace {

QLocale& Current() {
    static QLocale language(QLocale::English);
    return language;
}

}  // namespace

QLocale TextLanguage() {
    return Current();
}

void SetTextLanguage(const QLocale& language) {
    Current() = language;
}

}  // namespace ternio
