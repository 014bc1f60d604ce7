// The welcome window's layout, in twips; the option buttons are placed inside the frame.
#pragma once

#include <array>

#include "ui/ControlLayout.h"

namespace ternio::welcomelayout {

/// The caption is never shown: the window has no title bar.
inline constexpr const char* kCaption = "Form2";
inline constexpr TwipSize kClientSize{5100, 3690};
inline constexpr QRgb kBackground = kYellow;

inline constexpr LabelLayout kWelcomeLabel{"Label1", {120, 180, 4815, 555}, "Welcome to Ternio!",
                                           kBlue,    std::nullopt,          {Face::Comic, 14.25},
                                           true};

// Carries its own colours and font, while the options inside the frame share theirs through the
// constants further down.
struct FrameLayout {
    const char* name;
    TwipRect rect;
    const char* title;
    QRgb background;
    QRgb textColour;
    FontStyle font;
};
inline constexpr FrameLayout kFrame{
    "Frame1", {480, 960, 4095, 1095}, "Select 'X' or 'O' and click OK", kYellow,
    kBlue,    {Face::Comic, 9.75}};

// Add the frame's origin to get the place in the window: the "X" option at 960, 360 lies at 480 +
// 960 = 1440 across and 960 + 360 = 1320 down.
struct OptionLayout {
    TwipRect rect;  ///< within the frame
    const char* text;
};
inline constexpr std::array<OptionLayout, 2> kOptions{{
    {{960, 360, 1215, 495}, "X"},
    {{2160, 360, 1215, 495}, "O"},
}};
inline constexpr QRgb kOptionBackground = kYellow;
inline constexpr QRgb kOptionText = kBlue;
inline constexpr FontStyle kOptionFont{Face::Comic, 12};

// Starts at 1440 across, in line with the "X" option once the frame's 480 is added to that
// option's 960.
inline constexpr ButtonLayout kOkButton{
    "cmdOK", {1440, 2520, 2055, 735}, "OK", qRgb(0, 255, 0), {Face::Comic, 14.25}};

// The options are checked within the frame; as the frame's own place is whole too, so are their
// places in the window. They are named by index, so a third option would need its own term.
static_assert(IsWholePixels(kClientSize) && IsWholePixels(kWelcomeLabel.rect) &&
                  IsWholePixels(kFrame.rect) && IsWholePixels(kOptions[0].rect) &&
                  IsWholePixels(kOptions[1].rect) && IsWholePixels(kOkButton.rect),
              "every place and size must be a whole number of pixels");

}  // namespace ternio::welcomelayout
