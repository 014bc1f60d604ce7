// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The session's scale factors, checked before the toolkit reads them.
#pragma once

#include <string_view>

namespace ternio {

/// The scale factors at which the windows still fit on a screen someone can use: at 8 the game
/// window is 4400 x 3464 pixels, which the largest screens made (7680 x 4320) still hold, and at
/// 0.25 it is 138 x 108 pixels with texts 3 pixels high, about the least a person can find.
inline constexpr double kSmallestScaleFactor = 0.25;
inline constexpr double kLargestScaleFactor = 8;
/// The dots per inch at which the toolkit draws at scale 1; a desktop's DPI scales by its ratio.
inline constexpr double kBaseDpi = 96;

/// A scale factor the windows fit at: a number from the smallest to the largest factor, with
/// blanks around it and a plus sign before it allowed, as the toolkit reads it.
[[nodiscard]] bool IsScaleFactor(std::string_view text);

/// A list of screens' scale factors, separated by semicolons, each a factor or
/// "screen name=factor"; empty entries are passed over.
[[nodiscard]] bool IsScreenScaleFactorList(std::string_view text);

/// An Xft.dpi resource the windows fit at: one the toolkit ignores (not a positive number) or
/// one whose ratio to the base DPI is a scale factor the windows fit at.
[[nodiscard]] bool IsDesktopDpi(std::string_view text);

/// The toolkit crashes on a scale factor that is not a positive number, and shows no window a
/// person can see or use at one far out of range. A QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS
/// outside the range is taken out of the environment, and an X desktop's Xft.dpi outside it
/// is overridden with the base DPI (Qt's QT_FONT_DPI), each with a one-line warning.
/// Changes the environment: called before any thread starts.
void DropInvalidScaleFactors();

}  // namespace ternio
