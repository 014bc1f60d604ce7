// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Positions and sizes in twips, as the layout tables give them, and their conversion to pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ternio {

/// 15 twips make one logical pixel (1/1440 inch at 96 dots per inch). Qt scales logical pixels
/// on high-density screens, so the layout keeps its proportions there.
inline constexpr int kTwipsPerPixel = 15;

struct TwipPoint {
    int x;
    int y;
};

struct TwipSize {
    int width;
    int height;
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr bool IsWholePixels(int twips) {
    return twips % kTwipsPerPixel == 0;
}
constexpr bool IsWholePixels(TwipPoint point) {
    return IsWholePixels(point.x) && IsWholePixels(point.y);
}
constexpr bool IsWholePixels(TwipSize size) {
    return IsWholePixels(size.width) && IsWholePixels(size.height);
}
constexpr bool IsWholePixels(TwipRect rect) {
    return IsWholePixels(TwipPoint{rect.left, rect.top}) &&
           IsWholePixels(TwipSize{rect.width, rect.height});
}

constexpr int ToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr QPoint ToPixels(TwipPoint point) {
    return {ToPixels(point.x), ToPixels(point.y)};
}
constexpr QSize ToPixels(TwipSize size) {
    return {ToPixels(size.width), ToPixels(size.height)};
}
constexpr QRect ToPixels(TwipRect rect) {
    return {ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.width), ToPixels(rect.height)};
}

}  // namespace ternio
