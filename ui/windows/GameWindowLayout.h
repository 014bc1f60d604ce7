// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game window's layout: every control's place, size, text, colours and font, in twips.
#pragma once

#include <array>
#include <cstddef>

#include "game/BoardTypes.h"
#include "game/GameControls.h"
#include "game/LineTable.h"
#include "ui/controls/ControlLayout.h"

namespace ternio::gamelayout {

inline constexpr const char* kTitle = "Ternio";
inline constexpr TwipSize kClientSize{8250, 6495};
inline constexpr QRgb kBackground = qRgb(0, 0, 192);
inline constexpr int kFlashIntervalMs = 500;

inline constexpr LabelLayout kTitleLabel{.name = "Label1",
                                         .rect = {60, 180, 8175, 495},
                                         .text = "Ternio",
                                         .textColour = kYellow,
                                         .background = std::nullopt,
                                         .font = {Face::Comic, 18},
                                         .centred = true};

/// The cells, row by row from the top left; 45 twips of background separate neighbours.
inline constexpr std::array<TwipPoint, kCellCount> kCellOrigins{{
    {540, 900},
    {2940, 900},
    {5340, 900},
    {540, 2400},
    {2940, 2400},
    {5340, 2400},
    {540, 3900},
    {2940, 3900},
    {5340, 3900},
}};
inline constexpr TwipSize kCellSize{2355, 1455};
inline constexpr QRgb kCellBackground = qRgb(192, 0, 0);
inline constexpr QRgb kCellBorder = kBlack;
inline constexpr FontStyle kCellFont{Face::Comic, 48, false, true};

constexpr LabelLayout CellLayout(std::size_t index) {
    const TwipPoint origin = kCellOrigins.at(index);
    return {.name = "lblBox",
            .rect = {origin.x, origin.y, kCellSize.width, kCellSize.height},
            .text = "",
            .textColour = kYellow,
            .background = kCellBackground,
            .font = kCellFont,
            .centred = true};
}

inline constexpr LabelLayout kBanner{.name = "lblWins",
                                     .rect = {60, 2700, 8055, 855},
                                     .text = "",
                                     .textColour = kBlack,
                                     .background = std::nullopt,
                                     .font = {Face::HeavySans, 27.75, true},
                                     .centred = true};

inline constexpr FontStyle kScoreFont{Face::WindowDefault, 8.25};

/// A scoreboard label: yellow text on the window's ground, in the window's default font.
constexpr LabelLayout ScoreLabel(const char* name, TwipRect rect, const char* text) {
    return {.name = name,
            .rect = rect,
            .text = text,
            .textColour = kYellow,
            .background = std::nullopt,
            .font = kScoreFont};
}

/// One entry of the scoreboard: a caption and, right after it, the value label that shows one
/// of the counters.
struct ScoreRow {
    LabelId value;  ///< the label the rules write the counter to
    LabelLayout caption;
    LabelLayout number;
};

//: Scoreboard caption before the number of games played: 77 pixels in an 8.25-point font.
inline constexpr const char* kPlayedCaption = QT_TRANSLATE_NOOP("Layout", "Games Played:");
//: Scoreboard caption before the number of games won: 77 pixels in an 8.25-point font.
inline constexpr const char* kWonCaption = QT_TRANSLATE_NOOP("Layout", "Games Won:");
//: Scoreboard caption before the number of games lost: 65 pixels in an 8.25-point font.
inline constexpr const char* kLostCaption = QT_TRANSLATE_NOOP("Layout", "Games Lost:");
//: Scoreboard caption before the number of games that ended in a tie: 65 pixels in an
//: 8.25-point font.
inline constexpr const char* kTiedCaption = QT_TRANSLATE_NOOP("Layout", "Games Tied:");

inline constexpr std::array<ScoreRow, 4> kScoreboard{{
    {.value = LabelId::GamesPlayed,
     .caption = ScoreLabel("Label2", {600, 5640, 1155, 255}, kPlayedCaption),
     .number = ScoreLabel("lblGamesPlayed", {1800, 5640, 555, 255}, "0")},
    {.value = LabelId::GamesWon,
     .caption = ScoreLabel("Label3", {600, 5940, 1155, 255}, kWonCaption),
     .number = ScoreLabel("lblGamesWon", {1800, 5940, 555, 255}, "0")},
    {.value = LabelId::GamesLost,
     .caption = ScoreLabel("Label4", {2400, 5640, 975, 255}, kLostCaption),
     .number = ScoreLabel("lblGamesLost", {3420, 5640, 555, 255}, "0")},
    {.value = LabelId::GamesTied,
     .caption = ScoreLabel("Label5", {2400, 5940, 975, 255}, kTiedCaption),
     .number = ScoreLabel("lblGamesTied", {3420, 5940, 555, 255}, "0")},
}};

/// The rows follow the order of the scoreboard's labels, right after the banner's.
constexpr bool ScoreboardFollowsLabelOrder() {
    for (std::size_t row = 0; row < kScoreboard.size(); ++row) {
        if (static_cast<std::size_t>(kScoreboard.at(row).value) != row + 1) {
            return false;
        }
    }
    return kScoreboard.size() + 1 == kLabelCount;
}
static_assert(ScoreboardFollowsLabelOrder(), "one scoreboard row per value label, in its order");

inline constexpr ButtonLayout kPlayAgainButton{.name = "cmdPlayAgain",
                                               .rect = {4080, 5640, 1755, 555},
                                               //: Button that starts the next game: 117 pixels
                                               //: in a 12-point font; "&" marks the access key,
                                               //: which must differ from Quit's.
                                               .text = QT_TRANSLATE_NOOP("Layout", "&Play Again"),
                                               .background = kYellow,
                                               .font = {Face::Comic, 12}};
inline constexpr ButtonLayout kQuitButton{.name = "cmdQuit",
                                          .rect = {5940, 5640, 1755, 555},
                                          //: Button that ends the game after a question:
                                          //: 117 pixels in a 12-point font; "&" marks the
                                          //: access key.
                                          .text = QT_TRANSLATE_NOOP("Layout", "&Quit"),
                                          .background = kYellow,
                                          .font = {Face::Comic, 12}};

struct LineLayout {
    TwipPoint from;
    TwipPoint to;
};

/// The win lines, one per row of the line table and in its order.
inline constexpr std::array<LineLayout, kLineCount> kWinLines{{
    {{7800, 1680}, {420, 1680}},  // cells 0 1 2
    {{7740, 5400}, {480, 840}},   // cells 0 4 8
    {{1680, 780}, {1680, 5520}},  // cells 0 3 6
    {{4140, 5520}, {4140, 780}},  // cells 1 4 7
    {{6540, 720}, {6540, 5520}},  // cells 2 5 8
    {{7860, 840}, {420, 5400}},   // cells 2 4 6
    {{7800, 3120}, {360, 3120}},  // cells 3 4 5
    {{7860, 4620}, {420, 4620}},  // cells 6 7 8
}};
inline constexpr QRgb kWinLineColour = kYellow;
inline constexpr int kWinLineWidthPixels = 2;

constexpr bool LayoutIsWholePixels() {
    bool whole = IsWholePixels(kClientSize) && IsWholePixels(kTitleLabel.rect) &&
                 IsWholePixels(kCellSize) && IsWholePixels(kBanner.rect) &&
                 IsWholePixels(kPlayAgainButton.rect) && IsWholePixels(kQuitButton.rect);
    for (const TwipPoint origin : kCellOrigins) {
        whole = whole && IsWholePixels(origin);
    }
    for (const ScoreRow& row : kScoreboard) {
        whole = whole && IsWholePixels(row.caption.rect) && IsWholePixels(row.number.rect);
    }
    for (const LineLayout& line : kWinLines) {
        whole = whole && IsWholePixels(line.from) && IsWholePixels(line.to);
    }
    return whole;
}
static_assert(LayoutIsWholePixels(), "every place and size must be a whole number of pixels");

}  // namespace ternio::gamelayout
