// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Builds the windows' controls from their layout entries, so that every control is styled alike.
// A control's texts are in its window's language, which the window holds as its locale (and
// its controls inherit): the fonts are that language's.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/controls/ControlLayout.h"

namespace ternio {

class FrameBox;
class OptionButton;

/// Applies a label entry's geometry, text, colours, font and alignment to an existing label.
void ApplyLabelLayout(QLabel& label, const LabelLayout& entry);

/// Places the label's text at the rectangle: the label reaches above it by as much as its text's
/// ink rises above the font's ascent, so that no mark is cut at its top edge, and beyond the
/// side its text is set at (not a centred one's) by as much as the ink lies beyond the text's
/// advance there, so that no tonos is cut at its left edge. Set its alignment first.
void PlaceLabel(QLabel& label, const QRect& rect);

/// A new label on parent, made from its entry.
QLabel* CreateLabel(QWidget* parent, const LabelLayout& entry);

/// A new button on parent, drawn in the entry's colour rather than the system's button colour.
QPushButton* CreateButton(QWidget* parent, const ButtonLayout& entry);

/// A new captioned frame on parent.
FrameBox* CreateFrame(QWidget* parent, const FrameLayout& entry);

/// A new option button in its frame.
OptionButton* CreateOption(FrameBox* frame, const OptionLayout& entry);

/// A layout text in the person's language: its translation in the context "Layout", or the
/// text itself where there is none. Empty stays empty.
[[nodiscard]] QString LayoutText(const char* text);

/// Sets the colour role on the widget's own palette.
void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour);

}  // namespace ternio
