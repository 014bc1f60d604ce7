#include "ui/CellLabel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/GameWindowLayout.h"

namespace ternio {

CellLabel::CellLabel(QWidget* parent) : QLabel(parent) {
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
    const QColor border(gamelayout::kCellBorder);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, border);
    painter.fillRect(0, h - 1, w, 1, border);
    painter.fillRect(0, 0, 1, h, border);
    painter.fillRect(w - 1, 0, 1, h, border);
}

}  // namespace ternio
