// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Speaks short messages through screen readers: the moves of a game, its result, and why a key
// did nothing.
#pragma once

#include <QWidget>

namespace ternio {

/// A notification with no picture of its own. Screen readers speak a notification once when it
/// appears, with its name as the message; this is how the game tells what happened without
/// moving the keyboard focus. The banner cannot do it, since it appears again every second
/// while it flashes.
class Announcer final : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    /// Makes the message known: the notification appears anew with the message as its name.
    void Announce(const QString& message);
    /// Takes the last message away, as the next game starts.
    void Withdraw();

    static void InstallAccessibility();
};

}  // namespace ternio
