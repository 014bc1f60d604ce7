// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The "How to Play" box: the rule, every key, and what the program is.
#pragma once

#include <QString>
#include <Qt>

#include "translations/Languages.h"
#include "ui/windows/MessageBoxPresenter.h"

class QWidget;

namespace ternio {

/// The box's text: the rule, the keys as the person's language names them (the buttons' access
/// keys included), and the version and licence; the home page only when there is one. Keys and
/// numbers as the language writes them.
[[nodiscard]] QString HowToPlayText(const QString& homepage, const Language& language);

/// The same text as the box shows it: one paragraph a line, written in the given direction, the
/// headings set as headings, and every key name, number and address isolated from the
/// sentence around it, so that it keeps its order in a sentence written the other way.
[[nodiscard]] QString HowToPlayRichText(const QString& homepage, const Language& language,
                                        Qt::LayoutDirection direction);

/// The box's title.
[[nodiscard]] QString HowToPlayTitle();

/// The program's home page as the build was configured; empty when it has none.
[[nodiscard]] QString ConfiguredHomepage();

/// The box as the window shows it: in the window's language and direction.
[[nodiscard]] HelpBoxRequest HowToPlayRequest(const QWidget& window);

/// Shows the box over the window through the window's presenter, modal, until the person closes
/// it; then the About box, when that is what the person asked for.
void ShowHowToPlay(QWidget& window, MessageBoxPresenter& boxes);

}  // namespace ternio
