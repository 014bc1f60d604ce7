// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The computer player: a fixed list of rules, tried in order, with no search and no chance.
#pragma once

#include <string>

#include "game/BoardTypes.h"
#include "game/ComputerPlayer.h"
#include "game/GameControls.h"
#include "game/Marks.h"
#include "game/TurnFlow.h"

namespace ternio {

/// Plays on the same controls as the turn flow and ends games through it. The rules, in order:
/// complete an own line, block one of the person's lines, take the centre, take a corner, take a
/// side of the middle row (only when holding the centre), take the first free cell. It makes no
/// move in a game that has ended or on a full board.
///
/// The controls, the marks and the game end must outlive this object.
class ComputerOpponent final : public ComputerPlayer {
  public:
    ComputerOpponent(GameControls& controls, MarkRefs marks, TurnFlow& turnFlow);

    bool ComputerMove() override;

    /// Completes the line a-b-c when it holds two of the computer's marks and one free cell.
    /// The arguments are a row of the line table in its order; true when a mark was written.
    bool TryToWin(CellIndex a, CellIndex b, CellIndex c);

    /// Fills the free cell of a-b-c when the other two hold the person's marks.
    bool TryToBlock(CellIndex a, CellIndex b, CellIndex c);

  private:
    /// Writes the computer's mark into the free one of three cells whose other two hold owner.
    bool CompleteLine(CellIndex a, CellIndex b, CellIndex c, const std::string& owner);
    bool IsFree(CellIndex cell) const;
    bool HasFreeCell() const;
    bool Holds(CellIndex cell, const std::string& mark) const;
    void Play(CellIndex cell);
    /// The positional rules: centre, corners, middle-row sides, first free cell.
    void PlayPositionalMove();

    GameControls& m_controls;
    MarkRefs m_marks;
    TurnFlow& m_turnFlow;
};

}  // namespace ternio
