// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A cell of the board: a label that reports clicks, draws a thin border and tells assistive
// technology where it is and what it holds.
#pragma once

#include <QLabel>

namespace ternio {

class CellLabel final : public QLabel {
    Q_OBJECT

  public:
    /// position names the cell for screen readers, for example "Top left".
    CellLabel(QString position, QWidget* parent);

    /// Shows the mark ("" for a free cell) and keeps the accessible name in step with it.
    void SetMark(const QString& mark);

    /// The click a mouse or an assistive technology's press action makes.
    void Activate() { emit clicked(); }

    /// Lets screen readers reach the cells as buttons that can be pressed.
    static void InstallAccessibility();

  signals:
    /// A press and release of the left button on the cell.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_position;
    bool m_pressed = false;
};

/// "Top left", "Top", "Top right", "Left", "Centre", ... for cells 0 to 8.
[[nodiscard]] QString CellPositionName(int cell);

}  // namespace ternio
