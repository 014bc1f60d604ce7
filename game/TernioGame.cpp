// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "game/TernioGame.h"

#include <cassert>
#include <cmath>
#include <string>

#include "game/GameTexts.h"
#include "game/LineTable.h"

namespace ternio {

TernioGame::TernioGame(GameControls& controls, MarkRefs marks, FirstMoverDraw& draw,
                       GameEvents& events)
    : m_controls(controls), m_marks(marks), m_draw(draw), m_events(events) {}

void TernioGame::NewGame() {
    assert(m_computer != nullptr);
    blnGameOver = false;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        m_controls.SetCellText(cell, "");
    }
    for (LineIndex line = 0; line < kLineCount; ++line) {
        m_controls.SetWinLineVisible(line, false);
    }
    m_controls.SetTimerEnabled(TimerId::Flash, false);
    m_controls.SetLabelVisible(LabelId::Wins, false);
    m_controls.SetButtonEnabled(ButtonId::PlayAgain, false);

    m_draw.Reseed();
    const float draw = m_draw.NextUniform();
    // Computed in double: in single precision r * 2 + 1 can round up to 3 for r just below 1.
    const auto first = static_cast<int>(std::floor(static_cast<double>(draw) * 2.0 + 1.0));
    m_events.GameStarted(first == 1 ? Opener::Computer : Opener::Person);
    if (first == 1) {
        m_controls.ShowMessageBox({texts::kComputerFirst, texts::kNewGameTitle,
                                   MessageBoxButtons::Ok, MessageBoxIcon::None});
        m_computer->ComputerMove();
    } else {
        m_controls.ShowMessageBox({texts::kPersonFirst, texts::kNewGameTitle, MessageBoxButtons::Ok,
                                   MessageBoxIcon::None});
    }
}

void TernioGame::lblBox_Click(CellIndex Index) {
    assert(Index >= 0 && Index < kCellCount);
    if (blnGameOver) {
        m_events.MoveRefused(Index, RefusedMove::GameIsOver);
        return;
    }
    if (!m_controls.CellText(Index).empty()) {
        m_events.MoveRefused(Index, RefusedMove::CellTaken);
        return;
    }
    PlaceMark(Index, m_marks.player);

    // The computer's own lines end the game the moment they are made, so a complete line
    // found here can only be the person's.
    for (LineIndex line = 0; line < kLineCount; ++line) {
        const Line& cells = kLineTable[static_cast<std::size_t>(line)];
        if (CheckWin(cells.first, cells.second, cells.third)) {
            GameOver(GameResult::PersonWon, line);
            return;
        }
    }
    if (CheckTie()) {
        return;
    }
    assert(m_computer != nullptr);
    m_computer->ComputerMove();
}

void TernioGame::tmrFlash_Timer() {
    m_controls.SetLabelVisible(LabelId::Wins, !m_controls.IsLabelVisible(LabelId::Wins));
}

bool TernioGame::CheckWin(CellIndex a, CellIndex b, CellIndex c) const {
    const std::string first = m_controls.CellText(a);
    if (first.empty()) {
        return false;
    }
    return first == m_controls.CellText(b) && first == m_controls.CellText(c);
}

bool TernioGame::CheckTie() {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (m_controls.CellText(cell).empty()) {
            return false;
        }
    }
    GameOver(GameResult::Tie, 0);
    return true;
}

void TernioGame::GameOver(GameResult result, LineIndex line) {
    if (blnGameOver) {
        return;
    }
    if (result == GameResult::Tie) {
        ++intGamesTied;
    } else {
        m_controls.SetWinLineVisible(line, true);
        if (result == GameResult::ComputerWon) {
            ++intGamesLost;
        } else {
            ++intGamesWon;
        }
    }
    m_controls.SetLabelText(LabelId::Wins, texts::BannerFor(result));
    m_controls.SetLabelVisible(LabelId::Wins, true);
    m_controls.SetTimerEnabled(TimerId::Flash, true);
    m_controls.SetButtonEnabled(ButtonId::PlayAgain, true);
    ++intGamesPlayed;
    WriteScoreboard();
    blnGameOver = true;
    m_events.GameEnded(result, line, {intGamesPlayed, intGamesWon, intGamesLost, intGamesTied});
}

void TernioGame::PlaceMark(CellIndex cell, const std::string& mark) {
    m_controls.SetCellText(cell, mark);
    m_events.MarkPlaced(cell, mark);
}

void TernioGame::WriteScoreboard() {
    m_controls.SetLabelText(LabelId::GamesPlayed, std::to_string(intGamesPlayed));
    m_controls.SetLabelText(LabelId::GamesWon, std::to_string(intGamesWon));
    m_controls.SetLabelText(LabelId::GamesLost, std::to_string(intGamesLost));
    m_controls.SetLabelText(LabelId::GamesTied, std::to_string(intGamesTied));
}

}  // namespace ternio
