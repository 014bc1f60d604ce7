// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The language the game's texts are shown in, for what depends on it besides the words: the
// fonts that cover its script.
#pragma once

#include <QLocale>

namespace ternio {

/// The language of the game's translation in use; English where there is none.
[[nodiscard]] QLocale TextLanguage();

/// Records the language of a game translation just installed. LoadTranslations does this
/// itself; whatever installs a translation by hand says so here.
void SetTextLanguage(const QLocale& language);

}  // namespace ternio
