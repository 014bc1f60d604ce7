// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/support/XSession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <vector>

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
    Stop(m_server);
    Stop(m_host);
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

QString XSession::Start(QSize screen, const QStringList& windowManager, Screen kind) {
    m_screen = screen;
    if (!m_logs.isValid()) {
        return QStringLiteral("no folder for the X session's logs");
    }
    // Every session's server admits only clients with its own cookie. Without it, a client
    // could reach another session's server that is just ending on the same display number,
    // and two tests running side by side would drive each other's windows.
    QFile authority(AuthorityFile());
    if (!authority.open(QIODevice::WriteOnly) ||
        authority.write(WildAuthorityEntry(RandomCookie())) < 0) {
        return QStringLiteral("cannot write the X authority file");
    }
    authority.close();

    // Some window managers keep their settings behind the session bus (xfwm4 in xfconf) and
    // never take over without one; this one is theirs alone.
    if (const QString busProblem =
            m_windowManagerBus.Start(QProcessEnvironment::systemEnvironment());
        !busProblem.isEmpty()) {
        return QStringLiteral("no session bus for the window manager: ") + busProblem;
    }

    // The window manager is the server's first client and stays: a server whose last client
    // leaves starts afresh and refuses clients meanwhile. A display number whose connections
    // still reach another session's ending server refuses our cookie, and the window manager
    // ends at once; then another server is tried.
    QString problem;
    for (int attempt = 0; attempt < 3; ++attempt) {
        problem = StartServer(kind);
        if (problem.isEmpty()) {
            problem = StartWindowManager(windowManager, m_windowManagerBus.Address());
        }
        if (problem.isEmpty()) {
            return QString();
        }
        Stop(m_windowManager);
        Stop(m_server);
        Stop(m_host);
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
        return WaitUntilManaging(name);
    }
    return QStringLiteral("%1 did not take over display %2 (%3)\n%4")
        .arg(name, m_display,
             m_windowManager.state() == QProcess::Running ? QStringLiteral("still running")
                                                          : QStringLiteral("ended"),
             Logs());
}

QString XSession::WaitUntilManaging(const QString& name) const {
    // A window manager names itself on the root window before it has finished starting, and
    // one that is still starting can take a client's map request and handle it only at some
    // later, unrelated event: a program started then would wait for its window. So a probe
    // window of this session's own is mapped until the window manager has framed it; a
    // request it swallowed is made again by a fresh probe.
    const QString title =
        QStringLiteral("probe %1").arg(QRandomGenerator::system()->generate(), 8, 16, QChar('0'));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        QProcess probe;
        probe.setProcessEnvironment(Environment());
        probe.start(QStringLiteral("xmessage"),
                    {QStringLiteral("-title"), title, QStringLiteral("-geometry"),
                     QStringLiteral("+0+0"), title});
        if (!probe.waitForStarted(5000)) {
            return QStringLiteral("xmessage did not start (is x11-utils installed?)");
        }
        const bool framed = WaitFor(
            [&] {
                const auto window = FindWindow(title);
                if (!window || probe.state() != QProcess::Running) {
                    return probe.state() != QProcess::Running;
                }
                // Managed: listed, its state kept by the window manager, its frame known.
                const auto state = Run(QStringLiteral("xprop"),
                                       {QStringLiteral("-id"), *window, QStringLiteral("WM_STATE"),
                                        QStringLiteral("_NET_FRAME_EXTENTS")});
                return state && state->contains(QStringLiteral("window state: Normal")) &&
                       state->contains(QStringLiteral("_NET_FRAME_EXTENTS(CARDINAL) ="));
            },
            3000);
        const bool ran = probe.state() == QProcess::Running;
        Stop(probe);
        if (!ran) {
            return QStringLiteral("the probe window's xmessage ended at once\n%1").arg(Logs());
        }
        if (framed) {
            // Gone again before the program comes, so that no test sees it.
            if (!WaitFor([&] { return !FindWindow(title).has_value(); })) {
                return QStringLiteral("%1 kept the probe window after it ended").arg(name);
            }
            return QString();
        }
    }
    return QStringLiteral("%1 never managed a probe window on display %2\n%3")
        .arg(name, m_display, Logs());
}

QString XSession::AuthorityFile() const {
    return m_logs.filePath(QStringLiteral("Xauthority"));
}

namespace {

// Starts an X server that picks a free display and tells its number on its standard output
// (-displayfd); the display's name, or nothing.
std::optional<QString> StartDisplay(QProcess& server, const QString& program,
                                    const QStringList& arguments) {
    server.start(program, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                      QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
                              arguments);
    if (!server.waitForStarted(5000)) {
        return std::nullopt;
    }
    const auto number = FirstLine(server, 20000);
    return number ? std::optional<QString>(QStringLiteral(":") + *number) : std::nullopt;
}

QString ScreenArgument(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace

QString XSession::StartServer(Screen kind) {
    const QStringList auth{QStringLiteral("-auth"), AuthorityFile()};
    // Xvfb's one output keeps its size; Xephyr's follows xrandr. A resizable screen is Xephyr's,
    // shown in a window of a private Xvfb as large as the screen, so it can shrink and come back.
    QProcess& xvfb = kind == Screen::Fixed ? m_server : m_host;
    xvfb.setStandardErrorFile(m_logs.filePath(QStringLiteral("Xvfb.log")), QIODevice::Append);
    const auto shown =
        StartDisplay(xvfb, QStringLiteral("Xvfb"),
                     auth + QStringList{QStringLiteral("-screen"), QStringLiteral("0"),
                                        ScreenArgument(m_screen) + QStringLiteral("x24")});
    if (!shown) {
        return QStringLiteral("Xvfb did not report its display (is xvfb installed?)\n%1")
            .arg(Logs());
    }
    if (kind == Screen::Fixed) {
        m_display = *shown;
        return QString();
    }
    m_hostDisplay = *shown;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_hostDisplay);
    environment.insert(QStringLiteral("XAUTHORITY"), AuthorityFile());
    m_server.setProcessEnvironment(environment);
    m_server.setStandardErrorFile(m_logs.filePath(QStringLiteral("Xephyr.log")), QIODevice::Append);
    const auto display =
        StartDisplay(m_server, QStringLiteral("Xephyr"),
                     auth + QStringList{QStringLiteral("-screen"), ScreenArgument(m_screen),
                                        QStringLiteral("-resizeable")});
    if (!display) {
        return QStringLiteral(
                   "Xephyr did not report its display (is xserver-xephyr installed?)\n%1")
            .arg(Logs());
    }
    m_display = *display;
    return QString();
}

QString XSession::ResizeScreen(QSize size) {
    if (!Run(QStringLiteral("xrandr"), {QStringLiteral("-s"), ScreenArgument(size)}, 10000)) {
        return QStringLiteral("xrandr could not make the screen %1\n%2")
            .arg(ScreenArgument(size), Logs());
    }
    const bool changed = WaitFor([&] {
        const auto info = Run(QStringLiteral("xdpyinfo"), {});
        return info &&
               info->contains(QStringLiteral("dimensions:    %1 pixels").arg(ScreenArgument(size)));
    });
    if (!changed) {
        return QStringLiteral("the screen did not become %1").arg(ScreenArgument(size));
    }
    m_screen = size;
    return QString();
}

std::optional<QRect> XSession::WorkArea() const {
    const auto area =
        Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    if (!area || !area->contains('=')) {
        return std::nullopt;
    }
    // One rectangle for each desktop; the first is the one in use here.
    const QStringList parts = area->section('=', 1).split(',');
    if (parts.size() < 4) {
        return std::nullopt;
    }
    return QRect(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(),
                 parts[3].trimmed().toInt());
}

QString XSession::Logs() const {
    QString logs;
    for (const char* name : {"Xvfb.log", "Xephyr.log", "wm.log"}) {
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
    logs += QStringLiteral("--- the window manager %1\n")
                .arg(m_windowManager.state() == QProcess::Running
                         ? QStringLiteral("runs")
                         : QStringLiteral("ended with %1").arg(m_windowManager.exitCode()));
    if (!m_toolFailures.isEmpty()) {
        logs +=
            QStringLiteral("--- the X tools' last failures:\n%1\n").arg(m_toolFailures.join('\n'));
    }
    return logs;
}

QProcessEnvironment XSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XAUTHORITY"), AuthorityFile());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return environment;
}

std::optional<QString> XSession::Run(const QString& program, const QStringList& arguments,
                                     int timeoutMs) const {
    QProcess tool;
    // The tools print window titles in the locale's character set: in a plain C locale, as on
    // a machine or in a chroot with no language set, every non-ASCII title would become a
    // conversion failure. C.UTF-8 is in every Debian system.
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(timeoutMs);
    if (finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0) {
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    Stop(tool);
    const QString said = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
    m_toolFailures << QStringLiteral("%1 %2: %3%4")
                          .arg(program, arguments.join(' '),
                               !finished ? QStringLiteral("no answer in %1 ms").arg(timeoutMs)
                               : tool.exitStatus() != QProcess::NormalExit
                                   ? QStringLiteral("crashed")
                                   : QStringLiteral("status %1").arg(tool.exitCode()),
                               said.isEmpty() ? QString() : QStringLiteral(", said: ") + said);
    // The last few say what went wrong lately; a test that waits for a window fails many times.
    while (m_toolFailures.size() > 12) {
        m_toolFailures.removeFirst();
    }
    return std::nullopt;
}

namespace {

struct ManagedWindow {
    QString id;
    QString title;
};

// The window manager lists the windows it manages on the root window; the tree gives their
// titles. A window is in the list once it is mapped and managed, and leaves it when it is
// withdrawn, so this finds exactly the windows a person sees.
std::vector<ManagedWindow> ListManagedWindows(const XSession& session) {
    std::vector<ManagedWindow> windows;
    const auto list = session.Run(QStringLiteral("xprop"),
                                  {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    const auto tree =
        session.Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!list || !tree || !list->contains('#')) {
        return windows;
    }
    QSet<qulonglong> managed;
    for (const QString& id : list->section('#', 1).split(',', Qt::SkipEmptyParts)) {
        managed.insert(id.trimmed().toULongLong(nullptr, 16));
    }
    static const QRegularExpression kLine(QStringLiteral("^\\s*(0x[0-9a-f]+) \"(.*)\": \\("),
                                          QRegularExpression::MultilineOption);
    for (auto match = kLine.globalMatch(*tree); match.hasNext();) {
        const QRegularExpressionMatch line = match.next();
        if (managed.contains(line.captured(1).toULongLong(nullptr, 16))) {
            windows.push_back({line.captured(1), line.captured(2)});
        }
    }
    return windows;
}

}  // namespace

std::optional<QString> XSession::FindWindow(const QString& title) const {
    for (const ManagedWindow& window : ListManagedWindows(*this)) {
        if (window.title == title) {
            return window.id;
        }
    }
    return std::nullopt;
}

QString XSession::ManagedWindows() const {
    QStringList lines;
    for (const ManagedWindow& window : ListManagedWindows(*this)) {
        lines << QStringLiteral("%1 \"%2\"").arg(window.id, window.title);
    }
    return lines.isEmpty() ? QStringLiteral("(no managed window)") : lines.join('\n');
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

std::optional<QRect> XSession::SettledOuterRect(const QString& window) const {
    std::optional<QRect> last;
    int same = 0;
    WaitFor([&] {
        const auto now = OuterRect(window);
        same = now && now == last ? same + 1 : 0;
        last = now;
        return same >= 3;
    });
    return last;
}

void XSession::Click(QPoint point) const {
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
         QStringLiteral("click"), QStringLiteral("1")});
}

bool XSession::Key(const QString& window, const QString& keys) const {
    // A window that has only just been mapped may not be managed yet, and the window manager
    // then does not activate it: the keys would go to another window.
    const bool active = WaitFor([&] {
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}, 2000);
        const auto now = Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
        return now && now->trimmed().toULongLong() == window.toULongLong(nullptr, 0);
    });
    return active && Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}).has_value();
}

bool XSession::CloseByWindowManager(const QString& window) const {
    return Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window})
        .has_value();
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
