// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Launch feedback on X: started as a desktop starts an entry with StartupNotify=true (with
// DESKTOP_STARTUP_ID), the program ends the launch once its first window is up, so the busy
// cursor and the launcher's spinner stop; and its windows name the desktop entry.
#include <QtTest>

#include <xcb/xcb.h>

#include <QRegularExpression>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tests/support/RunningGame.h"
#include "tests/support/XSession.h"

using ternio::testing::RunningGame;
using ternio::testing::WaitFor;
using ternio::testing::XSession;

namespace {

// xcb allocates replies with malloc, so unique_ptr's default delete would be the wrong way to
// release them.
struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }  // NOLINT: xcb's own malloc
};

// The 0 asks the server to create the atom if nobody has used the name yet, so listening can begin
// before any sender exists. Waits for the reply; on failure the result is XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// Listens on the root window for the startup notification messages, as a launcher does, and
/// puts each one's chunks together.
class StartupMessages {
  public:
    // Takes its X authority from this process's own environment, which must be set beforehand.
    // After a failed connection the object can still be asked Connected and destroyed, since
    // xcb_connect returns a connection object even then.
    explicit StartupMessages(const QString& display) {
        m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_connection) != 0) {
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_begin = Atom(m_connection, "_NET_STARTUP_INFO_BEGIN");
        m_more = Atom(m_connection, "_NET_STARTUP_INFO");
        // Startup messages are sent to the root window under the property change mask, so
        // selecting that mask delivers them here although they are client messages.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // Without the flush the request could stay in xcb's buffer while the program starts, and
        // its messages would be missed.
        xcb_flush(m_connection);
    }
    ~StartupMessages() { xcb_disconnect(m_connection); }
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    [[nodiscard]] bool Connected() const { return xcb_connection_has_error(m_connection) == 0; }

    /// Every whole message received so far.
    QStringList Received() {
        // Takes what has arrived without blocking, so it suits being polled by WaitFor.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            // The top bit marks events sent by another client: 161 & 0x7f is 33, a client message.
            // Comparing the raw value would skip the very messages wanted.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                // A new beginning drops the remains of a message that never got its final zero
                // byte.
                if (message->type == m_begin) {
                    m_partial.clear();
                }
                if (message->type == m_begin || message->type == m_more) {
                    Append(message->data.data8, sizeof(message->data.data8));
                }
            }
            std::free(event);  // NOLINT(cppcoreguidelines-no-malloc): xcb's own
        }
        // The list keeps growing over calls, so a message seen in an earlier poll is still there
        // for later checks.
        return m_messages;
    }

  private:
    // A message comes in chunks of 20 bytes and ends at the first zero byte; what follows in that
    // chunk is padding. A 37-byte text takes two: 20 bytes, then 17 and the zero.
    void Append(const std::uint8_t* data, std::size_t size) {
        for (std::size_t index = 0; index < size; ++index) {
            if (data[index] == 0) {
                m_messages << QString::fromUtf8(m_partial);
                m_partial.clear();
                return;
            }
            m_partial.append(static_cast<char>(data[index]));
        }
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_begin = 0;
    xcb_atom_t m_more = 0;
    // Kept as bytes until the end, because a UTF-8 character may be split between two chunks.
    QByteArray m_partial;
    QStringList m_messages;
};

}  // namespace

class LaunchFeedbackTest : public QObject {
    Q_OBJECT

  private slots:
    void theLaunchEndsWithTheFirstWindow();
};

void LaunchFeedbackTest::theLaunchEndsWithTheFirstWindow() {
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QProcessEnvironment x = session.Environment();
    // The listener connects from this test process, and xcb_connect looks for the authority file
    // in the process environment, not in x.
    qputenv("XAUTHORITY", x.value(QStringLiteral("XAUTHORITY")).toLocal8Bit());
    // Listens before the program is started, so that even an early message is caught.
    StartupMessages messages(x.value(QStringLiteral("DISPLAY")));
    QVERIFY(messages.Connected());

    const QString id = QStringLiteral("ternio-launcher-4711_TIME0");
    QProcessEnvironment environment = x;
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), id);
    // The window is searched for by its English title, so the developer's language must not reach
    // the program.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    RunningGame game(session, environment);
    const auto welcome = game.WaitForWindow(QStringLiteral("Welcome to Ternio"), 40000);
    QVERIFY2(welcome.has_value(), qPrintable(game.Missing("the welcome window")));

    // The value may be sent with or without quotes, so both spellings count. The list is searched
    // for a whole element: a message with further fields after the ID would not match.
    const QString removal = QStringLiteral("remove: ID=\"%1\"").arg(id);
    const QString removalUnquoted = QStringLiteral("remove: ID=%1").arg(id);
    QVERIFY2(WaitFor(
                 [&] {
                     const QStringList received = messages.Received();
                     return received.contains(removal) || received.contains(removalUnquoted);
                 },
                 10000),
             qPrintable(QStringLiteral("received: ") + messages.Received().join(" | ")));

    // The welcome window names the desktop entry to KWin and to GNOME's shell.
    for (const QString& property :
         {QStringLiteral("_KDE_NET_WM_DESKTOP_FILE"), QStringLiteral("_GTK_APPLICATION_ID")}) {
        const auto printed =
            session.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), *welcome, property});
        // Compares the property's type as well as its value; a missing property prints other text
        // and fails here too.
        QCOMPARE(printed.value_or(QString()).trimmed(),
                 property + QStringLiteral("(UTF8_STRING) = \"org.ternio.ternio\""));
    }
}

// The test opens no window of its own, so it needs no display before XSession provides one.
QTEST_GUILESS_MAIN(LaunchFeedbackTest)
#include "tst_launchfeedback.moc"
