/*
 * Turns layout entries into Qt widgets: places pass through ToPixels, fonts through MakeFont, and
 * colours go into each widget's own palette through SetColour. New controls belong to the parent
 * they are given, which deletes them.
 */
#include "ui/ControlFactory.h"

#include "ui/Fonts.h"

namespace ternio {

void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    // Starts from a copy of the current palette, so the roles set by earlier calls keep their
    // colours.
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour));
    widget.setPalette(palette);
}

void ApplyLabelLayout(QLabel& label, const LabelLayout& entry) {
    label.setObjectName(QString::fromLatin1(entry.name));
    label.setGeometry(ToPixels(entry.rect));
    label.setText(QString::fromLatin1(entry.text));
    label.setFont(MakeFont(entry.font));
    label.setAlignment(Qt::AlignTop | (entry.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    label.setTextFormat(Qt::PlainText);
    label.setFocusPolicy(Qt::NoFocus);
    SetColour(label, QPalette::WindowText, entry.textColour);
    // Without a background the parent shows through. With one the label must fill itself, since a
    // child label does not paint its Window colour by default.
    if (entry.background) {
        SetColour(label, QPalette::Window, *entry.background);
        label.setAutoFillBackground(true);
    }
}

QLabel* CreateLabel(QWidget* parent, const LabelLayout& entry) {
    auto* label = new QLabel(parent);
    ApplyLabelLayout(*label, entry);
    return label;
}

QPushButton* CreateButton(QWidget* parent, const ButtonLayout& entry) {
    auto* button = new QPushButton(QString::fromLatin1(entry.text), parent);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setGeometry(ToPixels(entry.rect));
    button->setFont(MakeFont(entry.font));
    button->setFocusPolicy(Qt::StrongFocus);
    SetColour(*button, QPalette::Button, entry.background);
    return button;
}

}  // namespace ternio
