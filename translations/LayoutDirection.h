// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The toolkit turns an interface right to left when the translation in use says "RTL" for this
// text, and mirrors what its layouts place. The game's translation says it too, so that its
// windows mirror even where the toolkit's own translations are not installed.
#pragma once

#include <QtGlobal>

namespace ternio::layoutdirection {

//: "LTR" in languages written left to right, "RTL" in those written right to left (such as
//: Arabic, Hebrew and Persian): it mirrors the windows. The toolkit's own text.
inline constexpr const char* kDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

}  // namespace ternio::layoutdirection
