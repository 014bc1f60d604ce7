// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/controls/FrameBox.h"

#include <QPainter>
#include <QStyle>

#include "ui/controls/TextInk.h"

namespace ternio {

namespace {

constexpr int kCaptionInset = 8;
constexpr int kCaptionPadding = 2;
const QColor kEtchDark(128, 128, 128);
const QColor kEtchLight(255, 255, 255);

}  // namespace

int FrameBox::CaptionTop() const {
    return InkBeyondLineOf(font(), title()).above;
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The line runs through the middle of the caption.
    const int captionTop = CaptionTop();
    const int lineY = captionTop + metrics.height() / 2;
    const QRect frame(0, lineY, width() - 2, height() - lineY - 2);
    painter.setPen(kEtchDark);
    painter.drawRect(frame);
    painter.setPen(kEtchLight);
    painter.drawRect(frame.translated(1, 1));

    const QString caption = title();
    if (!caption.isEmpty()) {
        // The caption sits at the start of the line: at its right end where the frame reads
        // right to left.
        const QRect captionRect = QStyle::visualRect(
            layoutDirection(), rect(),
            QRect(kCaptionInset, captionTop,
                  metrics.horizontalAdvance(caption) + 2 * kCaptionPadding, metrics.height()));
        painter.fillRect(captionRect, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        // Unclipped: the marks above the line (a hamza, Vietnamese's stacked accents) rise
        // out of the rectangle into the rows CaptionTop keeps above it, and the toolkit clips a
        // text to its rectangle wherever the laid-out line is taller than the font's height (by
        // a pixel, or by more where a script's family is taller than the Latin partner named
        // first). Set at the rectangle's top, not centred down it, so that such a line does not
        // rise above those rows and out of the frame's top edge.
        painter.drawText(captionRect,
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                         caption);
    }
}

}  // namespace ternio
