// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The window icon: a black diagonal cross with tapered ends; below 48 pixels with a grey halo that
// reads on dark and light title bars, from 48 pixels up, and as the scalable icon, with a narrow
// grey shadow on a tile in the game's colours; and the cross alone as the symbolic icon.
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
/// window system every size of the list.
[[nodiscard]] QIcon TernioIcon();

/// Paints the icon into the square target on a transparent ground: the bare cross, or with tiled
/// the cross on its tile.
void PaintTernioIcon(QPainter& painter, const QRectF& target, bool tiled);

/// The icon rendered at size by size pixels: on its tile from 48 pixels up.
[[nodiscard]] QImage RenderTernioIcon(int size);

/// The tiled drawing as an SVG document, for the scalable icon of the desktop theme.
[[nodiscard]] QString TernioIconSvg();

/// The cross alone in one colour, as an SVG document: the symbolic icon that top bars recolour.
[[nodiscard]] QString TernioSymbolicIconSvg();

}  // namespace ternio
