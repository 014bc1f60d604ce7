// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/support/CompositorSession.h"

#include <QFile>
#include <QRegularExpression>
#include <utility>

namespace ternio::testing {

// Runs a nested Wayland compositor as a child process and works out the environments for it and
// for its clients. Start goes through Prepare, Launch and WaitUntilUp, and stops at the first that
// returns a message; a caller taking the steps singly needs the same order. The runtime folder
// ties them together: the socket, the logs and, for some compositors, the home all lie in it.
// Window finds the output window anew at each call, and WaitUntilUp, Area and Key build on it.
CompositorSession::CompositorSession(const XSession& x, Compositor compositor)
    : m_x(x), m_compositor(std::move(compositor)) {}

// Members are destroyed in reverse order of declaration, so m_runtime, which holds the socket and
// the logs, outlasts both the process and the bus.
CompositorSession::~CompositorSession() {
    // Its clients' compositor first; the bus it runs on ends after it, as a member.
    Stop(m_process);
}

QString CompositorSession::Start(const QStringList& arguments, int timeoutMs) {
    if (QString problem = Prepare(); !problem.isEmpty()) {
        return problem;
    }
    // Environment() is asked only after Prepare, because it names the private bus only once that
    // has started.
    if (QString problem = Launch(m_compositor.program, arguments, Environment());
        !problem.isEmpty()) {
        return problem;
    }
    return WaitUntilUp(timeoutMs);
}

QString CompositorSession::Prepare() {
    if (!m_runtime.isValid()) {
        return QStringLiteral("no runtime folder");
    }
    // An XDG runtime folder must be open to its owner alone.
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The flag keeps a repeated Prepare from starting a second bus.
    if (m_compositor.ownBusAndHome && !m_busStarted) {
        if (QString problem = m_bus.Start(Environment(), FilePath(QStringLiteral("dbus.log")));
            !problem.isEmpty()) {
            return problem;
        }
        m_busStarted = true;
    }
    return QString();
}

// Success means only that the process exists; whether it can serve clients is for WaitUntilUp to
// find out.
QString CompositorSession::Launch(const QString& executable, const QStringList& arguments,
                                  const QProcessEnvironment& environment) {
    m_process.setProcessEnvironment(environment);
    // Errors go into the same log as ordinary output, so Log() can show both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(FilePath(QStringLiteral("compositor.log")));
    m_process.start(executable, arguments);
    if (!m_process.waitForStarted(10000)) {
        return QStringLiteral("%1 did not start (is the %2 package installed?): %3")
            .arg(m_compositor.program, m_compositor.package, m_process.errorString());
    }
    return QString();
}

QString CompositorSession::WaitUntilUp(int timeoutMs, const std::function<bool()>& ready) {
    const bool up = WaitFor(
        [&] {
            // The checks run from left to right and stop at the first that fails, so xwininfo is
            // run only once the socket exists.
            return (!ready || ready()) && QFile::exists(FilePath(m_compositor.socket)) &&
                   Window().has_value();
        },
        timeoutMs);
    return up ? QString()
              : QStringLiteral("%1 did not come up: %2").arg(m_compositor.program, Log());
}

QString CompositorSession::FilePath(const QString& name) const {
    return m_runtime.filePath(name);
}

QProcessEnvironment CompositorSession::Environment() const {
    QProcessEnvironment environment = m_x.Environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    if (m_compositor.ownBusAndHome) {
        environment.insert(QStringLiteral("HOME"), m_runtime.path());
        if (m_busStarted) {
            environment = m_bus.Joined(environment);
        }
    }
    return environment;
}

// Built from the X session's environment and not from Environment(), so the compositor's private
// home and bus are not passed on.
QProcessEnvironment CompositorSession::ClientEnvironment() const {
    QProcessEnvironment environment = m_x.Environment();
    // With DISPLAY or a forced Qt platform left in place, a client could open on the X session
    // directly and bypass the compositor.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_compositor.socket);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        // Under the sanitizers: the UBSan runtime's own set-up, which Qt's Wayland title bar
        // brings about, is known by its library only to the slow unwinder.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":fast_unwind_on_malloc=0"));
    }
    return environment;
}

std::optional<QString> CompositorSession::Window() const {
    const auto tree =
        m_x.Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    // xdotool's search by name passes some of these windows by; the window tree has them all.
    const QRegularExpression output(QStringLiteral("(0x[0-9a-f]+) \"") +
                                    QRegularExpression::escape(m_compositor.outputTitle));
    // If xwininfo gave no output, the empty string matches nothing and the result is nullopt.
    const auto match = output.match(tree.value_or(QString()));
    return match.hasMatch() ? std::optional<QString>(match.captured(1)) : std::nullopt;
}

QRect CompositorSession::Area() const {
    return m_x.ClientRect(Window().value_or(QString())).value_or(QRect());
}

void CompositorSession::Key(const QString& keys) const {
    m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"),
                                        Window().value_or(QString()), keys});
}

// Empty too when the log can't be opened, as before Launch has created it.
QString CompositorSession::Log() const {
    QFile log(FilePath(QStringLiteral("compositor.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

}  // namespace ternio::testing
