// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The typefaces of the layout and how an entry asks for one of them: what the fonts are made
// from, so that the layout tables above and the fonts here share one description.
#pragma once

#include <QtGlobal>

namespace ternio {

/// The typefaces of the layout. Each is asked for by its own family first; where that is not
/// installed a free font of the same character, installed by the set-up, stands in.
enum class Face {
    Comic,          ///< the informal rounded hand of the titles, cells and buttons
    HeavySans,      ///< the very heavy sans of the result banner
    WindowDefault,  ///< the plain sans of the scoreboard
};

struct FontStyle {
    Face face;
    qreal points;
    bool bold = false;
    /// The text is one of the marks, X or O, which are the game's pieces rather than words: drawn
    /// in the Latin face in every language, so that they sit in their cells alike.
    bool marks = false;
};

}  // namespace ternio
