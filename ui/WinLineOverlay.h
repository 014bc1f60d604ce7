// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The eight win lines, drawn over the board; at most one is shown, at the end of a game.
#pragma once

#include <QWidget>
#include <array>

#include "game/LineTable.h"

namespace ternio {

/// Covers the window's client area and lets every mouse event through to the cells below.
class WinLineOverlay final : public QWidget {
    Q_OBJECT

  public:
    explicit WinLineOverlay(QWidget* parent);

    void SetLineVisible(int line, bool visible);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<bool, kLineCount> m_visible{};
};

}  // namespace ternio
