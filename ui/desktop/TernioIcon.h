// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The window icon: a black diagonal cross with tapered ends and a narrow grey shadow.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

class QPainter;

namespace ternio {

/// The sizes, in pixels, at which the icon is offered to the window system and installed in the
/// desktop theme: one list, given by the build.
[[nodiscard]] QList<int> TernioIconSizes();

/// The icon as a vector drawing: sharp at every size and device pixel ratio. It offers the
/// window system the sizes of the list up to 48 pixels.
[[nodiscard]] QIcon TernioIcon();

/// Paints the icon into the square target on a transparent ground.
void PaintTernioIcon(QPainter& painter, const QRectF& target);

/// The icon rendered at size by size pixels.
[[nodiscard]] QImage RenderTernioIcon(int size);

/// The same drawing as an SVG document, for the scalable icon of the desktop theme.
[[nodiscard]] QString TernioIconSvg();

}  // namespace ternio
