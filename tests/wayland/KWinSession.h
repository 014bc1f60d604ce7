// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// KWin as a nested Wayland compositor in a window of its own X server, at a scale of its own,
// with XWayland, on a session bus of its own: the session a person has on Plasma's Wayland.
#pragma once

#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include "tests/support/CompositorSession.h"
#include "tests/support/XSession.h"

namespace ternio::testing {

class KWinSession : public CompositorSession {
  public:
    explicit KWinSession(const XSession& x);

    /// Starts KWin with an output of the size in logical pixels at the scale. Empty on success,
    /// otherwise what went wrong.
    QString Start(QSize size, int scale);

    /// What a program of the Plasma session runs with: its Wayland socket and XWayland display,
    /// the session's names, and nothing of the outer X server.
    [[nodiscard]] QProcessEnvironment ClientEnvironment() const;

  private:
    QString m_xwayland;
    QString m_xauthority;
};

}  // namespace ternio::testing
