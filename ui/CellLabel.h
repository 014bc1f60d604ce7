// A cell of the board: a label that reports clicks and draws a thin border.
#pragma once

#include <QLabel>

namespace ternio {

class CellLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit CellLabel(QWidget* parent = nullptr);

  signals:
    /// A press and release of the left button on the cell.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_pressed = false;
};

}  // namespace ternio
