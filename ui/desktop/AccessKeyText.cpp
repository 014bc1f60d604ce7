// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/AccessKeyText.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ternio {

namespace {

/// The caption as shown, "&&" as "&" and the marking "&" dropped, and where its access key's
/// letter starts in it.
struct ShownCaption {
    QString text;
    std::optional<qsizetype> key;
};

ShownCaption Shown(const QString& text) {
    ShownCaption shown;
    shown.text.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == QLatin1Char('&') && at + 1 < text.size()) {
            ++at;
            if (text[at] != QLatin1Char('&') && !shown.key) {
                shown.key = shown.text.size();
            }
        }
        shown.text.append(text[at]);
    }
    return shown;
}

Qt::LayoutDirection DirectionOf(const QPainter& painter, int flags) {
    if ((flags & Qt::TextForceLeftToRight) != 0) {
        return Qt::LeftToRight;
    }
    if ((flags & Qt::TextForceRightToLeft) != 0) {
        return Qt::RightToLeft;
    }
    return painter.layoutDirection();
}

/// Where the letter at key lies on the shaped line: across, from the line's start (the whole
/// cluster, its marks such as a kasra or an accent included), and how far its ink reaches below
/// the baseline.
struct LetterPlace {
    qreal from = 0;
    qreal to = 0;
    qreal inkBelowBaseline = 0;
};

LetterPlace PlaceOfLetter(const QString& text, qsizetype key, const QFont& font,
                          QPaintDevice* device, Qt::LayoutDirection direction) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(key);
    qsizetype end = graphemes.toNextBoundary();
    if (end < 0) {
        end = text.size();
    }
    QTextLayout layout(text, font, device);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal from = line.cursorToX(static_cast<int>(key));
    const qreal to = line.cursorToX(static_cast<int>(end));
    LetterPlace place{std::min(from, to), std::max(from, to), 0};
    for (const QGlyphRun& run :
         layout.glyphRuns(static_cast<int>(key), static_cast<int>(end - key))) {
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype glyph = 0; glyph < glyphs.size(); ++glyph) {
            const qreal bottom = run.rawFont().boundingRect(glyphs[glyph]).bottom() +
                                 run.positions()[glyph].y() - line.ascent();
            place.inkBelowBaseline = std::max(place.inkBelowBaseline, bottom);
        }
    }
    return place;
}

}  // namespace

void DrawAccessKeyText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    const ShownCaption shown = Shown(text);
    const bool oneLine =
        (flags & Qt::TextSingleLine) != 0 || !shown.text.contains(QLatin1Char('\n'));
    if ((flags & Qt::TextShowMnemonic) == 0 || !shown.key || !oneLine) {
        painter.drawText(rect, flags, text);
        return;
    }
    // The whole caption in one run, with no underline to cut it into pieces.
    QRect drawn;
    painter.drawText(rect, (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic, text, &drawn);
    const LetterPlace letter = PlaceOfLetter(shown.text, *shown.key, painter.font(),
                                             painter.device(), DirectionOf(painter, flags));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal baseline = drawn.top() + metrics.ascent();
    const qreal thickness = std::round(std::max<qreal>(1.0, metrics.lineWidth()));
    // Where the desktops put an access key's underline: at the font's underline position, or
    // lower where the letter's ink reaches below it (the strokes that join Arabic letters
    // dip under the baseline, a descender does), so that it never runs into the letter; never
    // below the font's descent.
    const qreal top = std::min(std::max(std::round(baseline + metrics.underlinePos()),
                                        std::ceil(baseline + letter.inkBelowBaseline) + 1),
                               std::floor(baseline + metrics.descent() - thickness));
    painter.fillRect(QRectF(drawn.left() + letter.from, top, letter.to - letter.from, thickness),
                     painter.pen().brush());
}

}  // namespace ternio
