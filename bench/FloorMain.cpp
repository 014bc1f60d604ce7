// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The toolkit's floor: the least a Qt Widgets program does to show a window of the welcome
// window's size with one label and one button, where the welcome window has its heading and OK.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/controls/Twips.h"
#include "ui/windows/WelcomeWindowLayout.h"

int main(int argc, char* argv[]) {
    using namespace ternio;
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(ToPixels(welcomelayout::kClientSize));
    auto* label = new QLabel(QStringLiteral("Welcome"), &window);
    label->setGeometry(ToPixels(welcomelayout::kWelcomeLabel.rect));
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(ToPixels(welcomelayout::kOkButton.rect));
    window.show();
    return QApplication::exec();
}
