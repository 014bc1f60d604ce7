// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/WinLineOverlay.h"

#include <QPainter>

#include "ui/GameWindowLayout.h"

namespace ternio {

WinLineOverlay::WinLineOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("linWin"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect(QPoint(0, 0), ToPixels(gamelayout::kClientSize)));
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
    painter.setPen(QPen(QColor(gamelayout::kWinLineColour), gamelayout::kWinLineWidthPixels,
                        Qt::SolidLine, Qt::FlatCap));
    for (std::size_t line = 0; line < m_visible.size(); ++line) {
        if (m_visible[line]) {
            const gamelayout::LineLayout& entry = gamelayout::kWinLines.at(line);
            painter.drawLine(ToPixels(entry.from), ToPixels(entry.to));
        }
    }
}

}  // namespace ternio
