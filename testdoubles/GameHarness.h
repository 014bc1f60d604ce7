// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The headless game: the real rules and the real computer player, wired together on fake
// controls, for the tests and the benchmarks.
#pragma once

#include <string>

#include "game/Marks.h"
#include "game/TernioGame.h"
#include "game/TurnFlow.h"
#include "opponent/ComputerOpponent.h"
#include "testdoubles/FakeControls.h"
#include "testdoubles/FixedDraw.h"
#include "testdoubles/RecordedEvents.h"

namespace ternio::testdoubles {

/// Passes the computer player's calls on to the game and counts the ends of games.
class TurnFlowSpy final : public TurnFlow {
  public:
    explicit TurnFlowSpy(TurnFlow& target) : m_target(target) {}
    void PlaceComputerMark(CellIndex cell) override { m_target.PlaceComputerMark(cell); }
    void GameOver(GameResult result, LineIndex line) override {
        ++gameOverCalls;
        m_target.GameOver(result, line);
    }
    bool CheckTie() override {
        ++checkTieCalls;
        return m_target.CheckTie();
    }
    bool IsGameOver() const override { return m_target.IsGameOver(); }
    int gameOverCalls = 0;
    int checkTieCalls = 0;

  private:
    TurnFlow& m_target;
};

struct GameHarness {
    explicit GameHarness(const std::string& playerMark = kMarkX, float firstDraw = kPersonOpens)
        : marks(MarksForPlayer(playerMark)),
          draw(firstDraw),
          game(controls, RefsTo(marks), this->draw, events),
          spy(game),
          opponent(controls, RefsTo(marks), spy) {
        game.SetComputerPlayer(opponent);
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Lays out a board from a picture of nine letters for cells 0 to 8: C the computer's mark,
    /// P the person's, '.' a free cell. Blanks are ignored, so "PPC PC. ..." reads as three rows.
    void SetBoard(const std::string& picture);
    /// The board as such a picture, without blanks.
    std::string Board() const;

    Marks marks;
    FakeControls controls;
    FixedDraw draw;
    RecordedEvents events;
    TernioGame game;
    TurnFlowSpy spy;
    ComputerOpponent opponent;
};

}  // namespace ternio::testdoubles
