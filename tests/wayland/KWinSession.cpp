// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/wayland/KWinSession.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ternio::testing {

namespace {

const QString kSocket = QStringLiteral("ternio-test-kwin");

}  // namespace

KWinSession::~KWinSession() {
    Stop(m_kwin);
    Stop(m_bus);
}

QString KWinSession::Start(QSize size, int scale) {
    if (!m_runtime.isValid()) {
        return QStringLiteral("no runtime folder");
    }
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QString kwin = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    if (kwin.isEmpty()) {
        return QStringLiteral("kwin_wayland not found (is the kwin-wayland package installed?)");
    }
    QProcessEnvironment environment = m_x.Environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("HOME"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_runtime.filePath(QStringLiteral("config")));
    m_bus.setProcessEnvironment(environment);
    m_bus.setStandardErrorFile(m_runtime.filePath(QStringLiteral("dbus.log")));
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
    const auto address = FirstLine(m_bus, 10000);
    if (!address) {
        return QStringLiteral("the session bus did not start (is dbus-daemon installed?)");
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), *address);

    // KWin starts this once XWayland is up: it leaves XWayland's display where the test reads it.
    const QString displayFile = m_runtime.filePath(QStringLiteral("xwayland-display"));
    const QString reporter = m_runtime.filePath(QStringLiteral("report-display"));
    {
        QFile script(reporter);
        if (!script.open(QIODevice::WriteOnly)) {
            return QStringLiteral("cannot write ") + reporter;
        }
        script.write(QStringLiteral("#!/bin/sh\n{ echo \"$DISPLAY\"; echo \"$XAUTHORITY\"; } > "
                                    "'%1.part' && mv '%1.part' '%1'\n")
                         .arg(displayFile)
                         .toUtf8());
    }
    QFile::setPermissions(reporter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QStringList arguments{QStringLiteral("--x11-display"),
                                environment.value(QStringLiteral("DISPLAY")),
                                QStringLiteral("--width"),
                                QString::number(size.width()),
                                QStringLiteral("--height"),
                                QString::number(size.height()),
                                QStringLiteral("--scale"),
                                QString::number(scale),
                                QStringLiteral("--xwayland"),
                                QStringLiteral("--socket"),
                                kSocket,
                                QStringLiteral("--no-lockscreen"),
                                QStringLiteral("--no-global-shortcuts"),
                                QStringLiteral("--no-kactivities"),
                                reporter};
    m_kwin.setProcessEnvironment(environment);
    m_kwin.setProcessChannelMode(QProcess::MergedChannels);
    m_kwin.setStandardOutputFile(m_runtime.filePath(QStringLiteral("kwin.log")));
    m_kwin.start(kwin, arguments);
    if (!m_kwin.waitForStarted(10000)) {
        // The installed binary carries a file capability (to raise its limits) that a process
        // whose bounding set lacks it may not exec; a copy without the capability runs.
        const QString copy = m_runtime.filePath(QStringLiteral("kwin_wayland"));
        if (!QFile::copy(kwin, copy)) {
            return QStringLiteral("kwin_wayland did not start: ") + m_kwin.errorString();
        }
        m_kwin.start(copy, arguments);
        if (!m_kwin.waitForStarted(10000)) {
            return QStringLiteral("kwin_wayland did not start: ") + m_kwin.errorString();
        }
    }
    const bool ready = WaitFor(
        [&] {
            QFile file(displayFile);
            if (!file.open(QIODevice::ReadOnly)) {
                return false;
            }
            const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
            m_xwayland = lines.value(0);
            m_xauthority = lines.value(1);
            return !m_xwayland.isEmpty() && QFile::exists(m_runtime.filePath(kSocket)) &&
                   Window().has_value();
        },
        40000);
    return ready ? QString() : QStringLiteral("KWin did not come up: ") + Log();
}

QProcessEnvironment KWinSession::ClientEnvironment() const {
    QProcessEnvironment environment = m_x.Environment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), m_xwayland);
    if (m_xauthority.isEmpty()) {
        environment.remove(QStringLiteral("XAUTHORITY"));
    } else {
        environment.insert(QStringLiteral("XAUTHORITY"), m_xauthority);
    }
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("HOME"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_runtime.filePath(QStringLiteral("config")));
    // As Plasma's session start names it.
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        // As under mutter: Qt's Wayland plugin brings in code the fast unwinder cannot walk.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":fast_unwind_on_malloc=0"));
    }
    return environment;
}

std::optional<QString> KWinSession::Window() const {
    const auto tree =
        m_x.Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    static const QRegularExpression kKWin(
        QStringLiteral("(0x[0-9a-f]+) \"KDE Wayland Compositor \\(%1\\)").arg(kSocket));
    const auto match = kKWin.match(tree.value_or(QString()));
    return match.hasMatch() ? std::optional<QString>(match.captured(1)) : std::nullopt;
}

QRect KWinSession::Area() const {
    return m_x.ClientRect(Window().value_or(QString())).value_or(QRect());
}

void KWinSession::Key(const QString& keys) const {
    m_x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"),
                                        Window().value_or(QString()), keys});
}

QString KWinSession::Log() const {
    QFile log(m_runtime.filePath(QStringLiteral("kwin.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

}  // namespace ternio::testing
