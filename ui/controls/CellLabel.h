// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A cell of the board: a label that reports clicks and draws a thin border.
#pragma once

#include <QColor>
#include <QLabel>

namespace ternio {

class CellLabel final : public QLabel {
    Q_OBJECT

  public:
    /// border is the colour of its one-pixel frame.
    CellLabel(QColor border, QWidget* parent);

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
    QColor m_border;
    bool m_pressed = false;
};

}  // namespace ternio
