// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The Orca screen reader in a session of its own, with what it says written to a file.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "tests/support/PrivateBus.h"
#include "tests/support/XSession.h"

namespace ternio::testing {

/// Runs a session D-Bus (which starts the accessibility bus), speech-dispatcher with an output
/// module that writes each utterance to a file, and Orca, all with throwaway home and XDG
/// folders and settings of their own, on an X session. Never the user's Orca or settings.
/// The X session's environment stays as it was; the screen reader's session hands back its own.
class OrcaSession {
  public:
    explicit OrcaSession(const XSession& x) : m_x(x) {}
    OrcaSession(const OrcaSession&) = delete;
    OrcaSession& operator=(const OrcaSession&) = delete;
    ~OrcaSession();

    /// Orca refuses to start while another Orca of the same user runs anywhere on the machine;
    /// its process id when there is one.
    static std::optional<qint64> OtherOrca();

    /// Whether Orca itself runs, or only the session and its accessibility bus, for a test
    /// that is the assistive technology itself.
    enum class Reader { Orca, None };
    /// Empty once Orca has started and spoken (or, without it, once the session bus runs),
    /// otherwise what went wrong.
    QString Start(Reader reader = Reader::Orca);
    /// What a program that Orca is to read runs with: the X session's display, and this
    /// session's home, folders, language and bus.
    [[nodiscard]] QProcessEnvironment Environment() const { return m_environment; }

    /// Everything said so far, as one line: utterances joined by blanks.
    [[nodiscard]] QString Spoken() const;
    /// What was said since the last call of Heard or WaitToHear.
    QString Heard();
    /// Waits until something new has been said and Orca has paused; returns it.
    std::optional<QString> WaitForSpeech(int timeoutMs = 15000);
    /// Waits until what was said since the last call contains text; returns all of it.
    std::optional<QString> WaitToHear(const QString& text, int timeoutMs = 15000);

  private:
    QString SetUpSpeech() const;

    const XSession& m_x;
    QProcessEnvironment m_environment;
    QTemporaryDir m_home;
    PrivateBus m_bus;
    QProcess m_orca;
    qsizetype m_heard = 0;
};

}  // namespace ternio::testing
