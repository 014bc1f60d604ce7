// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/ScaleFactors.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "translations/Translations.h"

namespace ternio {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool IsValidScreenEntry(std::string_view entry) {
    if (Trimmed(entry).empty()) {
        return true;
    }
    const auto equals = entry.find('=');
    return IsScaleFactor(equals == std::string_view::npos ? entry : entry.substr(equals + 1));
}

void Drop(const char* variable, bool (*valid)(std::string_view)) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0' || valid(value)) {
        return;
    }
    //: A warning on the terminal at start, one line: %1 a variable of the environment that
    //: sets the size of the windows, %2 its value, which is not one or more positive numbers.
    const QString warning =
        TranslateEarly("Startup", QT_TRANSLATE_NOOP("Startup",
                                                    "ternio: ignoring %1=\"%2\": scale factors "
                                                    "are positive numbers; the game starts at "
                                                    "scale 1"))
            .arg(QString::fromLatin1(variable), QString::fromLocal8Bit(value));
    std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    std::fflush(stderr);
    unsetenv(variable);
}

}  // namespace

bool IsScaleFactor(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) {
        return false;
    }
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(factor) &&
           factor > 0;
}

bool IsScreenScaleFactorList(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(';', start), text.size());
        if (!IsValidScreenEntry(text.substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

void DropInvalidScaleFactors() {
    Drop("QT_SCALE_FACTOR", IsScaleFactor);
    Drop("QT_SCREEN_SCALE_FACTORS", IsScreenScaleFactorList);
}

}  // namespace ternio
