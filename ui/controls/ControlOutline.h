// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The dark grey the classic controls draw their outlines in, whatever the desktop's palette.
#pragma once

#include <QColor>

namespace ternio {

/// The command button's border and the option button's ring.
inline const QColor kControlOutline(64, 64, 64);

}  // namespace ternio
