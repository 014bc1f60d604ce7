// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Whether a window still fits its screen, and where a box goes when it does not.
#pragma once

#include <algorithm>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ternio {

/// A window fits while its frame lies wholly within the room its screen leaves to windows.
[[nodiscard]] inline bool FitsInRoom(const QRect& frame, const QRect& room) {
    return room.contains(frame);
}

/// Where a box's frame goes: centred over its owner's frame, then moved as little as puts it
/// wholly in the room. A box larger than the room keeps its top left corner, and so its title
/// bar, in the room.
[[nodiscard]] constexpr QPoint PlaceOverOwner(const QRect& owner, const QSize& box,
                                              const QRect& room) {
    int left = owner.x() + (owner.width() - box.width()) / 2;
    int top = owner.y() + (owner.height() - box.height()) / 2;
    left = std::max(std::min(left, room.x() + room.width() - box.width()), room.x());
    top = std::max(std::min(top, room.y() + room.height() - box.height()), room.y());
    return {left, top};
}

}  // namespace ternio
