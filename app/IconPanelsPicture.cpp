// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Build tool: draws the icon, with the program's own icon code, at every size of the theme on a
// dark (#303030) and on a light (#ffffff) panel, for the documentation.
// Usage: ternio_icon_panels <output PNG>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>

#include "ui/desktop/TernioIcon.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output PNG>\n", argv[0]);
        return 2;
    }
    constexpr int kGap = 16;
    const QList<int> sizes = ternio::TernioIconSizes();
    int width = kGap;
    int tallest = 0;
    for (const int size : sizes) {
        width += size + kGap;
        tallest = std::max(tallest, size);
    }
    const int panelHeight = tallest + 2 * kGap;
    QImage picture(width, 2 * panelHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    const std::array<QColor, 2> panels{QColor(0x30, 0x30, 0x30), QColor(0xff, 0xff, 0xff)};
    for (std::size_t row = 0; row < panels.size(); ++row) {
        const int top = static_cast<int>(row) * panelHeight;
        painter.fillRect(0, top, width, panelHeight, panels.at(row));
        int x = kGap;
        for (const int size : sizes) {
            // Bottoms aligned, as icons stand on a dock.
            painter.drawImage(x, top + kGap + tallest - size, ternio::RenderTernioIcon(size));
            x += size + kGap;
        }
    }
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
