// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A private X server with a real window manager, and the X tools a test drives it with.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "tests/support/PrivateBus.h"

namespace ternio::testing {

/// Waits for condition by polling every 50 ms; false when timeoutMs passed without it.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

/// Whether the session's screen can change its size while it runs.
enum class Screen {
    Fixed,      ///< Xvfb: one size for good
    Resizable,  ///< Xephyr, shown on an Xvfb of its own: xrandr changes its size
};

/// Starts an X server on a display of its own choosing, admitting only this session's clients,
/// and a window manager on it; stops both when destroyed.
class XSession {
  public:
    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    /// Starts the server and the window manager (a command and its arguments). Empty on
    /// success, otherwise what went wrong.
    QString Start(QSize screen,
                  const QStringList& windowManager = {QStringLiteral("openbox"),
                                                      QStringLiteral("--sm-disable")},
                  Screen kind = Screen::Fixed);

    /// What the session's clients run with: its display and cookie, and nothing of another
    /// display or window system.
    [[nodiscard]] QProcessEnvironment Environment() const;
    [[nodiscard]] QSize ScreenSize() const { return m_screen; }
    [[nodiscard]] qint64 WindowManagerProcessId() const { return m_windowManager.processId(); }
    /// Changes the size of a resizable screen with xrandr; empty on success.
    QString ResizeScreen(QSize size);
    /// The screen's free area as the window manager gives it (_NET_WORKAREA).
    [[nodiscard]] std::optional<QRect> WorkArea() const;

    /// Runs an X tool on this display and returns what it printed, or nothing on failure; a
    /// failure's exit status and what the tool said are kept for Logs().
    std::optional<QString> Run(const QString& program, const QStringList& arguments,
                               int timeoutMs = 5000) const;

    /// The id of a window the window manager manages with exactly this title, if any. The
    /// server's own list is asked: the window manager's client list and the window tree.
    [[nodiscard]] std::optional<QString> FindWindow(const QString& title) const;
    /// Every managed window's id and title, one a line, for messages.
    [[nodiscard]] QString ManagedWindows() const;

    /// The window's client area in screen coordinates.
    std::optional<QRect> ClientRect(const QString& window) const;
    /// The window's outer rectangle: the client area and the window manager's frame.
    std::optional<QRect> OuterRect(const QString& window) const;
    /// The outer rectangle once it has been the same for a few looks in a row.
    std::optional<QRect> SettledOuterRect(const QString& window) const;

    void Click(QPoint point) const;
    /// Activates the window, waits until the window manager has made it active, and presses
    /// the keys on it; false when it never became active.
    bool Key(const QString& window, const QString& keys) const;
    /// Presses keys as xdotool's arguments say, on whichever window has the focus.
    void Keys(const QStringList& arguments) const;
    /// Asks the window manager to close the window, as a task bar's Close does
    /// (_NET_CLOSE_WINDOW).
    bool CloseByWindowManager(const QString& window) const;
    [[nodiscard]] QImage Screenshot() const;

    /// What the servers and the window manager have printed so far, and the X tools' last
    /// failures.
    [[nodiscard]] QString Logs() const;

  private:
    QString StartServer(Screen kind);
    QString StartWindowManager(const QStringList& windowManager, const QString& bus);
    /// Empty once the window manager has finished starting: it frames a probe window.
    [[nodiscard]] QString WaitUntilManaging(const QString& name) const;
    [[nodiscard]] QString AuthorityFile() const;

    QTemporaryDir m_logs;
    QProcess m_host;  ///< the Xvfb that shows a resizable screen's Xephyr
    QProcess m_server;
    PrivateBus m_windowManagerBus;
    QProcess m_windowManager;
    QString m_hostDisplay;
    QString m_display;
    QSize m_screen;
    mutable QStringList m_toolFailures;
};

/// Stops the process: politely first, then for good.
void Stop(QProcess& process);

/// The first line the process prints on its standard output, trimmed, once it has printed it;
/// nothing when it ends or timeoutMs passes first.
std::optional<QString> FirstLine(QProcess& process, int timeoutMs);

}  // namespace ternio::testing
