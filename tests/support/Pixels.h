// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Finding a colour in a screenshot, for the tests that look at the real windows.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace ternio::testing {

/// The bounding rectangle of the pixels of exactly the colour within the area; empty if none.
inline QRect ColourBounds(const QImage& image, const QRect& area, const QColor& colour) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

}  // namespace ternio::testing
