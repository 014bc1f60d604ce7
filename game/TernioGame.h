// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The turn flow of a game: the person's move, the end of a game, the scoreboard and new games.
#pragma once

#include "game/BoardTypes.h"
#include "game/ComputerPlayer.h"
#include "game/FirstMoverDraw.h"
#include "game/GameControls.h"
#include "game/GameEvents.h"
#include "game/Marks.h"
#include "game/TurnFlow.h"

namespace ternio {

/// Runs the game on the window's controls. It keeps no board of its own: every test reads the
/// cells through GameControls and every move writes one. It owns the scoreboard counters and the
/// game-over flag, which live as long as the window.
///
/// It tells events what happens: each mark placed, each press it refuses, each game's start and
/// its end with the scores.
///
/// The controls, the marks, the draw, the listener and the computer player must outlive this
/// object.
class TernioGame final : public TurnFlow {
  public:
    TernioGame(GameControls& controls, MarkRefs marks, FirstMoverDraw& draw, GameEvents& events);

    /// The opponent needs this object to end games, so it is attached after construction.
    /// Must be called before the first NewGame.
    void SetComputerPlayer(ComputerPlayer& computer) { m_computer = &computer; }

    /// Clears the board and the end-of-game display, draws and announces who moves first, and
    /// lets the computer open when it won the draw. The scoreboard runs on.
    void NewGame();

    /// The person's click on cell Index: refused after the game has ended and on an occupied
    /// cell, which changes nothing but is told to the listener; otherwise the mark is written and
    /// the win test, the full-board test and the computer's reply follow within the same call.
    void lblBox_Click(CellIndex Index);

    /// Play Again: starts the next game.
    void cmdPlayAgain_Click() { NewGame(); }

    /// One tick of the flashing timer: the banner shows for one tick and hides for the next.
    void tmrFlash_Timer();

    /// True when cells a, b and c all hold the same mark.
    [[nodiscard]] bool CheckWin(CellIndex a, CellIndex b, CellIndex c) const;

    void PlaceComputerMark(CellIndex cell) override { PlaceMark(cell, m_marks.computer); }
    bool CheckTie() override;
    /// Ends a running game; a game that has already ended is not ended or counted again.
    void GameOver(GameResult result, LineIndex line) override;

    [[nodiscard]] bool IsGameOver() const override { return blnGameOver; }
    [[nodiscard]] GameCount GamesPlayed() const { return intGamesPlayed; }
    [[nodiscard]] GameCount GamesWon() const { return intGamesWon; }
    [[nodiscard]] GameCount GamesLost() const { return intGamesLost; }
    [[nodiscard]] GameCount GamesTied() const { return intGamesTied; }
    [[nodiscard]] MarkRefs GetMarks() const { return m_marks; }

  private:
    void PlaceMark(CellIndex cell, const std::string& mark);
    void WriteScoreboard();

    GameControls& m_controls;
    MarkRefs m_marks;
    FirstMoverDraw& m_draw;
    GameEvents& m_events;
    ComputerPlayer* m_computer = nullptr;

    GameCount intGamesPlayed = 0;
    GameCount intGamesWon = 0;
    GameCount intGamesLost = 0;
    GameCount intGamesTied = 0;
    bool blnGameOver = false;
};

}  // namespace ternio
