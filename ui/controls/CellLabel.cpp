// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/controls/CellLabel.h"

#include <QMouseEvent>
#include <QPainter>

namespace ternio {

CellLabel::CellLabel(QColor border, QWidget* parent) : QLabel(parent), m_border(border) {
    // The border is one pixel on every side; the text starts inside it.
    setContentsMargins(1, 1, 1, 1);
}

void CellLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

void CellLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, m_border);
    painter.fillRect(0, h - 1, w, 1, m_border);
    painter.fillRect(0, 0, 1, h, m_border);
    painter.fillRect(w - 1, 0, 1, h, m_border);
}

}  // namespace ternio
