// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// How far a text's ink rises above its font's ascent: some marks do (the Arabic hamza and
// madda, the Hebrew lamed, accents on capitals), and a line that starts at a control's top edge
// would lose them there.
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

}  // namespace ternio
