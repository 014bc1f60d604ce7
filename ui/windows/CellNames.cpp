// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/CellNames.h"

#include <QCoreApplication>
#include <array>

#include "game/BoardTypes.h"
#include "game/Marks.h"

namespace ternio {

namespace {

// The places on the screen row by row from the top left, each with its mark.
const std::array<const char*, kCellCount> kNamesWithMark{
    //: A cell as a screen reader names it, the top row's left cell, holding a mark: %1 is X or O.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Top left, %1"),
    //: A cell as a screen reader names it, the top row's middle cell, holding a mark: %1 is X or O.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Top, %1"),
    //: A cell as a screen reader names it, the top row's right cell, holding a mark: %1 is X or O.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Top right, %1"),
    //: A cell as a screen reader names it, the middle row's left cell, holding a mark: %1 is X or
    //: O. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Left, %1"),
    //: A cell as a screen reader names it, the middle cell of the board, holding a mark: %1 is X or
    //: O. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Centre, %1"),
    //: A cell as a screen reader names it, the middle row's right cell, holding a mark: %1 is X or
    //: O. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Right, %1"),
    //: A cell as a screen reader names it, the bottom row's left cell, holding a mark: %1 is X or
    //: O. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom left, %1"),
    //: A cell as a screen reader names it, the bottom row's middle cell, holding a mark: %1 is X or
    //: O. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom, %1"),
    //: A cell as a screen reader names it, the bottom row's right cell, holding a mark: %1 is X or
    //: O. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom right, %1")};

// The same cells while they are free.
const std::array<const char*, kCellCount> kNamesWhenFree{
    //: A cell as a screen reader names it, the top row's left cell, while it is free. Heard, never
    //: shown.
    QT_TRANSLATE_NOOP("Cells", "Top left, empty"),
    //: A cell as a screen reader names it, the top row's middle cell, while it is free. Heard,
    //: never shown.
    QT_TRANSLATE_NOOP("Cells", "Top, empty"),
    //: A cell as a screen reader names it, the top row's right cell, while it is free. Heard, never
    //: shown.
    QT_TRANSLATE_NOOP("Cells", "Top right, empty"),
    //: A cell as a screen reader names it, the middle row's left cell, while it is free. Heard,
    //: never shown.
    QT_TRANSLATE_NOOP("Cells", "Left, empty"),
    //: A cell as a screen reader names it, the middle cell of the board, while it is free. Heard,
    //: never shown.
    QT_TRANSLATE_NOOP("Cells", "Centre, empty"),
    //: A cell as a screen reader names it, the middle row's right cell, while it is free. Heard,
    //: never shown.
    QT_TRANSLATE_NOOP("Cells", "Right, empty"),
    //: A cell as a screen reader names it, the bottom row's left cell, while it is free. Heard,
    //: never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom left, empty"),
    //: A cell as a screen reader names it, the bottom row's middle cell, while it is free. Heard,
    //: never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom, empty"),
    //: A cell as a screen reader names it, the bottom row's right cell, while it is free. Heard,
    //: never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom right, empty")};

// A mark played in each cell.
const std::array<const char*, kCellCount> kMoves{
    //: A move as a screen reader says it: %1 (X or O) has been played in the top row's left cell.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 top left."),
    //: A move as a screen reader says it: %1 (X or O) has been played in the top row's middle cell.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 top."),
    //: A move as a screen reader says it: %1 (X or O) has been played in the top row's right cell.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 top right."),
    //: A move as a screen reader says it: %1 (X or O) has been played in the middle row's left
    //: cell. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 left."),
    //: A move as a screen reader says it: %1 (X or O) has been played in the middle cell of the
    //: board. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 centre."),
    //: A move as a screen reader says it: %1 (X or O) has been played in the middle row's right
    //: cell. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 right."),
    //: A move as a screen reader says it: %1 (X or O) has been played in the bottom row's left
    //: cell. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 bottom left."),
    //: A move as a screen reader says it: %1 (X or O) has been played in the bottom row's middle
    //: cell. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 bottom."),
    //: A move as a screen reader says it: %1 (X or O) has been played in the bottom row's right
    //: cell. Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "%1 bottom right.")};

// Why a move into each cell did nothing.
const std::array<const char*, kCellCount> kTaken{
    //: Said when a key or a click chooses the top row's left cell, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Top left is taken."),
    //: Said when a key or a click chooses the top row's middle cell, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Top is taken."),
    //: Said when a key or a click chooses the top row's right cell, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Top right is taken."),
    //: Said when a key or a click chooses the middle row's left cell, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Left is taken."),
    //: Said when a key or a click chooses the middle cell of the board, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Centre is taken."),
    //: Said when a key or a click chooses the middle row's right cell, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Right is taken."),
    //: Said when a key or a click chooses the bottom row's left cell, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom left is taken."),
    //: Said when a key or a click chooses the bottom row's middle cell, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom is taken."),
    //: Said when a key or a click chooses the bottom row's right cell, which already holds a mark.
    //: Heard, never shown.
    QT_TRANSLATE_NOOP("Cells", "Bottom right is taken.")};

QString Translated(const std::array<const char*, kCellCount>& texts, int place) {
    return QCoreApplication::translate("Cells", texts.at(static_cast<std::size_t>(place)));
}

}  // namespace

QString SpokenMark(const QString& mark) {
    if (mark == QLatin1String(kMarkX)) {
        //: The mark X as a screen reader says it in a sentence: in a cell's name ("Top left, %1"),
        //: in a move ("%1 top left.") and in the welcome's choice ("%1 is selected."). The
        //: screen shows X whatever this says. Write what your language's voice should say:
        //: the letter, where the voice reads it as the letter, or the mark's name (a Russian
        //: "крестик"). Listen to the sentences: espeak-ng -v <language> "…" says them,
        //: espeak-ng -v <language> -x "…" prints what it says. Heard, never shown.
        return QCoreApplication::translate("Cells", "X");
    }
    if (mark == QLatin1String(kMarkO)) {
        //: The mark O as a screen reader says it in a sentence, as for X above: the screen shows
        //: O whatever this says. A voice may read a sentence-initial "O" as a word (the
        //: Portuguese article is heard "u"); write what it reads as the letter or the mark's
        //: name (a Russian "нолик"). Heard, never shown.
        return QCoreApplication::translate("Cells", "O");
    }
    return mark;
}

QString CellName(int place, const QString& mark) {
    return mark.isEmpty() ? Translated(kNamesWhenFree, place)
                          : Translated(kNamesWithMark, place).arg(SpokenMark(mark));
}

QString MoveSentence(int place, const QString& mark) {
    return Translated(kMoves, place).arg(SpokenMark(mark));
}

QString TakenSentence(int place) {
    return Translated(kTaken, place);
}

}  // namespace ternio
