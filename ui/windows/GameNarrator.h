// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What a screen reader hears of the game window: each move, each press that played nothing and
// why, and each result with the scores.
#pragma once

#include <QKeySequence>
#include <QStringList>
#include <functional>

#include "game/GameEvents.h"
#include "translations/Languages.h"

class QWidget;

namespace ternio {

class Announcer;

/// Listens to the game's events and tells them through its announcer, a notification in the
/// window that takes no room. What one input causes is noted as it happens and spoken as one
/// message once the input has been handled, and only once the window is on screen: until then
/// nobody can hear it.
class GameNarrator final : public GameEvents {
  public:
    /// The announcer is made a child of the window, under its other controls. The language
    /// gives the digits and the key names; playAgainKey the key that presses Play Again.
    GameNarrator(QWidget& window, const Language& language,
                 std::function<QKeySequence()> playAgainKey);

    /// The window is on screen. The first time, the keys that play the cells are told, before
    /// whatever happened while it was still hidden.
    void WindowShown();
    /// Speaks what the input just handled caused, if the window is on screen.
    void Speak();

    void GameStarted(Opener opener) override;
    void MarkPlaced(CellIndex cell, std::string_view mark) override;
    void MoveRefused(CellIndex cell, RefusedMove reason) override;
    void GameEnded(GameResult result, LineIndex line, const Scores& scores) override;

  private:
    /// The cell's place on the screen, which its spoken name says.
    [[nodiscard]] int PlaceOf(CellIndex cell) const;
    [[nodiscard]] QString Number(GameCount count) const;

    QWidget& m_window;
    const Language& m_language;
    std::function<QKeySequence()> m_playAgainKey;
    Announcer* m_announcer;
    QStringList m_notes;
    bool m_shownBefore = false;
};

}  // namespace ternio
