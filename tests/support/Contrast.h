// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Colour contrast as WCAG 2 defines it, and the strongest contrast of a caption on its face.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace ternio::testing {

inline double RelativeLuminance(const QColor& colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The contrast of the caption's own colour with the face: the highest ratio of any pixel of
/// the region against the face colour (the glyphs' cores are drawn in the caption's colour).
inline double CaptionContrast(const QImage& image, const QRect& region, const QColor& face) {
    double best = 1.0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            best = std::max(best, ContrastRatio(image.pixelColor(x, y), face));
        }
    }
    return best;
}

}  // namespace ternio::testing
