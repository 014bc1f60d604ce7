// The game window's layout: every control's place, size, text, colours and font, in twips.
#pragma once

#include <array>

#include "ui/ControlLayout.h"

namespace ternio::gamelayout {

inline constexpr const char* kTitle = "Ternio";
// WinLineOverlay covers exactly this area, so the ends of the win lines must stay inside it or
// they are cut off.
inline constexpr TwipSize kClientSize{8250, 6495};
inline constexpr QRgb kBackground = qRgb(0, 0, 192);
inline constexpr int kFlashIntervalMs = 500;

inline constexpr LabelLayout kTitleLabel{"Label1",     {60, 180, 8175, 495}, "Ternio", kYellow,
                                         std::nullopt, {Face::Comic, 18},    true};

/// The cells, row by row from the top left; 45 twips of background separate neighbours.
inline constexpr std::array<TwipPoint, 9> kCellOrigins{{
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
// Tied to kCellOrigins: 540 + 2355 + 45 = 2940 across and 900 + 1455 + 45 = 2400 down. A new size
// needs new origins.
inline constexpr TwipSize kCellSize{2355, 1455};
inline constexpr QRgb kCellBackground = qRgb(192, 0, 0);
inline constexpr QRgb kCellBorder = kBlack;
inline constexpr FontStyle kCellFont{Face::Comic, 48};

// The cells differ only in their origin. They share one object name too, so a lookup by name
// cannot tell them apart. An index above 8 makes at() throw, or stops the build in a constant
// expression.
constexpr LabelLayout CellLayout(std::size_t index) {
    const TwipPoint origin = kCellOrigins.at(index);
    return {"lblBox",
            {origin.x, origin.y, kCellSize.width, kCellSize.height},
            "",
            kYellow,
            kCellBackground,
            kCellFont,
            true};
}

// Lies over the middle row of cells and shares its centre line: 2700 + 855 / 2 = 3127.5 = 2400 +
// 1455 / 2.
inline constexpr LabelLayout kBanner{"lblWins",    {60, 2700, 8055, 855},          "",  kBlack,
                                     std::nullopt, {Face::HeavySans, 27.75, true}, true};

/// Captions and values of the scoreboard, each value right after its caption.
inline constexpr FontStyle kScoreFont{Face::WindowDefault, 8.25};
// Captions have the even indices and values the odd ones: lblGamesLost is entry 5, after its
// caption at 4.
inline constexpr std::array<LabelLayout, 8> kScoreLabels{{
    {"Label2", {600, 5640, 1155, 255}, "Games Played:", kYellow, std::nullopt, kScoreFont},
    {"lblGamesPlayed", {1800, 5640, 555, 255}, "0", kYellow, std::nullopt, kScoreFont},
    {"Label3", {600, 5940, 1155, 255}, "Games Won:", kYellow, std::nullopt, kScoreFont},
    {"lblGamesWon", {1800, 5940, 555, 255}, "0", kYellow, std::nullopt, kScoreFont},
    {"Label4", {2400, 5640, 975, 255}, "Games Lost:", kYellow, std::nullopt, kScoreFont},
    {"lblGamesLost", {3420, 5640, 555, 255}, "0", kYellow, std::nullopt, kScoreFont},
    {"Label5", {2400, 5940, 975, 255}, "Games Tied:", kYellow, std::nullopt, kScoreFont},
    {"lblGamesTied", {3420, 5940, 555, 255}, "0", kYellow, std::nullopt, kScoreFont},
}};

// The ampersand makes Alt+P press the button. Its bottom edge, 5640 + 555 = 6195, is also that of
// the lower score row, 5940 + 255.
inline constexpr ButtonLayout kPlayAgainButton{
    "cmdPlayAgain", {4080, 5640, 1755, 555}, "&Play Again", kYellow, {Face::Comic, 12}};
// Ends flush with the right column of cells: 5940 + 1755 = 7695 = 5340 + 2355.
inline constexpr ButtonLayout kQuitButton{
    "cmdQuit", {5940, 5640, 1755, 555}, "&Quit", kYellow, {Face::Comic, 12}};

// Both ends are measured from the client area's top left corner, where WinLineOverlay has its own
// origin.
struct LineLayout {
    TwipPoint from;
    TwipPoint to;
};

/// The win lines, one per row of the line table and in its order.
inline constexpr std::array<LineLayout, 8> kWinLines{{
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
// Already in pixels, unlike the places above: WinLineOverlay gives it to the pen without ToPixels.
inline constexpr int kWinLineWidthPixels = 2;

// Checking the cell size and the origins separately covers every cell, as CellLayout only combines
// them. Entries added to the arrays looped over here are checked as well; a new control with its
// own constant needs its own term.
constexpr bool LayoutIsWholePixels() {
    bool whole = IsWholePixels(kClientSize) && IsWholePixels(kTitleLabel.rect) &&
                 IsWholePixels(kCellSize) && IsWholePixels(kBanner.rect) &&
                 IsWholePixels(kPlayAgainButton.rect) && IsWholePixels(kQuitButton.rect);
    for (const TwipPoint origin : kCellOrigins) {
        whole = whole && IsWholePixels(origin);
    }
    for (const LabelLayout& label : kScoreLabels) {
        whole = whole && IsWholePixels(label.rect);
    }
    for (const LineLayout& line : kWinLines) {
        whole = whole && IsWholePixels(line.from) && IsWholePixels(line.to);
    }
    return whole;
}
static_assert(LayoutIsWholePixels(), "every place and size must be a whole number of pixels");

}  // namespace ternio::gamelayout
