#include "ui/ControlFactory.h"

#include "ui/Fonts.h"

namespace ternio {

void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour));
    widget.setPalette(palette);
}

void ApplyLabelSpec(QLabel& label, const LabelSpec& spec) {
    label.setObjectName(QString::fromLatin1(spec.name));
    label.setGeometry(ToPixels(spec.rect));
    label.setText(QString::fromLatin1(spec.text));
    label.setFont(MakeFont(spec.font));
    label.setAlignment(Qt::AlignTop | (spec.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    label.setTextFormat(Qt::PlainText);
    label.setFocusPolicy(Qt::NoFocus);
    SetColour(label, QPalette::WindowText, spec.textColour);
    if (spec.background) {
        SetColour(label, QPalette::Window, *spec.background);
        label.setAutoFillBackground(true);
    }
}

QLabel* CreateLabel(QWidget* parent, const LabelSpec& spec) {
    auto* label = new QLabel(parent);
    ApplyLabelSpec(*label, spec);
    return label;
}

QPushButton* CreateButton(QWidget* parent, const ButtonSpec& spec) {
    auto* button = new QPushButton(QString::fromLatin1(spec.text), parent);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setGeometry(ToPixels(spec.rect));
    button->setFont(MakeFont(spec.font));
    button->setFocusPolicy(Qt::StrongFocus);
    SetColour(*button, QPalette::Button, spec.background);
    return button;
}

}  // namespace ternio
