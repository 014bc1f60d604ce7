// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A listener that writes down each game event as a short line, for tests to compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GameEvents.h"

namespace ternio::testdoubles {

/// Lines such as "started by computer", "X at 4", "refused 4: taken", "ended: person won,
/// line 1", "ended: tie"; and, for each ended game, the scores it carried.
class RecordedEvents final : public GameEvents {
  public:
    void GameStarted(Opener opener) override {
        log.push_back(opener == Opener::Computer ? "started by computer" : "started by person");
    }
    void MarkPlaced(CellIndex cell, std::string_view mark) override {
        log.push_back(std::string(mark) + " at " + std::to_string(cell));
    }
    void MoveRefused(CellIndex cell, RefusedMove reason) override {
        log.push_back("refused " + std::to_string(cell) +
                      (reason == RefusedMove::CellTaken ? ": taken" : ": game over"));
    }
    void GameEnded(GameResult result, LineIndex line, const Scores& scores) override {
        scoresAtEnd.push_back(std::to_string(scores.played) + ' ' + std::to_string(scores.won) +
                              ' ' + std::to_string(scores.lost) + ' ' +
                              std::to_string(scores.tied));
        switch (result) {
            case GameResult::Tie:
                log.emplace_back("ended: tie");
                return;
            case GameResult::ComputerWon:
                log.push_back("ended: computer won, line " + std::to_string(line));
                return;
            case GameResult::PersonWon:
                log.push_back("ended: person won, line " + std::to_string(line));
                return;
        }
    }

    std::vector<std::string> log;
    /// "played won lost tied" for each ended game, in order.
    std::vector<std::string> scoresAtEnd;
};

}  // namespace ternio::testdoubles
