// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The description of one control in a window's layout table.
#pragma once

#include <QColor>
#include <optional>

#include "ui/controls/Twips.h"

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

inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);

struct LabelLayout {
    const char* name;
    TwipRect rect;
    const char* text;
    QRgb textColour;
    std::optional<QRgb> background;  ///< none: the label is transparent
    FontStyle font;
    bool centred = false;  ///< text centred horizontally; it always starts at the top edge
};

struct ButtonLayout {
    const char* name;
    TwipRect rect;
    const char* text;  ///< "&" marks the access key
    QRgb background;
    FontStyle font;
    QRgb textColour = kBlack;  ///< the layout gives none: black reads on every light face
};

/// A captioned frame that holds a group of option buttons.
struct FrameLayout {
    const char* name;
    TwipRect rect;
    const char* title;
    QRgb background;
    QRgb textColour;
    FontStyle font;
};

struct OptionLayout {
    const char* name;
    TwipRect rect;  ///< within its frame
    const char* text;
    QRgb background;
    QRgb textColour;
    FontStyle font;
};

}  // namespace ternio
