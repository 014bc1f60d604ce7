// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A cell of the board: a label that reports clicks, draws a thin border and tells assistive
// technology where it is and what it holds.
#pragma once

#include <QColor>
#include <QLabel>

namespace ternio {

class CellLabel final : public QLabel {
    Q_OBJECT

  public:
    /// position names the cell for screen readers, for example "Top left"; border is the
    /// colour of its one-pixel frame.
    CellLabel(QString position, QColor border, QWidget* parent);

    /// Shows the mark ("" for a free cell) and keeps the accessible name in step with it.
    void SetMark(const QString& mark);

    /// The click a mouse or an assistive technology's press action makes.
    void Activate() { emit clicked(); }

  signals:
    /// A press and release of the left button on the cell.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_position;
    QColor m_border;
    bool m_pressed = false;
};

}  // namespace ternio
