// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/AccessKeyText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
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

/// Where the letter at key lies across the shaped line, from its start: the whole cluster, its
/// marks (a kasra, an accent) included.
std::pair<qreal, qreal> LetterSpan(const QString& text, qsizetype key, const QFont& font,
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
    return {std::min(from, to), std::max(from, to)};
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
    const auto [from, to] = LetterSpan(shown.text, *shown.key, painter.font(), painter.device(),
                                       DirectionOf(painter, flags));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal baseline = drawn.top() + metrics.ascent();
    const qreal thickness = std::max<qreal>(1.0, metrics.lineWidth());
    // As the toolkit places an underline: its position below the baseline, a line thick.
    const QRectF bar(drawn.left() + from, std::round(baseline + metrics.underlinePos()), to - from,
                     std::round(thickness));
    painter.fillRect(bar, painter.pen().brush());
}

}  // namespace ternio
