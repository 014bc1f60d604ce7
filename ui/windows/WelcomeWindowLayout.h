// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The welcome window's layout, in twips; the option buttons are placed inside the frame.
#pragma once

#include <array>

#include "ui/controls/ControlLayout.h"

namespace ternio::welcomelayout {

/// The window has no title bar, but window lists, overviews and window switchers show its
/// caption.
//: The welcome window's caption, shown in window lists and window switchers, not in the
//: window itself; room for about 40 characters.
inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("Layout", "Welcome to Ternio");
inline constexpr TwipSize kClientSize{5100, 3690};
inline constexpr QRgb kBackground = kYellow;

inline constexpr LabelLayout kWelcomeLabel{
    .name = "Label1",
    .rect = {120, 180, 4815, 555},
    //: The welcome window's heading: 321 pixels in a
    //: 14.25-point font.
    .text = QT_TRANSLATE_NOOP("Layout", "Welcome to Ternio!"),
    .textColour = kBlue,
    .background = std::nullopt,
    .font = {Face::Comic, 14.25},
    .centred = true};

inline constexpr FrameLayout kFrame{
    .name = "Frame1",
    .rect = {480, 960, 4095, 1095},
    //: Caption of the frame around the choice of mark, on one line in a 9.75-point font and
    //: short of the frame's width, so that the frame's corners show at both ends. The marks X and O stay.
    .title = QT_TRANSLATE_NOOP("Layout", "Select 'X' or 'O' and click OK"),
    .background = kYellow,
    .textColour = kBlue,
    .font = {Face::Comic, 9.75}};

/// optXorO(0) "X", selected at the start, and optXorO(1) "O".
inline constexpr std::array<OptionLayout, 2> kOptions{{
    {.name = "optXorO(0)",
     .rect = {960, 360, 1215, 495},
     .text = "X",
     .background = kYellow,
     .textColour = kBlue,
     .font = {Face::Comic, 12}},
    {.name = "optXorO(1)",
     .rect = {2160, 360, 1215, 495},
     .text = "O",
     .background = kYellow,
     .textColour = kBlue,
     .font = {Face::Comic, 12}},
}};

inline constexpr ButtonLayout kOkButton{.name = "cmdOK",
                                        .rect = {1440, 2520, 2055, 735},
                                        //: The welcome window's button: 137 pixels in a 14.25-point
                                        //: font.
                                        .text = QT_TRANSLATE_NOOP("Layout", "OK"),
                                        .background = qRgb(0, 255, 0),
                                        .font = {Face::Comic, 14.25}};

static_assert(IsWholePixels(kClientSize) && IsWholePixels(kWelcomeLabel.rect) &&
                  IsWholePixels(kFrame.rect) && IsWholePixels(kOptions[0].rect) &&
                  IsWholePixels(kOptions[1].rect) && IsWholePixels(kOkButton.rect),
              "every place and size must be a whole number of pixels");

}  // namespace ternio::welcomelayout
