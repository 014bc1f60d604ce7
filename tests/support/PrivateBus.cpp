// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/support/PrivateBus.h"

#include "tests/support/XSession.h"

namespace ternio::testing {

// Runs a dbus-daemon as a child process and hands its address to other programs through their
// environment. Start has to succeed before Joined is of use, since only then is the address set.
PrivateBus::~PrivateBus() {
    Stop(m_daemon);
}

QString PrivateBus::Start(const QProcessEnvironment& environment, const QString& logFile) {
    m_daemon.setProcessEnvironment(environment);
    if (!logFile.isEmpty()) {
        m_daemon.setStandardErrorFile(logFile);
    }
    // The daemon prints its address once it listens.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    // Gives nothing after 10 seconds without a whole line, or sooner if the daemon ends; one still
    // running then is left to the destructor.
    const auto address = FirstLine(m_daemon, 10000);
    if (!address) {
        return QStringLiteral("the session bus did not start (is dbus-daemon installed?)");
    }
    m_address = *address;
    return QString();
}

QProcessEnvironment PrivateBus::Joined(QProcessEnvironment environment) const {
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    return environment;
}

}  // namespace ternio::testing
