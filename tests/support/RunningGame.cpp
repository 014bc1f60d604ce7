// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/support/RunningGame.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

namespace ternio::testing {

namespace {

// What each of the process's threads is waiting in, by the kernel's account: enough to tell a
// program that waits for input from one that hangs on a lock while it ends.
QString ThreadStates(qint64 pid) {
    // The kernel keeps a folder for each thread under /proc/PID/task: comm holds the thread's
    // name, wchan the kernel function it sleeps in.
    QStringList states;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + QStringLiteral("/%1/comm").arg(task));
        QFile wait(tasks + QStringLiteral("/%1/wchan").arg(task));
        // A thread can end between the listing and here. Its files then do not open, both reads
        // give nothing and its entry is a bare " in ", which does no harm in a diagnostic.
        name.open(QIODevice::ReadOnly);
        wait.open(QIODevice::ReadOnly);
        states << QStringLiteral("%1 in %2")
                      .arg(QString::fromLatin1(name.readAll().trimmed()),
                           QString::fromLatin1(wait.readAll().trimmed()));
    }
    return states.join(QStringLiteral(", "));
}

}  // namespace

// Keeps only a reference to the session, which must outlive this object. The start is not waited
// for, so a program that fails to start shows up only in the later waits. With Kept, the error
// output gathers in the QProcess until Errors() reads it.
RunningGame::RunningGame(const XSession& session, const QProcessEnvironment& environment,
                         const QStringList& arguments, ErrorOutput errors)
    : m_session(session) {
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(errors == ErrorOutput::Shown ? QProcess::ForwardedErrorChannel
                                                                 : QProcess::SeparateChannels);
    m_program.start(QStringLiteral(TERNIO_EXECUTABLE), arguments);
}

// Asks the program to end, and kills it if it has not within 3 seconds; one that has already ended
// is left alone.
RunningGame::~RunningGame() {
    Stop(m_program);
}

void RunningGame::LogWhyMissing(const QString& title) const {
    // In the log and in full: a test's failure message is cut short.
    const auto tree = m_session.Run(QStringLiteral("xwininfo"),
                                    {QStringLiteral("-root"), QStringLiteral("-tree")});
    QString windows;
    // Each top-level window as the server has it: mapped or not, and whether it asked to pass
    // the window manager by.
    static const QRegularExpression kTopLevel(QStringLiteral("^     (0x[0-9a-f]+) \"([^\"]*)\""),
                                              QRegularExpression::MultilineOption);
    // The pattern wants exactly five spaces before the id, the indent of the root's direct
    // children; deeper windows are indented further and do not match, nor do windows without a
    // quoted title. If xwininfo failed, the text is empty and the list stays so.
    for (auto match = kTopLevel.globalMatch(tree.value_or(QString())); match.hasNext();) {
        const QRegularExpressionMatch window = match.next();
        // A window may vanish after the tree was read; it is then still listed, with no states
        // after its colon.
        const auto info =
            m_session.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window.captured(1)});
        static const QRegularExpression kState(
            QStringLiteral("(Map State|Override Redirect State): (\\S+)"));
        QStringList states;
        for (auto state = kState.globalMatch(info.value_or(QString())); state.hasNext();) {
            const QRegularExpressionMatch found = state.next();
            // "Map State: IsViewable" becomes "Map State IsViewable".
            states << found.captured(1) + QStringLiteral(" ") + found.captured(2);
        }
        windows +=
            QStringLiteral("%1 \"%2\": %3\n")
                .arg(window.captured(1), window.captured(2), states.join(QStringLiteral(", ")));
    }
    // All the texts go into one arg call, which replaces the markers in a single pass: a "%1"
    // inside a title or a log is not taken for a marker. The threads are read only while the
    // program runs, as an ended one has no process id.
    qWarning().noquote() << QStringLiteral(
                                "no window \"%1\" is managed.\nmanaged windows:\n%2\n"
                                "top-level windows:\n%3the program's threads: %4\n"
                                "the window manager's threads: %5\nwindow tree:\n%6\n%7")
                                .arg(title, m_session.ManagedWindows(), windows,
                                     Running() ? ThreadStates(m_program.processId())
                                               : QStringLiteral("(ended)"),
                                     ThreadStates(m_session.WindowManagerProcessId()),
                                     tree.value_or(QStringLiteral("(none)")), m_session.Logs());
}

QString RunningGame::Missing(const QString& what) const {
    return QStringLiteral("%1 did not appear (the program %2; details in the log above)")
        .arg(what, Running() ? QStringLiteral("runs")
                             : QStringLiteral("ended with %1, %2")
                                   .arg(m_program.exitCode())
                                   .arg(m_program.errorString()));
}

std::optional<QString> RunningGame::WaitForWindow(const QString& title, int timeoutMs) const {
    std::optional<QString> window;
    // The condition stores what it finds, so the id returned is that of the last poll, and empty
    // after a timeout. The time is checked only between polls, each of which runs X tools, so the
    // wait can overrun a little.
    if (!WaitFor([&] { return (window = m_session.FindWindow(title)).has_value(); }, timeoutMs)) {
        LogWhyMissing(title);
    }
    return window;
}

bool RunningGame::WaitUntilGone(const QString& title) const {
    // The first check comes at once, so a window that has not appeared yet counts as gone: wait
    // for it before calling this.
    return WaitFor([&] { return !m_session.FindWindow(title).has_value(); }, 20000);
}

QString RunningGame::WaitForEnd(int timeoutMs) {
    // waitForFinished also returns false for a process that has already ended, so Running() is
    // asked first. After a timeout the program is left running, which lets its threads be read
    // here.
    if (Running() && !m_program.waitForFinished(timeoutMs)) {
        return QStringLiteral("the program did not end within %1 ms; its threads: %2")
            .arg(timeoutMs)
            .arg(ThreadStates(m_program.processId()));
    }
    // Checked before the exit code, which means nothing after a crash.
    if (m_program.exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("the program crashed: %1").arg(m_program.errorString());
    }
    return m_program.exitCode() == 0
               ? QString()
               : QStringLiteral("the program ended with status %1").arg(m_program.exitCode());
}

QString RunningGame::QuitWithYes(const QString& window, const QString& questionTitle) {
    // Key sends nothing until the window is the active one, so the shortcut cannot land in another
    // window.
    if (!m_session.Key(window, QStringLiteral("alt+q"))) {
        return QStringLiteral("the game window never became active\n%1").arg(m_session.Logs());
    }
    const auto question = WaitForWindow(questionTitle);
    if (!question) {
        return Missing(QStringLiteral("the quit question"));
    }
    // Return goes to the question's own id, not the game window's, again only once it is active.
    if (!m_session.Key(*question, QStringLiteral("Return"))) {
        return QStringLiteral("the quit question never became active\n%1").arg(m_session.Logs());
    }
    return WaitForEnd();
}

}  // namespace ternio::testing
