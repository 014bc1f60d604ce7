// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// KWin as a nested Wayland compositor in a window of its own X server, at a scale of its own,
// with XWayland, on a session bus of its own: the session a person has on Plasma's Wayland.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <optional>

#include "tests/support/XSession.h"

namespace ternio::testing {

class KWinSession {
  public:
    explicit KWinSession(const XSession& x) : m_x(x) {}
    ~KWinSession();
    KWinSession(const KWinSession&) = delete;
    KWinSession& operator=(const KWinSession&) = delete;

    /// Starts KWin with an output of the size in logical pixels at the scale. Empty on success,
    /// otherwise what went wrong.
    QString Start(QSize size, int scale);

    /// What a program of the Plasma session runs with: its Wayland socket and XWayland display,
    /// the session's names, and nothing of the outer X server.
    [[nodiscard]] QProcessEnvironment ClientEnvironment() const;

    /// KWin's output on the outer X server, in its pixels (the device pixels).
    [[nodiscard]] QRect Area() const;

    /// Presses keys (xdotool's names) on KWin's output.
    void Key(const QString& keys) const;

    [[nodiscard]] QString Log() const;

  private:
    [[nodiscard]] std::optional<QString> Window() const;

    const XSession& m_x;
    QTemporaryDir m_runtime;
    QProcess m_bus;
    QProcess m_kwin;
    QString m_xwayland;
    QString m_xauthority;
};

}  // namespace ternio::testing
