// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The About box: the icon, the name, the version, the copyright, the licence, the home page when
// there is one, and who translated the program into the person's language.
#pragma once

#include <QString>

class QWidget;

namespace ternio {

/// The box's title, which is also the help box's button that opens it.
[[nodiscard]] QString AboutTitle();

/// The box's text, one item a line; the home page only when there is one, the translators only
/// in a translated language. Right to left, every line starts from the right, the lines in
/// Latin letters (the name, the copyright) too.
[[nodiscard]] QString AboutText(const QString& homepage,
                                Qt::LayoutDirection direction = Qt::LeftToRight);

/// Shows the box over the window, modal, until the person closes it.
void ShowAbout(QWidget& window);

}  // namespace ternio
