// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Places from the layout tables, which are written left to right, as they lie on the screen: a
// window that reads right to left shows them mirrored across its width, as the toolkit's own
// layouts mirror what they place.
#pragma once

#include <QPointF>
#include <QRect>
#include <QStyle>
#include <QWidget>

namespace ternio {

/// The rectangle on the parent: x becomes width - x - w where the parent reads right to left.
/// The parent must have its final size.
[[nodiscard]] inline QRect VisualRect(const QWidget& parent, const QRect& rect) {
    return QStyle::visualRect(parent.layoutDirection(), parent.rect(), rect);
}

/// The point on the parent: x becomes width - x where the parent reads right to left.
[[nodiscard]] inline QPointF VisualPoint(const QWidget& parent, const QPointF& point) {
    return parent.isRightToLeft() ? QPointF(parent.width() - point.x(), point.y()) : point;
}

}  // namespace ternio
