// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Fonts of the layout, with the free stand-ins used where the named families are missing.
#pragma once

#include <QFont>

#include "ui/controls/ControlLayout.h"

namespace ternio {

/// The font for a layout entry: the face's own family when installed, else its stand-in.
[[nodiscard]] QFont MakeFont(const FontStyle& entry);

}  // namespace ternio
