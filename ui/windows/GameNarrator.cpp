// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/GameNarrator.h"

#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <utility>

#include "game/GameTexts.h"
#include "ui/access/Announcer.h"
#include "ui/windows/CellNames.h"
#include "ui/windows/KeyNames.h"
#include "ui/windows/ScreenPlaces.h"

namespace ternio {

// The sentences keep the translation context of the game window, which said them first.

GameNarrator::GameNarrator(QWidget& window, const Language& language,
                           std::function<QKeySequence()> playAgainKey)
    : m_window(window),
      m_language(language),
      m_playAgainKey(std::move(playAgainKey)),
      m_announcer(new Announcer(&window)) {
    // It takes no room: it is heard, not seen, and a screen reader's review of the window
    // passes over it.
    m_announcer->setGeometry(0, 0, 0, 0);
    m_announcer->lower();
}

void GameNarrator::WindowShown() {
    if (m_shownBefore) {
        return;
    }
    m_shownBefore = true;
    // The first game started before the window appeared; its opening move is told now.
    //: Said when the game window appears, for players who cannot see the board: the digit
    //: keys play the cells in reading order. Heard, never shown.
    m_notes.prepend(QCoreApplication::translate(
        "ternio::frmTernio", "Press 1 to 9 to play a cell, row by row from the top left."));
    Speak();
}

void GameNarrator::Speak() {
    if (!m_window.isVisible()) {
        return;
    }
    if (!m_notes.isEmpty()) {
        m_announcer->Announce(m_notes.join(QLatin1Char(' ')));
        m_notes.clear();
    }
}

void GameNarrator::GameStarted(Opener /*opener*/) {
    // The box that opens the game says who moves first; the last game's result is over.
    m_announcer->Withdraw();
}

void GameNarrator::MarkPlaced(CellIndex cell, std::string_view mark) {
    m_notes.append(MoveSentence(
        PlaceOf(cell), QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size()))));
}

void GameNarrator::MoveRefused(CellIndex cell, RefusedMove reason) {
    // The press changed nothing; a screen reader's user hears why.
    switch (reason) {
        case RefusedMove::GameIsOver:
            //: Said when a key is pressed on the board of a finished game; %1 is the key that
            //: presses Play Again, such as "Alt+P". Heard, never shown.
            m_notes.append(QCoreApplication::translate("ternio::frmTernio",
                                                       "The game is over. Press %1 to play again.")
                               .arg(KeyName(m_playAgainKey(), m_language)));
            return;
        case RefusedMove::CellTaken:
            m_notes.append(TakenSentence(PlaceOf(cell)));
            return;
    }
}

void GameNarrator::GameEnded(GameResult result, LineIndex /*line*/, const Scores& scores) {
    // Told once, with the scores, after the move that ended the game; the flashing banner
    // shows it but never says it again.
    //: Said after the result of a game: the four scores.
    const QString summary =
        QCoreApplication::translate("ternio::frmTernio", "Played %1, won %2, lost %3, tied %4.")
            .arg(Number(scores.played), Number(scores.won), Number(scores.lost),
                 Number(scores.tied));
    // In the result's spoken form; a catalogue without one gives the banner's translation.
    const texts::AmbiguousText said = texts::SpokenResultFor(result);
    m_notes.append(QCoreApplication::translate("Game", said.source, said.disambiguation) +
                   QLatin1Char(' ') + summary);
}

int GameNarrator::PlaceOf(CellIndex cell) const {
    return PlaceOnScreen(cell, m_window.isRightToLeft());
}

// As the scoreboard writes it: a plain decimal number in the language's digits.
QString GameNarrator::Number(GameCount count) const {
    return m_language.WithDigits(QString::fromStdString(std::to_string(count)));
}

}  // namespace ternio
