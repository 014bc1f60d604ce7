// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Whether a window still fits its screen, and where it goes when it does not.
#pragma once

#include <algorithm>
#include <optional>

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

/// A window as a screen change has left it.
struct WindowOnScreen {
    bool visible = false;
    QRect frame;                      ///< its frame, in the desktop's coordinates
    std::optional<QRect> room;        ///< the room of the screen it is on now; none without one
    std::optional<QRect> ownerFrame;  ///< its owner's window's frame, for a box that has one
};

/// What becomes of a window after a screen change.
struct Refit {
    enum class Move {
        Stay,       ///< it still fits, or there is nothing to place it on
        Centre,     ///< a top-level window, placed again as it was first placed
        OverOwner,  ///< a box, its frame's top left corner moved to `to`
    };
    Move move = Move::Stay;
    QPoint to;

    friend bool operator==(const Refit&, const Refit&) = default;
};

/// A hidden window, or one that has no screen left, stays; one that still fits stays where the
/// person left it; otherwise a box goes over its owner and a window is centred again.
[[nodiscard]] inline Refit RefitAfterScreenChange(const WindowOnScreen& window) {
    if (!window.visible || !window.room || FitsInRoom(window.frame, *window.room)) {
        return {};
    }
    if (!window.ownerFrame) {
        return {.move = Refit::Move::Centre, .to = {}};
    }
    return {.move = Refit::Move::OverOwner,
            .to = PlaceOverOwner(*window.ownerFrame, window.frame.size(), *window.room)};
}

}  // namespace ternio
