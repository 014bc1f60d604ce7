/*
 * Runs a private X server with a window manager and drives whatever windows open on it through
 * command-line tools. Start must succeed first: it learns the display name that Environment hands
 * to each later process. Run then wraps a single tool call, and the window queries parse its text,
 * while clicks, keys and screenshots work in the same root-window coordinates the queries return.
 * The two long-lived processes end with the object.
 */
#include "tests/display/XSession.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace ternio::testing {

// The condition is tested before the clock, so it runs at least once even with a timeout of 0. The
// sleep blocks this thread without an event loop, so a condition that needs process output must
// pump it itself.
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
    // A process that ignores the polite request is killed after 3 seconds; the second wait
    // collects it, so Stop can take about 6 seconds.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

XSession::~XSession() {
    // The window manager is a client of the server, so it goes first, while its display still
    // exists.
    Stop(m_windowManager);
    Stop(m_server);
}

// Returns an empty string on success, otherwise the reason for the failure.
QString XSession::Start(QSize screen) {
    m_screen = screen;
    // -displayfd lets the server pick a free display and tell us its number.
    m_server.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(5000)) {
        return QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
    }
    QByteArray number;
    const bool announced = WaitFor(
        [&] {
            // WaitFor runs no event loop, so this call is what reads the pipe. Output may come in
            // pieces, "9" and then "9\n"; only the newline shows that the number is whole, giving
            // ":99".
            m_server.waitForReadyRead(50);
            number += m_server.readAllStandardOutput();
            return number.contains('\n');
        },
        20000);
    if (!announced) {
        return QStringLiteral("Xvfb did not report its display");
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    // Needs m_display, so it cannot move above the assignment.
    m_windowManager.setProcessEnvironment(Environment());
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager.waitForStarted(5000)) {
        return QStringLiteral("openbox did not start (is the openbox package installed?)");
    }
    // A started process may not manage windows yet. A window manager announces itself by this root
    // property, and xprop prints "window id" only once it is set.
    const bool managing = WaitFor(
        [this] {
            const auto root =
                Run(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            return root && root->contains(QStringLiteral("window id"));
        },
        20000);
    return managing ? QString() : QStringLiteral("openbox did not take over the display");
}

QProcessEnvironment XSession::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // With this or the scale factor inherited from the developer's desktop, programs could reach
    // another display or open at sizes the tests don't expect.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return environment;
}

// Gives standard output only if the tool ended normally with code 0. An empty string is therefore
// a success without output, unlike nullopt.
std::optional<QString> XSession::Run(const QString& program, const QStringList& arguments,
                                     int timeoutMs) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        // Matters after a timeout; a tool that has already ended makes Stop return at once.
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
    // xdotool prints one id per line; with several matches the first one wins.
    return ids.first().trimmed();
}

std::optional<QRect> XSession::ClientRect(const QString& window) const {
    const auto info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!info) {
        return std::nullopt;
    }
    const auto field = [&info](const char* name) {
        // The sign is optional because a window partly off the left or top edge has negative
        // coordinates.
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
    // The property lists left, right, top, bottom. With "= 1, 1, 20, 5", a client area of 400x300
    // at 100,100 becomes 402x325 at 99,80.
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
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    // Names no window, so the key goes to whichever has the focus; hence the synchronous
    // activation before it.
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

QImage XSession::Screenshot() const {
    // Doesn't go through Run, which would decode the PNG bytes as text and spoil them. A timeout
    // gives a null image.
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
