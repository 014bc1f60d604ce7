// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The few operations the rules and the computer player need of the game window's controls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/BoardTypes.h"
#include "game/MessageBoxRequest.h"

namespace ternio {

/// The labels the rules write: the result banner, then the scoreboard's values in its order.
enum class LabelId { Wins, GamesPlayed, GamesWon, GamesLost, GamesTied };
inline constexpr std::size_t kLabelCount = static_cast<std::size_t>(LabelId::GamesTied) + 1;

enum class ButtonId { PlayAgain };
enum class TimerId { Flash };

/// The window's controls are the game state: the nine cell texts are the board, and there is no
/// other copy of it. The real window implements this with its widgets; tests implement it with a
/// handful of strings and flags.
class GameControls {
  public:
    virtual ~GameControls() = default;

    /// The text of a cell: "" for a free cell, otherwise a mark.
    [[nodiscard]] virtual std::string CellText(CellIndex cell) const = 0;
    virtual void SetCellText(CellIndex cell, std::string_view text) = 0;

    virtual void SetLabelText(LabelId label, std::string_view text) = 0;
    virtual void SetLabelVisible(LabelId label, bool visible) = 0;
    [[nodiscard]] virtual bool IsLabelVisible(LabelId label) const = 0;

    virtual void SetWinLineVisible(LineIndex line, bool visible) = 0;
    virtual void SetButtonEnabled(ButtonId button, bool enabled) = 0;
    virtual void SetTimerEnabled(TimerId timer, bool enabled) = 0;

    /// Shows a modal box and returns once the person has closed it.
    virtual MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request) = 0;

  protected:
    GameControls() = default;
    GameControls(const GameControls&) = default;
    GameControls& operator=(const GameControls&) = default;
};

}  // namespace ternio
