// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The toolkit's floor: the least a Qt Widgets program does to show a window of the welcome
// window's size with one label and one button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(340, 246);
    auto* label = new QLabel(QStringLiteral("Welcome"), &window);
    label->setGeometry(8, 12, 321, 37);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(96, 168, 137, 49);
    window.show();
    return QApplication::exec();
}
