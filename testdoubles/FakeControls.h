// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// An in-memory stand-in for the game window's controls: nine strings and a few flags.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/GameControls.h"
#include "game/LineTable.h"

namespace ternio::testdoubles {

class FakeControls final : public GameControls {
  public:
    struct ShownBox {
        MessageBoxRequest request;
        std::array<std::string, kCellCount> cellsWhenShown;
    };

    std::string CellText(CellIndex cell) const override { return cells.at(Slot(cell)); }
    void SetCellText(CellIndex cell, std::string_view text) override {
        cells.at(Slot(cell)) = text;
        ++cellWrites;
    }
    void SetLabelText(LabelId label, std::string_view text) override { labelTexts[label] = text; }
    void SetLabelVisible(LabelId label, bool visible) override { labelVisible[label] = visible; }
    bool IsLabelVisible(LabelId label) const override {
        const auto found = labelVisible.find(label);
        return found != labelVisible.end() && found->second;
    }
    void SetWinLineVisible(LineIndex line, bool visible) override {
        winLines.at(static_cast<std::size_t>(line)) = visible;
    }
    void SetButtonEnabled(ButtonId, bool enabled) override { playAgainEnabled = enabled; }
    void SetTimerEnabled(TimerId, bool enabled) override { flashTimerEnabled = enabled; }
    MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request) override {
        shownBoxes.push_back({request, cells});
        if (whileBoxShown) {
            // Once: what happens meanwhile may open boxes of its own.
            const std::function<void()> meanwhile = std::move(whileBoxShown);
            whileBoxShown = nullptr;
            meanwhile();
        }
        return request.buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok
                                                        : MessageBoxAnswer::Yes;
    }

    std::string LabelText(LabelId label) const {
        const auto found = labelTexts.find(label);
        return found == labelTexts.end() ? std::string() : found->second;
    }
    int VisibleWinLineCount() const {
        return static_cast<int>(std::count(winLines.begin(), winLines.end(), true));
    }

    std::array<std::string, kCellCount> cells{};
    std::map<LabelId, std::string> labelTexts{{LabelId::GamesPlayed, "0"},
                                              {LabelId::GamesWon, "0"},
                                              {LabelId::GamesLost, "0"},
                                              {LabelId::GamesTied, "0"}};
    std::map<LabelId, bool> labelVisible{};
    std::array<bool, kLineCount> winLines{};
    bool playAgainEnabled = true;
    bool flashTimerEnabled = false;
    std::vector<ShownBox> shownBoxes;
    /// Runs while the next box is open, as input that reaches the game under a box would.
    std::function<void()> whileBoxShown;
    int cellWrites = 0;

  private:
    static std::size_t Slot(CellIndex cell) { return static_cast<std::size_t>(cell); }
};

}  // namespace ternio::testdoubles
