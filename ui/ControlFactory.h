// Builds labels and buttons from their layout entries, so both windows style them alike.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/ControlLayout.h"

namespace ternio {

/// Applies a label entry's geometry, text, colours, font and alignment to an existing label.
void ApplyLabelLayout(QLabel& label, const LabelLayout& entry);

/// A new label on parent, made from its entry.
QLabel* CreateLabel(QWidget* parent, const LabelLayout& entry);

/// A new button on parent, drawn in the entry's colour rather than the system's button colour.
QPushButton* CreateButton(QWidget* parent, const ButtonLayout& entry);

/// Sets the colour role on the widget's own palette.
void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour);

}  // namespace ternio
