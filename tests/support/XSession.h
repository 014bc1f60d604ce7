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

namespace ternio::testing {

/// Waits for condition by polling every 50 ms; false when timeoutMs passed without it.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

/// Starts Xvfb on a display of its own choosing, admitting only this session's clients, and a
/// window manager on it; stops both when destroyed.
class XSession {
  public:
    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    /// Starts the server and the window manager (a command and its arguments). Empty on
    /// success, otherwise what went wrong.
    QString Start(QSize screen, const QStringList& windowManager = {
                                    QStringLiteral("openbox"), QStringLiteral("--sm-disable")});

    /// What the session's clients run with: its display and cookie, and what was added.
    [[nodiscard]] QProcessEnvironment Environment() const;
    /// Adds a variable to the environment of every client started from now on.
    void AddEnvironment(const QString& name, const QString& value) {
        m_extraEnvironment.insert(name, value);
    }
    [[nodiscard]] QSize ScreenSize() const { return m_screen; }

    /// Runs an X tool on this display and returns what it printed, or nothing on failure.
    std::optional<QString> Run(const QString& program, const QStringList& arguments,
                               int timeoutMs = 5000) const;

    /// The id of the first window whose title matches the regular expression, if any.
    std::optional<QString> FindWindow(const QString& titlePattern, bool onlyVisible = true) const;

    /// The window's client area in screen coordinates.
    std::optional<QRect> ClientRect(const QString& window) const;
    /// The window's outer rectangle: the client area and the window manager's frame.
    std::optional<QRect> OuterRect(const QString& window) const;

    void Click(QPoint point) const;
    void Key(const QString& window, const QString& keys) const;
    /// Presses keys as xdotool's arguments say, on whichever window has the focus.
    void Keys(const QStringList& arguments) const;
    [[nodiscard]] QImage Screenshot() const;

    /// What the server and the window manager have printed so far.
    [[nodiscard]] QString Logs() const;

  private:
    QString StartServer();
    QString StartWindowManager(const QStringList& windowManager, const QString& bus);

    QTemporaryDir m_logs;
    QProcessEnvironment m_extraEnvironment;
    QProcess m_server;
    QProcess m_windowManagerBus;
    QProcess m_windowManager;
    QString m_display;
    QSize m_screen;
};

/// Stops the process: politely first, then for good.
void Stop(QProcess& process);

/// The first line the process prints on its standard output, trimmed, once it has printed it;
/// nothing when it ends or timeoutMs passes first.
std::optional<QString> FirstLine(QProcess& process, int timeoutMs);

}  // namespace ternio::testing
