// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A Wayland compositor nested in a window of a private X session, with a runtime folder of its
// own, and what its clients run with.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "tests/support/PrivateBus.h"
#include "tests/support/XSession.h"

namespace ternio::testing {

/// What tells one compositor from another to the session.
struct Compositor {
    QString program;      ///< its command
    QString package;      ///< the package that brings it, for the message when it is missing
    QString socket;       ///< its Wayland socket's name, in the runtime folder
    QString outputTitle;  ///< how the title of the X window that shows its output begins
    /// Whether it keeps its settings behind a session bus, which is then its own, and in a home,
    /// which is then the runtime folder.
    bool ownBusAndHome = false;
};

/// Starts the compositor on the X session; stops it, and then its bus, when destroyed.
class CompositorSession {
  public:
    CompositorSession(const XSession& x, Compositor compositor);
    CompositorSession(const CompositorSession&) = delete;
    CompositorSession& operator=(const CompositorSession&) = delete;
    ~CompositorSession();

    /// Starts the compositor as its command with the arguments, and waits up to timeoutMs until
    /// it is up. Empty on success, otherwise what went wrong.
    QString Start(const QStringList& arguments, int timeoutMs);

    // The same in steps, for a compositor that needs more of its start.
    /// Readies the runtime folder and, when the compositor wants one, its bus.
    QString Prepare();
    /// Starts the executable with the arguments in the environment; empty once it runs.
    QString Launch(const QString& executable, const QStringList& arguments,
                   const QProcessEnvironment& environment);
    /// Waits until its socket and its output window are there and ready() holds too.
    QString WaitUntilUp(int timeoutMs, const std::function<bool()>& ready = {});

    [[nodiscard]] QString RuntimeFolder() const { return m_runtime.path(); }
    /// A file in the runtime folder.
    [[nodiscard]] QString FilePath(const QString& name) const;
    /// What the compositor runs with: the X session's display, the runtime folder and, when it
    /// has them, its home and bus.
    [[nodiscard]] QProcessEnvironment Environment() const;
    /// What a client of the compositor alone runs with: its socket and runtime folder, and no
    /// X display.
    [[nodiscard]] QProcessEnvironment ClientEnvironment() const;

    /// The X window that shows the compositor's output.
    [[nodiscard]] std::optional<QString> Window() const;
    /// That window's client area on the X session's screen.
    [[nodiscard]] QRect Area() const;
    /// Presses keys (xdotool's names) on the compositor's output.
    void Key(const QString& keys) const;
    /// What the compositor has printed so far.
    [[nodiscard]] QString Log() const;

  private:
    const XSession& m_x;
    const Compositor m_compositor;
    QTemporaryDir m_runtime;
    PrivateBus m_bus;
    bool m_busStarted = false;
    QProcess m_process;
};

}  // namespace ternio::testing
