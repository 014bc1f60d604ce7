// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The description of one control in a window's layout table.
#pragma once

#include <QColor>
#include <optional>

#include "ui/controls/Twips.h"
#include "ui/desktop/FontStyle.h"

namespace ternio {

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
