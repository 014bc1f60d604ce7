// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// How far a text's ink reaches beyond its line: above its top some marks do (the
// Arabic hamza and madda, the Hebrew lamed, accents on capitals), and a line that starts at a
// control's top edge would lose them there; before the advance's start or past its end others
// do (the tonos of a Greek capital lies left of the letter), and a text set at a control's
// side edge would lose them there.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>

namespace ternio {

/// How far, in whole pixels, a text's ink reaches beyond its line (0 where it stays within):
/// above the line's top, left of its start, right of its advance's end.
struct InkBeyondLine {
    int above = 0;
    int left = 0;
    int right = 0;
};

/// The text on one line in the font, as the toolkit draws it. The font's metrics measure its
/// ink closely, pixel by pixel, but see a family named after the first one (a script's, after
/// its Latin partner) by the first one's measure; the laid-out line's glyphs, each in its own
/// family, show how far such a family's marks rise.
[[nodiscard]] inline InkBeyondLine InkBeyondLineOf(const QFont& font, const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(font);
    const QRect tight = metrics.tightBoundingRect(text);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qreal glyphsTop = 0;  // from the line's top
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype at = 0; at < glyphs.size(); ++at) {
            glyphsTop = std::min(glyphsTop,
                                 run.rawFont().boundingRect(glyphs[at]).top() + positions[at].y());
        }
    }
    return {std::max({0, -tight.top() - metrics.ascent(), qRound(-glyphsTop)}),
            std::max(0, -tight.left()),
            std::max(0, tight.left() + tight.width() - metrics.horizontalAdvance(text))};
}

}  // namespace ternio
