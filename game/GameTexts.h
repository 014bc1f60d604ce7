// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The texts of a game: the banners, the results as a screen reader says them, and the new-game
// announcements.
#pragma once

#include <string_view>

#include "game/BoardTypes.h"

/// Marks a text of the game for translation. The game knows no toolkit and uses the English
/// text; the window shows it translated, in the context "Game", and the translation tools find
/// the texts by this mark.
#define TERNIO_TRANSLATE_NOOP(context, text) text
/// Marks a text that shares its English with another but is translated apart from it, told by
/// the disambiguation.
#define TERNIO_TRANSLATE_NOOP3(context, text, disambiguation) \
    { text, disambiguation }

namespace ternio::texts {

/// An English text and the word that tells its translation from that of the same English
/// elsewhere.
struct AmbiguousText {
    const char* source;
    const char* disambiguation;
};

//: The result banner when the person won, on one line across the board in the banner's heavy
//: face, and said by screen readers with the scores. Loud, in capitals where the language has
//: them. The space before "!!!" belongs to this English text alone, not to any language's
//: typography.
inline constexpr const char* kYouWin = TERNIO_TRANSLATE_NOOP("Game", "YOU WIN !!!");
//: The result banner when the computer won, on one line across the board in the banner's heavy
//: face, and said by screen readers. The space before "!!!" belongs to this English text alone.
inline constexpr const char* kYouLose = TERNIO_TRANSLATE_NOOP("Game", "YOU LOSE !!!");
//: The result banner of a full board without a line, on one line across the board in the
//: banner's heavy face, and said by screen readers. The space before "!!!" belongs to this
//: English text alone.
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

// The results as the window's narrator says them, before the scores. They share the banners'
// English, so that a catalogue that has no spoken form of a result gives the banner's
// translation: the look-up of a text whose disambiguation a catalogue lacks falls back to the
// text without one.

//: The result when the person won, as a screen reader says it before the scores ("Played 1,
//: won 1, …"). The banner's own text, unless its spelling misleads a voice: capitals without
//: accents, say, that a speech synthesiser stresses wrongly. Then the words as they are said.
//: Heard, never shown.
inline constexpr AmbiguousText kYouWinSpoken =
    TERNIO_TRANSLATE_NOOP3("Game", "YOU WIN !!!", "spoken");
//: The result when the computer won, as a screen reader says it before the scores. The
//: banner's own text, unless its spelling misleads a voice (capitals without accents, say).
//: Heard, never shown.
inline constexpr AmbiguousText kYouLoseSpoken =
    TERNIO_TRANSLATE_NOOP3("Game", "YOU LOSE !!!", "spoken");
//: The result of a full board without a line, as a screen reader says it before the scores.
//: The banner's own text, unless its spelling misleads a voice (capitals without accents, say).
//: Heard, never shown.
inline constexpr AmbiguousText kTieSpoken =
    TERNIO_TRANSLATE_NOOP3("Game", "IT'S A TIE !!!", "spoken");

static_assert(std::string_view(kYouWinSpoken.source) == kYouWin &&
                  std::string_view(kYouLoseSpoken.source) == kYouLose &&
                  std::string_view(kTieSpoken.source) == kTie,
              "a result is said in the banner's English");

/// The result as a screen reader says it.
[[nodiscard]] constexpr AmbiguousText SpokenResultFor(GameResult result) {
    switch (result) {
        case GameResult::Tie:
            return kTieSpoken;
        case GameResult::ComputerWon:
            return kYouLoseSpoken;
        case GameResult::PersonWon:
            break;
    }
    return kYouWinSpoken;  // as the banner counts any other code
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
