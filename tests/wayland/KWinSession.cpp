// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/wayland/KWinSession.h"

#include <QFile>
#include <QStandardPaths>

namespace ternio::testing {

namespace {

const QString kSocket = QStringLiteral("ternio-test-kwin");

}  // namespace

KWinSession::KWinSession(const XSession& x)
    : CompositorSession(x,
                        {.program = QStringLiteral("kwin_wayland"),
                         .package = QStringLiteral("kwin-wayland"),
                         .socket = kSocket,
                         .outputTitle = QStringLiteral("KDE Wayland Compositor (%1)").arg(kSocket),
                         .ownBusAndHome = true}) {}

QString KWinSession::Start(QSize size, int scale) {
    const QString kwin = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    if (kwin.isEmpty()) {
        return QStringLiteral("kwin_wayland not found (is the kwin-wayland package installed?)");
    }
    if (QString problem = Prepare(); !problem.isEmpty()) {
        return problem;
    }
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FilePath(QStringLiteral("config")));

    // KWin starts this once XWayland is up: it leaves XWayland's display where the test reads it.
    const QString displayFile = FilePath(QStringLiteral("xwayland-display"));
    const QString reporter = FilePath(QStringLiteral("report-display"));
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
    if (QString problem = Launch(kwin, arguments, environment); !problem.isEmpty()) {
        // The installed binary carries a file capability (to raise its limits) that a process
        // whose bounding set lacks it may not exec; a copy without the capability runs.
        const QString copy = FilePath(QStringLiteral("kwin_wayland"));
        if (!QFile::copy(kwin, copy)) {
            return problem;
        }
        if (problem = Launch(copy, arguments, environment); !problem.isEmpty()) {
            return problem;
        }
    }
    return WaitUntilUp(40000, [&] {
        QFile file(displayFile);
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
        m_xwayland = lines.value(0);
        m_xauthority = lines.value(1);
        return !m_xwayland.isEmpty();
    });
}

QProcessEnvironment KWinSession::ClientEnvironment() const {
    // A client of KWin alone, then XWayland's display, the session's home and names.
    QProcessEnvironment environment = CompositorSession::ClientEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_xwayland);
    if (m_xauthority.isEmpty()) {
        environment.remove(QStringLiteral("XAUTHORITY"));
    } else {
        environment.insert(QStringLiteral("XAUTHORITY"), m_xauthority);
    }
    environment.insert(QStringLiteral("HOME"), RuntimeFolder());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FilePath(QStringLiteral("config")));
    // As Plasma's session start names it.
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    return environment;
}

}  // namespace ternio::testing
