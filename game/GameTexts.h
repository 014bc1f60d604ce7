// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The texts the game shows: banners and the new-game announcements.
#pragma once

/// Marks a text of the game for translation. The game knows no toolkit and uses the English
/// text; the window shows it translated, in the context "Game", and the translation tools find
/// the texts by this mark.
#define TERNIO_TRANSLATE_NOOP(context, text) text

#include "game/BoardTypes.h"

namespace ternio::texts {

//: The result banner when the person won, on one line across the board in the banner's heavy
//: face, and said by screen readers with the scores. Loud, in capitals where the language has
//: them. The space before "!!!" belongs to this English text alone, not to any language's
//: typography.
inline constexpr const char* kYouWin = TERNIO_TRANSLATE_NOOP("Game", "YOU WIN !!!");
//: The result banner when the computer won, on one line across the board in the banner's heavy
//: face, and said by screen readers. The space before "!!!" belongs to this English text alone.
inline constexpr const char* kYouLose = TERNIO_TRANSLATE_NOOP("Game", "YOU LOSE !!!");
//: The result banner of a full board without a line, on one line across the board in the
//: banner's heavy face, and said by screen readers. The space before "!!!" belongs to this English text alone.
inline constexpr const char* kTie = TERNIO_TRANSLATE_NOOP("Game", "IT'S A TIE !!!");

/// The banner that tells a result.
[[nodiscard]] constexpr const char* BannerFor(GameResult result) {
    switch (result) {
        case GameResult::Tie:
            return kTie;
        case GameResult::ComputerWon:
            return kYouLose;
        case GameResult::PersonWon:
            break;
    }
    return kYouWin;  // any other code counts as the person's win
}

//: Title of the box that says who moves first, at the start of every game.
inline constexpr const char* kNewGameTitle = TERNIO_TRANSLATE_NOOP("Game", "New Game");
//: The text of the box that opens a game, in the computer's words: it moves first.
inline constexpr const char* kComputerFirst =
    TERNIO_TRANSLATE_NOOP("Game", "I will go first this time.");
//: The text of the box that opens a game: the person moves first.
inline constexpr const char* kPersonFirst =
    TERNIO_TRANSLATE_NOOP("Game", "You go first this time.");

}  // namespace ternio::texts
