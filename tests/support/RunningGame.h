// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The real program, started in an X session, and what a test waits for of it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

#include "tests/support/XSession.h"

namespace ternio::testing {

/// What becomes of the program's error output.
enum class ErrorOutput {
    Shown,  ///< it goes to the test's own
    Kept,   ///< the test reads it with Errors()
};

/// The program built with these tests, started with an environment (the X session's, or what
/// the screen reader's or the compositor's session hands back) and arguments, which it must
/// ignore. Stopped when destroyed, if it still runs.
class RunningGame {
  public:
    RunningGame(const XSession& session, const QProcessEnvironment& environment,
                const QStringList& arguments = {}, ErrorOutput errors = ErrorOutput::Shown);
    explicit RunningGame(const XSession& session) : RunningGame(session, session.Environment()) {}
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    QProcess& Process() { return m_program; }
    [[nodiscard]] bool Running() const { return m_program.state() != QProcess::NotRunning; }
    /// What the program wrote to its error output so far, when it is kept.
    QString Errors() { return QString::fromLocal8Bit(m_program.readAllStandardError()); }

    /// A failure message for a window that did not appear; a WaitForWindow that found none has
    /// written to the log why: the windows the server has and their states, what the program's
    /// and the window manager's threads wait in, the session's logs.
    [[nodiscard]] QString Missing(const QString& what) const;

    // Generous limits: on a loaded machine, and under the sanitizers, the program is slow.
    /// The window with exactly this title, once the window manager manages it.
    [[nodiscard]] std::optional<QString> WaitForWindow(const QString& title,
                                                       int timeoutMs = 20000) const;
    /// True once no managed window has the title any more.
    [[nodiscard]] bool WaitUntilGone(const QString& title) const;

    /// Waits for the program to end: empty when it ended normally with status 0, otherwise
    /// how it ended or that it did not.
    QString WaitForEnd(int timeoutMs = 30000);
    /// Opens the quit question with the window's Alt+Q, answers Yes (the default, by Enter)
    /// and waits for the end; empty when the program ended with status 0.
    QString QuitWithYes(const QString& window, const QString& questionTitle);

  private:
    void LogWhyMissing(const QString& title) const;

    const XSession& m_session;
    QProcess m_program;
};

}  // namespace ternio::testing
