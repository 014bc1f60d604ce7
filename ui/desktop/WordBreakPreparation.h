// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Thai writes no spaces between words: the toolkit finds where a Thai line may break with the
// system's Thai word breaker, which reads its dictionary of words at the first layout of a
// Thai text, some milliseconds before the first window can be drawn. In a Thai session the
// program has it read on a thread of its own while it connects to the display.
#pragma once

#include "translations/Languages.h"

namespace ternio {

/// Starts loading the word breaker of the language's script, where the toolkit uses one (Thai),
/// on a thread of its own; nothing for any other script. Called once, before the application
/// object.
void StartLoadingWordBreaks(const Language& language);

/// Waits until the word breaker is loaded, for the toolkit's first use of it must not run beside
/// the loading: call it before the first text of the language is laid out. Returns at once where
/// nothing was started or it has finished.
void WaitForWordBreaks();

}  // namespace ternio
