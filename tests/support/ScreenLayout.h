// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Where the windows' controls lie in logical pixels, read from the layout tables, for tests
// that click, look at or measure the real windows.
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>
#include <optional>

#include "game/LineTable.h"
#include "ui/controls/Twips.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/WelcomeWindowLayout.h"
#include "ui/windows/WindowTitles.h"

namespace ternio::testing {

/// The welcome window's client size.
inline QSize WelcomeSize() {
    return ToPixels(welcomelayout::kClientSize);
}
/// The game window's client size.
inline QSize GameSize() {
    return ToPixels(gamelayout::kClientSize);
}

/// A cell, in the game window's client coordinates.
inline QRect CellRect(int cell) {
    const TwipPoint origin = gamelayout::kCellOrigins.at(static_cast<std::size_t>(cell));
    return ToPixels(
        TwipRect{origin.x, origin.y, gamelayout::kCellSize.width, gamelayout::kCellSize.height});
}
inline QPoint CellCentre(int cell) {
    return CellRect(cell).center();
}

inline QRect PlayAgainRect() {
    return ToPixels(gamelayout::kPlayAgainButton.rect);
}
inline QRect QuitRect() {
    return ToPixels(gamelayout::kQuitButton.rect);
}
inline QRect BannerRect() {
    return ToPixels(gamelayout::kBanner.rect);
}

/// The win line through the three cells, from end to end, in client coordinates.
inline std::optional<QLine> WinLine(Line cells) {
    for (std::size_t line = 0; line < kLineTable.size(); ++line) {
        const Line& row = kLineTable.at(line);
        if (row.first == cells.first && row.second == cells.second && row.third == cells.third) {
            const gamelayout::LineLayout& drawn = gamelayout::kWinLines.at(line);
            return QLine(ToPixels(drawn.from), ToPixels(drawn.to));
        }
    }
    return std::nullopt;
}

/// The welcome window's OK button, in its client coordinates.
inline QRect OkRect() {
    return ToPixels(welcomelayout::kOkButton.rect);
}
/// An option button ("X" is 0, "O" is 1), in the welcome window's client coordinates: the
/// layout places it within its frame.
inline QRect OptionRect(int option) {
    return ToPixels(welcomelayout::kOptions.at(static_cast<std::size_t>(option)).rect)
        .translated(ToPixels(welcomelayout::kFrame.rect).topLeft());
}

/// A window's title as shown in English.
inline QString Title(const titles::WindowTitle& title) {
    return QString::fromUtf8(title.text);
}

}  // namespace ternio::testing
