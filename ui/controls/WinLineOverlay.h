// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The eight win lines, drawn over the board; at most one is shown, at the end of a game.
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>
#include <array>

#include "game/LineTable.h"

namespace ternio {

/// Covers its parent's client area and lets every mouse event through to the cells below.
class WinLineOverlay final : public QWidget {
    Q_OBJECT

  public:
    struct Pen {
        QColor colour;
        int widthPixels;
    };
    /// lines holds the ends of each line of the line table, in its order, in the parent's
    /// logical pixels.
    WinLineOverlay(const std::array<QLineF, kLineCount>& lines, Pen pen, QWidget* parent);

    void SetLineVisible(int line, bool visible);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QLineF, kLineCount> m_lines;
    Pen m_pen;
    std::array<bool, kLineCount> m_visible{};
};

}  // namespace ternio
