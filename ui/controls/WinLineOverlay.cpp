// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/controls/WinLineOverlay.h"

#include <QPainter>

namespace ternio {

WinLineOverlay::WinLineOverlay(const std::array<QLineF, kLineCount>& lines, Pen pen,
                               QWidget* parent)
    : QWidget(parent), m_lines(lines), m_pen(pen) {
    setObjectName(QStringLiteral("linWin"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
}

void WinLineOverlay::SetLineVisible(int line, bool visible) {
    auto& shown = m_visible.at(static_cast<std::size_t>(line));
    if (shown != visible) {
        shown = visible;
        update();
    }
}

void WinLineOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painted as vectors, so the lines stay sharp at any device pixel ratio; the horizontal and
    // vertical ones sit on whole pixels and need no smoothing, the diagonals do.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_pen.colour, m_pen.widthPixels, Qt::SolidLine, Qt::FlatCap));
    for (std::size_t line = 0; line < m_visible.size(); ++line) {
        if (m_visible[line]) {
            painter.drawLine(m_lines.at(line));
        }
    }
}

}  // namespace ternio
