// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/CellLabel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <utility>

#include "game/BoardTypes.h"
#include "ui/GameWindowLayout.h"

namespace ternio {

namespace {

// A cell is a button to assistive technology: its name says where it is and what it holds,
// and its press action plays there, as a click does.
class CellAccessible final : public QAccessibleWidget {
  public:
    explicit CellAccessible(CellLabel* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            static_cast<CellLabel*>(widget())->Activate();
        }
    }
};

QAccessibleInterface* CellAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CellLabel::staticMetaObject.className())) {
        return new CellAccessible(static_cast<CellLabel*>(object));
    }
    return nullptr;
}

}  // namespace

QString CellPositionName(int cell) {
    // The cells' names for screen readers, row by row from the top left.
    static const std::array<const char*, kCellCount> kNames{
        //: A cell's name for screen readers: the top row's left cell.
        QT_TRANSLATE_NOOP("Cells", "Top left"),
        //: A cell's name for screen readers: the top row's middle cell.
        QT_TRANSLATE_NOOP("Cells", "Top"),
        //: A cell's name for screen readers: the top row's right cell.
        QT_TRANSLATE_NOOP("Cells", "Top right"),
        //: A cell's name for screen readers: the middle row's left cell.
        QT_TRANSLATE_NOOP("Cells", "Left"),
        //: A cell's name for screen readers: the middle cell of the board.
        QT_TRANSLATE_NOOP("Cells", "Centre"),
        //: A cell's name for screen readers: the middle row's right cell.
        QT_TRANSLATE_NOOP("Cells", "Right"),
        //: A cell's name for screen readers: the bottom row's left cell.
        QT_TRANSLATE_NOOP("Cells", "Bottom left"),
        //: A cell's name for screen readers: the bottom row's middle cell.
        QT_TRANSLATE_NOOP("Cells", "Bottom"),
        //: A cell's name for screen readers: the bottom row's right cell.
        QT_TRANSLATE_NOOP("Cells", "Bottom right")};
    return QCoreApplication::translate("Cells", kNames.at(static_cast<std::size_t>(cell)));
}

void CellLabel::InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CellAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

CellLabel::CellLabel(QString position, QWidget* parent)
    : QLabel(parent), m_position(std::move(position)) {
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
    const QColor border(gamelayout::kCellBorder);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, border);
    painter.fillRect(0, h - 1, w, 1, border);
    painter.fillRect(0, 0, 1, h, border);
    painter.fillRect(w - 1, 0, 1, h, border);
}

}  // namespace ternio
