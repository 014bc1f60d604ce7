// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/screenreader/OrcaSession.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <csignal>

namespace ternio::testing {

namespace {

// Runs the Orca screen reader in a home folder of its own and turns its speech into text that can
// be read back. Start works in a fixed order: folders and environment, speech settings, the bus,
// then Orca, because each step relies on what the earlier ones put in place. Speech-dispatcher
// appends every utterance to speech.txt, and Spoken returns that file as one line of text. m_heard
// is the position in this text up to which speech has been handed out; Heard, WaitForSpeech and
// WaitToHear move it forward. This helper reports success only if all bytes were accepted.
bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

// Ends a process this session started by way of another (speech-dispatcher spawns itself),
// found by the id it wrote down.
void EndByPidFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const qint64 pid = QString::fromLatin1(file.readAll()).trimmed().toLongLong();
    // Only while that process is still the one the file names: it may have ended by itself and
    // its number gone to another process.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    // Unreadable text converts to 0, and kill with 0 would signal the caller's own process group,
    // so only ids above 1 pass. The kernel keeps 15 characters of a process name, which is why the
    // 17 of "speech-dispatcher" are compared in their shortened form.
    if (pid > 1 && comm.open(QIODevice::ReadOnly) &&
        comm.readAll().trimmed().startsWith("speech-dispatch")) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    }
}

}  // namespace

OrcaSession::~OrcaSession() {
    // Orca goes first, while the speech service and the bus it talks to still run. The pid file
    // must be read here in the body, before the home folder goes with the other members.
    Stop(m_orca);
    EndByPidFile(
        m_home.filePath(QStringLiteral("run/speech-dispatcher/pid/speech-dispatcher.pid")));
    // The bus ends last, as a member.
}

// Looks through /proc for a process named exactly "orca" that belongs to the current user, and
// returns the first one's id.
std::optional<qint64> OrcaSession::OtherOrca() {
    const QString uid = QString::number(::getuid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid) {
            continue;
        }
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        QFile status(QStringLiteral("/proc/%1/status").arg(entry));
        // A process can end between the listing and this point, so a file that does not open only
        // skips the entry.
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "orca" ||
            !status.open(QIODevice::ReadOnly)) {
            continue;
        }
        // The Uid line holds several ids, the real one first, which is the one getuid returns. The
        // multiline option lets ^ match at that line inside the file.
        static const QRegularExpression kUid(QStringLiteral("^Uid:\\s+(\\d+)"),
                                             QRegularExpression::MultilineOption);
        if (kUid.match(QString::fromLatin1(status.readAll())).captured(1) == uid) {
            return pid;
        }
    }
    return std::nullopt;
}

// The paths must agree with the rest of the class: "config" is what Start exports as
// XDG_CONFIG_HOME, and speech.txt is what Spoken reads.
QString OrcaSession::SetUpSpeech() const {
    const QString config = m_home.filePath(QStringLiteral("config/speech-dispatcher"));
    if (!QDir().mkpath(config + QStringLiteral("/modules")) ||
        !QDir().mkpath(m_home.filePath(QStringLiteral("speechd-log")))) {
        return QStringLiteral("cannot make speech-dispatcher's folders");
    }
    // Every utterance is written to a file, one a line; audio goes nowhere.
    const bool written =
        WriteFile(config + QStringLiteral("/speechd.conf"),
                  QStringLiteral("AddModule \"capture\" \"sd_generic\" \"capture.conf\"\n"
                                 "DefaultModule capture\n"
                                 "LanguageDefaultModule \"en\" \"capture\"\n"
                                 "AudioOutputMethod \"alsa\"\n"
                                 "Timeout 5\n"
                                 "LogDir \"%1\"\n")
                      .arg(m_home.filePath(QStringLiteral("speechd-log")))) &&
        WriteFile(config + QStringLiteral("/modules/capture.conf"),
                  QStringLiteral("GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> %1\"\n"
                                 "AddVoice \"en\" \"MALE1\" \"capture\"\n"
                                 "GenericLanguage \"en\" \"en\" \"utf-8\"\n")
                      .arg(m_home.filePath(QStringLiteral("speech.txt")))) &&
        WriteFile(m_home.filePath(QStringLiteral(".asoundrc")),
                  QStringLiteral("pcm.!default { type null }\nctl.!default { type hw card 0 }\n"));
    // The writes are joined by &&, so the first failure skips the remaining files.
    return written ? QString() : QStringLiteral("cannot write speech-dispatcher's settings");
}

QString OrcaSession::Start(Reader reader) {
    if (!m_home.isValid()) {
        return QStringLiteral("no home folder for the session");
    }
    // The XDG rules require a runtime folder that only its owner can enter, hence the permissions
    // below.
    const QString runtime = m_home.filePath(QStringLiteral("run"));
    if (!QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return QStringLiteral("cannot make the runtime folder");
    }
    m_environment = m_x.Environment();
    // Home, settings, data and cache all point into the session's folder, so the user's own files
    // are neither read nor changed.
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                         m_home.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                         m_home.filePath(QStringLiteral("cache")));
    // The language is fixed because Start waits for an English phrase.
    m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    if (QString problem = SetUpSpeech(); !problem.isEmpty()) {
        return problem;
    }

    // The bus is given the finished environment because programs it starts inherit it.
    if (QString problem = m_bus.Start(m_environment, m_home.filePath(QStringLiteral("dbus.log")));
        !problem.isEmpty()) {
        return problem;
    }
    // Must come before Orca and any program under test is started, since they need the environment
    // of this bus.
    m_environment = m_bus.Joined(m_environment);
    if (reader == Reader::None) {
        return QString();
    }

    m_orca.setProcessEnvironment(m_environment);
    m_orca.setStandardOutputFile(m_home.filePath(QStringLiteral("orca.log")));
    // Both streams share one file; Append keeps this second opening from cutting off what the
    // first has written.
    m_orca.setStandardErrorFile(m_home.filePath(QStringLiteral("orca.log")), QIODevice::Append);
    m_orca.start(
        QStringLiteral("orca"),
        {QStringLiteral("--user-prefs"), m_home.filePath(QStringLiteral("orca")),
         QStringLiteral("--debug-file"), m_home.filePath(QStringLiteral("orca-debug.txt"))});
    if (!m_orca.waitForStarted(10000)) {
        return QStringLiteral("Orca did not start (is the orca package installed?)");
    }
    // Waiting for the greeting shows that the whole chain from Orca to speech.txt works, and also
    // consumes it, so that it does not turn up in the first text a test asks for.
    if (!WaitToHear(QStringLiteral("Screen reader on"), 40000)) {
        QFile log(m_home.filePath(QStringLiteral("orca.log")));
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("Orca did not speak (%1)\n%2")
            .arg(m_orca.state() == QProcess::Running ? QStringLiteral("running")
                                                     : QStringLiteral("ended"),
                 QString::fromLocal8Bit(log.readAll().right(2000)));
    }
    return QString();
}

QString OrcaSession::Spoken() const {
    QFile file(m_home.filePath(QStringLiteral("speech.txt")));
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    // One utterance a line; the synthesiser's module also breaks them at sentence ends.
    return QString::fromUtf8(file.readAll()).simplified();
}

QString OrcaSession::Heard() {
    const QString all = Spoken();
    // The end of the text is trimmed in Spoken, so new speech starts with the joining space: after
    // "Press" m_heard is 5, and "Press OK" leaves " OK", returned as "OK".
    QString fresh = all.mid(m_heard).trimmed();
    m_heard = all.size();
    return fresh;
}

std::optional<QString> OrcaSession::WaitForSpeech(int timeoutMs) {
    if (!WaitFor([this] { return Spoken().size() > m_heard; }, timeoutMs)) {
        return std::nullopt;
    }
    // An utterance comes in parts; it is complete once nothing has been added for a while.
    for (qsizetype size = -1; Spoken().size() != size;) {
        size = Spoken().size();
        QThread::msleep(400);
    }
    return Heard();
}

std::optional<QString> OrcaSession::WaitToHear(const QString& text, int timeoutMs) {
    std::optional<QString> heard;
    // Keeps the old position for the case of a timeout, so that speech without the wanted text
    // stays available to the next call.
    qsizetype end = m_heard;
    WaitFor(
        [&] {
            // One reading serves the search, the result and the new position; reading again could
            // skip words that arrived in between.
            const QString all = Spoken();
            if (all.mid(m_heard).contains(text)) {
                heard = all.mid(m_heard).trimmed();
                end = all.size();
                return true;
            }
            return false;
        },
        timeoutMs);
    // On success everything read so far counts as heard, including words after the wanted text,
    // and all of it is in the result.
    m_heard = end;
    return heard;
}

}  // namespace ternio::testing
