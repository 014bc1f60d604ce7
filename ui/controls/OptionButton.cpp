// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/controls/OptionButton.h"

#include <QPainter>

namespace ternio {

namespace {

const QColor kMarkGround(255, 255, 255);
const QColor kMarkRing(64, 64, 64);
const QColor kMarkDot(0, 0, 0);
constexpr int kMarkDiameter = 14;
constexpr int kDotDiameter = 6;
constexpr int kTextGap = 6;

}  // namespace

void OptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF mark(1.5, (height() - kMarkDiameter) / 2.0 + 0.5, kMarkDiameter - 1,
                      kMarkDiameter - 1);
    painter.setPen(QPen(kMarkRing, 1));
    painter.setBrush(kMarkGround);
    painter.drawEllipse(mark);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kMarkDot);
        painter.drawEllipse(mark.center(), kDotDiameter / 2.0, kDotDiameter / 2.0);
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int textLeft = kMarkDiameter + kTextGap;
    const QRect textArea(textLeft, 0, width() - textLeft, height());
    QRect drawn;
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text(),
                     &drawn);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(drawn.adjusted(-2, 0, 1, 0));
    }
}

}  // namespace ternio
