// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/ScaleFactors.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/DesktopDpi.h"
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

bool FitsTheScreen(double factor) {
    return std::isfinite(factor) && factor >= kSmallestScaleFactor && factor <= kLargestScaleFactor;
}

bool IsValidScreenEntry(std::string_view entry) {
    if (Trimmed(entry).empty()) {
        return true;
    }
    const auto equals = entry.find('=');
    return IsScaleFactor(equals == std::string_view::npos ? entry : entry.substr(equals + 1));
}

void Warn(const char* source, const char* value) {
    //: A warning on the terminal at start, one line: %1 a variable of the environment or the
    //: desktop's setting (Xft.dpi) that sets the size of the windows, %2 its value; %3 and %4
    //: the smallest and the largest scale factor, %5 and %6 the same as dots per inch.
    const QString warning =
        TranslateEarly("Startup",
                       QT_TRANSLATE_NOOP("Startup",
                                         "ternio: ignoring %1=\"%2\": the windows fit on a screen "
                                         "at scale factors from %3 to %4 only (a desktop DPI "
                                         "from %5 to %6)"))
            .arg(QString::fromLatin1(source), QString::fromLocal8Bit(value),
                 QString::number(kSmallestScaleFactor), QString::number(kLargestScaleFactor),
                 QString::number(kSmallestScaleFactor * kBaseDpi),
                 QString::number(kLargestScaleFactor * kBaseDpi));
    std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    std::fflush(stderr);
}

void Drop(const char* variable, bool (*valid)(std::string_view)) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0' || valid(value)) {
        return;
    }
    Warn(variable, value);
    unsetenv(variable);
}

bool RunsOnX() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform != nullptr && std::string_view(platform).substr(0, 3) == "xcb";
}

// The toolkit takes a positive QT_FONT_DPI in place of the desktop's.
bool FontDpiChosen() {
    return qEnvironmentVariableIntValue("QT_FONT_DPI") > 0;
}

}  // namespace

bool IsScaleFactor(std::string_view text) {
    text = Trimmed(text);
    // The toolkit reads "+2" as 2; from_chars takes no sign but the minus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return false;
    }
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    return error == std::errc() && end == text.data() + text.size() && FitsTheScreen(factor);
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

bool IsDesktopDpi(std::string_view text) {
    // Read as the toolkit's X11 platform reads it: a whole number, else a number rounded to
    // one; anything else, and a DPI that is not positive, it passes over.
    const QByteArray value(text.data(), static_cast<qsizetype>(text.size()));
    bool whole = false;
    double dpi = value.toInt(&whole);
    if (!whole) {
        bool number = false;
        dpi = value.toDouble(&number);
        if (!number || std::isnan(dpi)) {
            return true;
        }
        // Beyond an int the toolkit's rounding has no defined result: such a DPI is never fine.
        if (dpi >= static_cast<double>(INT_MAX) || dpi <= static_cast<double>(INT_MIN)) {
            return false;
        }
        dpi = static_cast<double>(qRound(dpi));
    }
    return dpi <= 0 || FitsTheScreen(dpi / kBaseDpi);
}

void DropInvalidScaleFactors() {
    Drop("QT_SCALE_FACTOR", IsScaleFactor);
    Drop("QT_SCREEN_SCALE_FACTORS", IsScreenScaleFactorList);
    if (!RunsOnX() || FontDpiChosen()) {
        return;
    }
    if (const std::optional<std::string> dpi = ReadXftDpi(); dpi && !IsDesktopDpi(*dpi)) {
        Warn("Xft.dpi", dpi->c_str());
        setenv("QT_FONT_DPI", QByteArray::number(kBaseDpi).constData(), 1);
    }
}

}  // namespace ternio
