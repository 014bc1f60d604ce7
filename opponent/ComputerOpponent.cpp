// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "opponent/ComputerOpponent.h"

#include <array>
#include <string>

#include "game/LineTable.h"

namespace ternio {

namespace {

constexpr std::array<CellIndex, 4> kCorners{0, 2, 6, 8};
constexpr std::array<CellIndex, 2> kMiddleRowSides{3, 5};

}  // namespace

ComputerOpponent::ComputerOpponent(GameControls& controls, MarkRefs marks, TurnFlow& turnFlow)
    : m_controls(controls), m_marks(marks), m_turnFlow(turnFlow) {}

bool ComputerOpponent::ComputerMove() {
    if (m_turnFlow.IsGameOver() || !HasFreeCell()) {
        return false;
    }
    for (LineIndex line = 0; line < kLineCount; ++line) {
        const Line& cells = kLineTable[static_cast<std::size_t>(line)];
        if (TryToWin(cells.first, cells.second, cells.third)) {
            m_turnFlow.GameOver(GameResult::ComputerWon, line);
            return true;
        }
    }
    // Only the first threatened line in table order is blocked, even when there are two.
    for (const Line& cells : kLineTable) {
        if (TryToBlock(cells.first, cells.second, cells.third)) {
            m_turnFlow.CheckTie();
            return true;
        }
    }
    // No later rule can complete a line of the computer's: the win scan found none to complete.
    PlayPositionalMove();
    m_turnFlow.CheckTie();
    return true;
}

bool ComputerOpponent::TryToWin(CellIndex a, CellIndex b, CellIndex c) {
    return CompleteLine(a, b, c, m_marks.computer);
}

bool ComputerOpponent::TryToBlock(CellIndex a, CellIndex b, CellIndex c) {
    return CompleteLine(a, b, c, m_marks.player);
}

bool ComputerOpponent::CompleteLine(CellIndex a, CellIndex b, CellIndex c,
                                    const std::string& owner) {
    if (IsFree(a) && Holds(b, owner) && Holds(c, owner)) {
        Play(a);
        return true;
    }
    if (IsFree(b) && Holds(a, owner) && Holds(c, owner)) {
        Play(b);
        return true;
    }
    if (IsFree(c) && Holds(a, owner) && Holds(b, owner)) {
        Play(c);
        return true;
    }
    return false;
}

void ComputerOpponent::PlayPositionalMove() {
    if (IsFree(kCentreCell)) {
        Play(kCentreCell);
        return;
    }
    for (const CellIndex corner : kCorners) {
        if (IsFree(corner)) {
            Play(corner);
            return;
        }
    }
    if (Holds(kCentreCell, m_marks.computer)) {
        for (const CellIndex side : kMiddleRowSides) {
            if (IsFree(side)) {
                Play(side);
                return;
            }
        }
    }
    // ComputerMove has made sure a cell is free.
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (IsFree(cell)) {
            Play(cell);
            return;
        }
    }
}

bool ComputerOpponent::IsFree(CellIndex cell) const {
    return m_controls.CellText(cell).empty();
}

bool ComputerOpponent::HasFreeCell() const {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (IsFree(cell)) {
            return true;
        }
    }
    return false;
}

bool ComputerOpponent::Holds(CellIndex cell, const std::string& mark) const {
    return m_controls.CellText(cell) == mark;
}

void ComputerOpponent::Play(CellIndex cell) {
    m_turnFlow.PlaceComputerMark(cell);
}

}  // namespace ternio
