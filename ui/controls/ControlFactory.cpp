// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/controls/ControlFactory.h"

#include <QCoreApplication>
#include <QStyle>

#include "ui/controls/CommandButton.h"
#include "ui/controls/FrameBox.h"
#include "ui/controls/Mirroring.h"
#include "ui/controls/OptionButton.h"
#include "ui/controls/TextInk.h"
#include "ui/desktop/Fonts.h"

namespace ternio {

QString LayoutText(const char* text) {
    return *text == '\0' ? QString() : QCoreApplication::translate("Layout", text);
}

void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour));
    widget.setPalette(palette);
}

void ApplyLabelLayout(QLabel& label, const LabelLayout& entry) {
    label.setObjectName(QString::fromLatin1(entry.name));
    label.setText(LayoutText(entry.text));
    label.setFont(MakeFont(entry.font, LanguageOf(label.locale())));
    // Mirrored with the window, whatever the text: the toolkit would align a number or a Latin
    // word by its own direction, away from the caption it belongs to.
    const Qt::Alignment start =
        label.isRightToLeft() ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
    label.setAlignment(Qt::AlignTop | (entry.centred ? Qt::AlignHCenter : start));
    PlaceLabel(label, label.parentWidget() != nullptr
                          ? VisualRect(*label.parentWidget(), ToPixels(entry.rect))
                          : ToPixels(entry.rect));
    label.setTextFormat(Qt::PlainText);
    label.setFocusPolicy(Qt::NoFocus);
    SetColour(label, QPalette::WindowText, entry.textColour);
    if (entry.background) {
        SetColour(label, QPalette::Window, *entry.background);
        label.setAutoFillBackground(true);
    }
}

void PlaceLabel(QLabel& label, const QRect& rect) {
    const InkBeyondLine ink = InkBeyondLineOf(label.font(), label.text());
    // A text set at the label's side edge keeps its place there; ink its font puts beyond the
    // edge gets room of its own.
    const Qt::Alignment side = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    const int before = (side & Qt::AlignLeft) != 0 ? ink.left : 0;
    const int after = (side & Qt::AlignRight) != 0 ? ink.right : 0;
    label.setContentsMargins(before, ink.above, after, 0);
    label.setGeometry(rect.adjusted(-before, -ink.above, after, 0));
}

QLabel* CreateLabel(QWidget* parent, const LabelLayout& entry) {
    auto* label = new QLabel(parent);
    ApplyLabelLayout(*label, entry);
    return label;
}

QPushButton* CreateButton(QWidget* parent, const ButtonLayout& entry) {
    auto* button = new CommandButton(LayoutText(entry.text), parent);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setGeometry(VisualRect(*parent, ToPixels(entry.rect)));
    button->setFont(MakeFont(entry.font, LanguageOf(button->locale())));
    button->setFocusPolicy(Qt::StrongFocus);
    SetColour(*button, QPalette::Button, entry.background);
    SetColour(*button, QPalette::ButtonText, entry.textColour);
    return button;
}

FrameBox* CreateFrame(QWidget* parent, const FrameLayout& entry) {
    auto* frame = new FrameBox(LayoutText(entry.title), parent);
    frame->setObjectName(QString::fromLatin1(entry.name));
    frame->setGeometry(VisualRect(*parent, ToPixels(entry.rect)));
    frame->setFont(MakeFont(entry.font, LanguageOf(frame->locale())));
    SetColour(*frame, QPalette::Window, entry.background);
    SetColour(*frame, QPalette::WindowText, entry.textColour);
    frame->setAutoFillBackground(true);
    return frame;
}

OptionButton* CreateOption(FrameBox* frame, const OptionLayout& entry) {
    auto* option = new OptionButton(LayoutText(entry.text), frame);
    option->setObjectName(QString::fromLatin1(entry.name));
    option->setGeometry(VisualRect(*frame, ToPixels(entry.rect)));
    option->setFont(MakeFont(entry.font, LanguageOf(option->locale())));
    // A button fills its background from the Button role. Left unfilled, it shows the frame's
    // own colour without the rectangle the style would draw around it.
    SetColour(*option, QPalette::Button, entry.background);
    SetColour(*option, QPalette::WindowText, entry.textColour);
    return option;
}

}  // namespace ternio
