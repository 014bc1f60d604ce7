// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/display/XSession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

namespace ternio::testing {

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

std::optional<QString> FirstLine(QProcess& process, int timeoutMs) {
    QByteArray printed;
    WaitFor(
        [&] {
            process.waitForReadyRead(50);
            printed += process.readAllStandardOutput();
            return printed.contains('\n') || process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    if (!printed.contains('\n')) {
        return std::nullopt;
    }
    return QString::fromLatin1(printed.left(printed.indexOf('\n')).trimmed());
}

XSession::~XSession() {
    Stop(m_windowManager);
    Stop(m_windowManagerBus);
    Stop(m_server);
}

namespace {

// An X authority entry that matches every display (the "wild" family), so that the cookie
// can be written before the server has chosen its display number.
QByteArray WildAuthorityEntry(const QByteArray& cookie) {
    QByteArray entry;
    const auto field = [&entry](const QByteArray& bytes) {
        entry.append(static_cast<char>(bytes.size() >> 8));
        entry.append(static_cast<char>(bytes.size() & 0xff));
        entry.append(bytes);
    };
    entry.append('\xff').append('\xff');  // FamilyWild
    field({});                            // any address
    field({});                            // any display number
    field(QByteArrayLiteral("MIT-MAGIC-COOKIE-1"));
    field(cookie);
    return entry;
}

QByteArray RandomCookie() {
    QByteArray cookie(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(cookie.data()),
                                          cookie.size() / 4);
    return cookie;
}

}  // namespace

QString XSession::Start(QSize screen, const QStringList& windowManager) {
    m_screen = screen;
    if (!m_logs.isValid()) {
        return QStringLiteral("no folder for the X session's logs");
    }
    // Every session's server admits only clients with its own cookie. Without it, a client
    // could reach another session's server that is just ending on the same display number,
    // and two tests running side by side would drive each other's windows.
    QFile authority(m_logs.filePath(QStringLiteral("Xauthority")));
    if (!authority.open(QIODevice::WriteOnly) ||
        authority.write(WildAuthorityEntry(RandomCookie())) < 0) {
        return QStringLiteral("cannot write the X authority file");
    }
    authority.close();

    // Some window managers keep their settings behind the session bus (xfwm4 in xfconf) and
    // never take over without one; this one is theirs alone.
    m_windowManagerBus.start(QStringLiteral("dbus-daemon"),
                             {QStringLiteral("--session"), QStringLiteral("--nofork"),
                              QStringLiteral("--print-address=1")});
    const auto busAddress = FirstLine(m_windowManagerBus, 10000);
    if (!busAddress) {
        return QStringLiteral("no session bus for the window manager (is dbus installed?)");
    }

    // The window manager is the server's first client and stays: a server whose last client
    // leaves starts afresh and refuses clients meanwhile. A display number whose connections
    // still reach another session's ending server refuses our cookie, and the window manager
    // ends at once; then another server is tried.
    QString problem;
    for (int attempt = 0; attempt < 3; ++attempt) {
        problem = StartServer();
        if (problem.isEmpty()) {
            problem = StartWindowManager(windowManager, *busAddress);
        }
        if (problem.isEmpty()) {
            return QString();
        }
        Stop(m_windowManager);
        Stop(m_server);
    }
    return problem;
}

QString XSession::StartWindowManager(const QStringList& windowManager, const QString& bus) {
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    const QString name = windowManager.value(0);
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setStandardOutputFile(m_logs.filePath(QStringLiteral("wm.log")),
                                          QIODevice::Append);
    m_windowManager.setStandardErrorFile(m_logs.filePath(QStringLiteral("wm.log")),
                                         QIODevice::Append);
    m_windowManager.start(name, windowManager.mid(1));
    if (!m_windowManager.waitForStarted(5000)) {
        return QStringLiteral("%1 did not start (is its package installed?)").arg(name);
    }
    const bool managing = WaitFor(
        [this] {
            if (m_windowManager.state() == QProcess::NotRunning) {
                return true;  // it could not open the display
            }
            const auto root =
                Run(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            return root && root->contains(QStringLiteral("window id"));
        },
        20000);
    if (managing && m_windowManager.state() == QProcess::Running) {
        return QString();
    }
    return QStringLiteral("%1 did not take over display %2 (%3)\n%4")
        .arg(name, m_display,
             m_windowManager.state() == QProcess::Running ? QStringLiteral("still running")
                                                          : QStringLiteral("ended"),
             Logs());
}

QString XSession::StartServer() {
    m_server.setStandardErrorFile(m_logs.filePath(QStringLiteral("Xvfb.log")), QIODevice::Append);
    // -displayfd lets the server pick a free display and tell us its number.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"),
                    m_logs.filePath(QStringLiteral("Xauthority")), QStringLiteral("-screen"),
                    QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height()),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(5000)) {
        return QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
    }
    const auto number = FirstLine(m_server, 20000);
    if (!number) {
        return QStringLiteral("Xvfb did not report its display\n%1").arg(Logs());
    }
    m_display = QStringLiteral(":") + *number;
    return QString();
}

QString XSession::Logs() const {
    QString logs;
    for (const char* name : {"Xvfb.log", "wm.log"}) {
        QFile file(m_logs.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::ReadOnly)) {
            // The last lines say what went wrong; the server's first ones only list the
            // displays that were taken.
            const QStringList lines =
                QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
            logs += QStringLiteral("--- %1:\n%2\n")
                        .arg(QString::fromLatin1(name), lines.mid(lines.size() - 8).join('\n'));
        }
    }
    return logs;
}

QProcessEnvironment XSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XAUTHORITY"), m_logs.filePath(QStringLiteral("Xauthority")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    environment.insert(m_extraEnvironment);
    return environment;
}

std::optional<QString> XSession::Run(const QString& program, const QStringList& arguments,
                                     int timeoutMs) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        Stop(tool);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

std::optional<QString> XSession::FindWindow(const QString& titlePattern, bool onlyVisible) const {
    QStringList arguments{QStringLiteral("search")};
    if (onlyVisible) {
        arguments << QStringLiteral("--onlyvisible");
    }
    arguments << QStringLiteral("--name") << titlePattern;
    const auto found = Run(QStringLiteral("xdotool"), arguments);
    if (!found) {
        return std::nullopt;
    }
    const QStringList ids = found->split('\n', Qt::SkipEmptyParts);
    if (ids.isEmpty()) {
        return std::nullopt;
    }
    return ids.first().trimmed();
}

std::optional<QRect> XSession::ClientRect(const QString& window) const {
    const auto info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!info) {
        return std::nullopt;
    }
    const auto field = [&info](const char* name) {
        const QRegularExpression pattern(QString::fromLatin1(name) +
                                         QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(*info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

std::optional<QRect> XSession::OuterRect(const QString& window) const {
    const auto client = ClientRect(window);
    const auto extents = Run(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!client || !extents || !extents->contains('=')) {
        return std::nullopt;
    }
    const QStringList parts = extents->section('=', 1).split(',');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    const int left = parts[0].trimmed().toInt();
    const int right = parts[1].trimmed().toInt();
    const int top = parts[2].trimmed().toInt();
    const int bottom = parts[3].trimmed().toInt();
    return client->adjusted(-left, -top, right, bottom);
}

void XSession::Click(QPoint point) const {
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
         QStringLiteral("click"), QStringLiteral("1")});
}

void XSession::Key(const QString& window, const QString& keys) const {
    // A window that has only just been mapped may not be managed yet, and the window manager
    // then does not activate it: the keys would go to another window.
    WaitFor([&] {
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}, 2000);
        const auto active = Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
        return active && active->trimmed().toULongLong() == window.toULongLong(nullptr, 0);
    });
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

void XSession::Keys(const QStringList& arguments) const {
    Run(QStringLiteral("xdotool"), arguments);
}

QImage XSession::Screenshot() const {
    QProcess import;
    import.setProcessEnvironment(Environment());
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(10000)) {
        Stop(import);
        return {};
    }
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

}  // namespace ternio::testing
