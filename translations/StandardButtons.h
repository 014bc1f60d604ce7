// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The captions of the message boxes' buttons, which are the toolkit's own. Its translations are
// looked up first; a language they lack takes these from the game's translation, so that no
// box shows English buttons under a translated question.
#pragma once

#include <QtGlobal>

namespace ternio::standardbuttons {

//: The button that closes the box saying who moves first. The toolkit's own text.
inline constexpr const char* kOk = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");
//: The button that answers "Are you sure you want to quit?" with yes; "&" marks its access key.
//: The toolkit's own text.
inline constexpr const char* kYes = QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes");
//: The button that answers "Are you sure you want to quit?" with no; "&" marks its access key.
//: The toolkit's own text.
inline constexpr const char* kNo = QT_TRANSLATE_NOOP("QPlatformTheme", "&No");

}  // namespace ternio::standardbuttons
