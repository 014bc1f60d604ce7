// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A session bus of a test's own, so that nothing it starts reaches the user's.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace ternio::testing {

/// A session D-Bus daemon, ended when this is destroyed.
class PrivateBus {
  public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus();

    /// Starts the daemon with the environment, writing what it says to logFile (or, with none,
    /// to the test's error output). Empty once it is ready, otherwise what went wrong.
    QString Start(const QProcessEnvironment& environment, const QString& logFile = {});

    /// The environment with this bus as its session bus.
    [[nodiscard]] QProcessEnvironment Joined(QProcessEnvironment environment) const;
    [[nodiscard]] QString Address() const { return m_address; }

  private:
    QProcess m_daemon;
    QString m_address;
};

}  // namespace ternio::testing
