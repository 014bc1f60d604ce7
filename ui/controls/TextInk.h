// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// How far a text's ink reaches beyond its line: above the font's ascent some marks do (the
// Arabic hamza and madda, the Hebrew lamed, accents on capitals), and a line that starts at a
// control's top edge would lose them there; before the advance's start or past its end others
// do (the tonos of a Greek capital lies left of the letter), and a text set at a control's
// side edge would lose them there.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace ternio {

/// The pixels of the text's ink above the font's ascent; 0 where it stays below.
[[nodiscard]] inline int InkAboveAscent(const QFontMetrics& metrics, const QString& text) {
    return text.isEmpty() ? 0
                          : std::max(0, -metrics.tightBoundingRect(text).top() - metrics.ascent());
}

/// The pixels of the text's ink left of where its advance starts; 0 where it stays right of it.
[[nodiscard]] inline int InkLeftOfAdvance(const QFontMetrics& metrics, const QString& text) {
    return text.isEmpty() ? 0 : std::max(0, -metrics.tightBoundingRect(text).left());
}

/// The pixels of the text's ink right of where its advance ends; 0 where it stays left of it.
[[nodiscard]] inline int InkRightOfAdvance(const QFontMetrics& metrics, const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const QRect ink = metrics.tightBoundingRect(text);
    return std::max(0, ink.left() + ink.width() - metrics.horizontalAdvance(text));
}

}  // namespace ternio
