// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The session's scale factors, checked before the toolkit reads them.
#pragma once

#include <string_view>

namespace ternio {

/// A scale factor: a finite number greater than zero, blanks around it allowed.
[[nodiscard]] bool IsScaleFactor(std::string_view text);

/// A list of screens' scale factors, separated by semicolons, each a factor or
/// "screen name=factor"; empty entries are passed over.
[[nodiscard]] bool IsScreenScaleFactorList(std::string_view text);

/// The toolkit crashes on a scale factor that is not a positive number, or shows no window at
/// all. Such a QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS is taken out of the environment with a
/// one-line warning, so the game starts at scale 1.
void DropInvalidScaleFactors();

}  // namespace ternio
