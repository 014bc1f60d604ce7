// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/controls/OptionButton.h"

#include <QPainter>
#include <QStyle>

#include "ui/controls/ControlOutline.h"

namespace ternio {

namespace {

const QColor kMarkGround(255, 255, 255);
const QColor kMarkDot(0, 0, 0);
constexpr int kMarkDiameter = 14;
constexpr int kDotDiameter = 6;
constexpr int kTextGap = 6;

}  // namespace

void OptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setRenderHint(QPainter::Antialiasing);

    // Mirrored where the button reads right to left: the mark on the right, the caption
    // ending beside it.
    const QRect markBox =
        QStyle::visualRect(layoutDirection(), rect(),
                           QRect(0, (height() - kMarkDiameter) / 2, kMarkDiameter, kMarkDiameter));
    const QRectF mark = QRectF(markBox).adjusted(1.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(kControlOutline, 1));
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
    const QRect textArea = QStyle::visualRect(layoutDirection(), rect(),
                                              QRect(textLeft, 0, width() - textLeft, height()));
    QRect drawn;
    painter.drawText(textArea,
                     static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)) |
                         Qt::AlignVCenter | Qt::TextSingleLine,
                     text(), &drawn);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(drawn.adjusted(-2, 0, 1, 0));
    }
}

}  // namespace ternio
