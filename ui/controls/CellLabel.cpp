// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/controls/CellLabel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace ternio {

CellLabel::CellLabel(QString position, QColor border, QWidget* parent)
    : QLabel(parent), m_position(std::move(position)), m_border(border) {
    // The border is one pixel on every side; the text starts inside it.
    setContentsMargins(1, 1, 1, 1);
    SetMark(QString());
}

void CellLabel::SetMark(const QString& mark) {
    setText(mark);
    //: The content of a free cell, for screen readers: "Top left, empty".
    const QString empty = QCoreApplication::translate("Cells", "empty");
    //: A cell for screen readers: %1 its name, %2 its mark or "empty", "Top left, X".
    setAccessibleName(QCoreApplication::translate("Cells", "%1, %2")
                          .arg(m_position, mark.isEmpty() ? empty : mark));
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
