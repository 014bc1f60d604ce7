// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/CellNames.h"

#include <QCoreApplication>
#include <array>

#include "game/BoardTypes.h"

namespace ternio {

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

}  // namespace ternio
