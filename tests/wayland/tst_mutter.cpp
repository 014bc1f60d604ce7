// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Natively on a Wayland compositor that draws no title bars (mutter, nested in a window of its
// own X server): the game window has the title bar the program draws itself, which moves the
// window, keeps it at its size when asked to maximise, and closes it after the quit question.
#include <QtTest>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/CompositorSession.h"
#include "tests/support/Pixels.h"
#include "tests/support/RunningGame.h"
#include "tests/support/XSession.h"
#include "tests/wayland/ToplevelLog.h"

using ternio::testing::ColourBounds;
using ternio::testing::CompositorSession;
using ternio::testing::ErrorOutput;
using ternio::testing::RunningGame;
using ternio::testing::Stop;
using ternio::testing::Toplevel;
using ternio::testing::ToplevelsIn;
using ternio::testing::WaitFor;
using ternio::testing::XSession;

namespace {

const QString kSocket = QStringLiteral("ternio-test-mutter");
const QColor kGameBlue(0, 0, 192);

/// mutter as a nested Wayland compositor without XWayland, on a session bus of its own, shown
/// in a window on the X session.
class Mutter : public CompositorSession {
  public:
    explicit Mutter(const XSession& x)
        : CompositorSession(x, {.program = QStringLiteral("mutter"),
                                .package = QStringLiteral("mutter"),
                                .socket = kSocket,
                                .outputTitle = QStringLiteral("mutter\""),
                                .ownBusAndHome = true}) {}

    QString Start() {
        return CompositorSession::Start(
            {QStringLiteral("--nested"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
             QStringLiteral("--wayland-display=") + kSocket},
            30000);
    }

    /// The environment of a client of mutter alone, in a GNOME session.
    QProcessEnvironment ClientEnvironment() const {
        QProcessEnvironment environment = CompositorSession::ClientEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        environment.insert(QStringLiteral("LANGUAGE"), QString());
        return environment;
    }
};

/// Starts an X session with mutter on it; empty on success, otherwise what went wrong.
QString StartSession(XSession& x, Mutter& mutter) {
    const QString problem = x.Start(QSize(1280, 1024));
    return problem.isEmpty() ? mutter.Start() : problem;
}

/// Takes the welcome window's OK and the "New Game" box by Enter, as a person would; empty once
/// the game window shows, otherwise what did not.
QString OpenTheGame(const XSession& x, const Mutter& mutter, QRect& window) {
    const QRect area = mutter.Area();
    if (!WaitFor(
            [&] { return ColourBounds(x.Screenshot(), area, QColor(0, 255, 0)).width() > 100; },
            40000)) {
        return QStringLiteral("the welcome window's OK did not show");
    }
    mutter.Key(QStringLiteral("Return"));  // OK
    QTest::qWait(1000);
    mutter.Key(QStringLiteral("Return"));  // the "New Game" box
    if (!WaitFor([&] {
            return (window = ColourBounds(x.Screenshot(), area, kGameBlue)).width() > 500;
        })) {
        return QStringLiteral("no game window");
    }
    QTest::qWait(500);
    window = ColourBounds(x.Screenshot(), area, kGameBlue);
    return QString();
}

}  // namespace

class MutterTest : public QObject {
    Q_OBJECT

  private slots:
    void theGameWindowsTitleBarMovesKeepsItsSizeAndCloses();
    void theLaunchEndsWithTheFirstWindow();
    void theBoxesAreDialogsOfTheirWindowsAndTheGameKeepsItsSize();
};

void MutterTest::theGameWindowsTitleBarMovesKeepsItsSizeAndCloses() {
    XSession x;
    Mutter mutter(x);
    QString problem = StartSession(x, mutter);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    RunningGame game(x, mutter.ClientEnvironment(), {}, ErrorOutput::Kept);
    QVERIFY(game.Process().waitForStarted(10000));
    const QRect area = mutter.Area();
    const auto window = [&] { return ColourBounds(x.Screenshot(), area, kGameBlue); };
    QRect client;
    problem = OpenTheGame(x, mutter, client);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QSize size = client.size();
    // The title bar is the strip right above the window's own blue.
    const QPoint titleBar(client.center().x(), client.top() - 15);

    // Dragged by its title bar, the window follows.
    const QPoint by(60, 40);
    // The first press in mutter's X window only brings the pointer to it: one on the empty
    // desktop first.
    x.Click(area.topLeft() + QPoint(10, 10));
    QTest::qWait(500);
    QStringList drag{QStringLiteral("mousemove"), QString::number(titleBar.x()),
                     QString::number(titleBar.y()), QStringLiteral("mousedown"),
                     QStringLiteral("1")};
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = titleBar + by * step / 4;
        drag << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y());
    }
    drag << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup")
         << QStringLiteral("1");
    x.Run(QStringLiteral("xdotool"), drag);
    QVERIFY2(WaitFor([&] { return window().topLeft() == client.topLeft() + by; }, 5000),
             qPrintable(QStringLiteral("the window is at %1,%2, not moved from %3,%4 by the "
                                       "title bar")
                            .arg(window().x())
                            .arg(window().y())
                            .arg(client.x())
                            .arg(client.y())));

    // The maximise button, left of the close button, asks to maximise: the window stays at its
    // size.
    client = window();
    x.Click(QPoint(client.right() - 37, client.top() - 15));
    QTest::qWait(2000);
    QVERIFY(game.Running());
    QVERIFY2(WaitFor([&] { return window().size() == size; }, 5000),
             qPrintable(QStringLiteral("%1 by %2").arg(window().width()).arg(window().height())));

    // The close button, at the title bar's right end, asks the quit question; Yes, the default,
    // ends the program. (Enter alone on the game window would press its focused button.)
    client = window();
    x.Click(QPoint(client.right() - 14, client.top() - 15));
    QTest::qWait(1500);
    QVERIFY(game.Running());
    mutter.Key(QStringLiteral("Return"));
    // Not ended: the close button did not ask to quit.
    const QString ended = game.WaitForEnd(10000);
    QVERIFY2(ended.isEmpty(), qPrintable(ended + QStringLiteral(": ") + game.Errors()));
}

// Started with the token a launcher got for it (XDG_ACTIVATION_TOKEN, as desktops pass it for an
// entry with StartupNotify=true), the first window hands it to the compositor, which ends the
// launch feedback and lets the window take the focus.
void MutterTest::theLaunchEndsWithTheFirstWindow() {
    XSession x;
    Mutter mutter(x);
    const QString problem = StartSession(x, mutter);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QProcessEnvironment environment = mutter.ClientEnvironment();
    const QString token = QStringLiteral("ternio-launch-4711");
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    // The client's side of the protocol, on its error output.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    RunningGame game(x, environment, {}, ErrorOutput::Kept);
    QVERIFY(game.Process().waitForStarted(10000));
    const QRegularExpression activation(
        QStringLiteral("-> xdg_activation_v1@\\d+\\.activate\\(\"%1\", wl_surface@\\d+\\)")
            .arg(token));
    QString said;
    QVERIFY2(WaitFor(
                 [&] {
                     game.Process().waitForReadyRead(100);
                     said += game.Errors();
                     return activation.match(said).hasMatch();
                 },
                 40000),
             "the first window did not hand the launch's token to the compositor");
}

// Every box is a dialog of the window it belongs to (xdg_toplevel.set_parent), the first "New
// Game" box of the welcome window the person is looking at; the game window asks for one size as
// its least and its most, so a compositor offers no maximising. (mutter 43 still places the
// boxes by its own rule, at the free area's top left: it centres only the dialogs a program
// marks modal through GTK's own protocol, which Qt does not speak.)
void MutterTest::theBoxesAreDialogsOfTheirWindowsAndTheGameKeepsItsSize() {
    XSession x;
    Mutter mutter(x);
    QString problem = StartSession(x, mutter);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTemporaryDir logs;
    QProcessEnvironment environment = mutter.ClientEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess game;
    game.setProcessEnvironment(environment);
    const QString logFile = logs.filePath(QStringLiteral("protocol.log"));
    game.setStandardErrorFile(logFile);
    game.start(QStringLiteral(TERNIO_EXECUTABLE), {});
    QVERIFY(game.waitForStarted(10000));
    const auto ended = qScopeGuard([&game] { Stop(game); });
    QRect window;
    problem = OpenTheGame(x, mutter, window);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The quit question twice: No keeps the game, Yes ends it.
    mutter.Key(QStringLiteral("ctrl+q"));
    QTest::qWait(1500);
    mutter.Key(QStringLiteral("Escape"));
    QTest::qWait(1000);
    mutter.Key(QStringLiteral("ctrl+q"));
    QTest::qWait(1500);
    mutter.Key(QStringLiteral("Return"));  // Yes
    QVERIFY(game.waitForFinished(20000));

    QFile file(logFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<Toplevel> toplevels = ToplevelsIn(QString::fromLocal8Bit(file.readAll()));
    QStringList seen;
    for (const Toplevel& toplevel : toplevels) {
        seen << QStringLiteral("%1 of [%2]%3")
                    .arg(toplevel.title, toplevel.parentTitle,
                         toplevel.minimum == toplevel.maximum && !toplevel.minimum.isEmpty()
                             ? QStringLiteral(", fixed")
                             : QString());
    }
    qInfo("%s", qPrintable(seen.join(QStringLiteral("; "))));
    QCOMPARE(seen,
             QStringList({"Welcome to Ternio of [], fixed",
                          "New Game of [Welcome to Ternio], fixed", "Ternio of [], fixed",
                          "Quit Ternio of [Ternio], fixed", "Quit Ternio of [Ternio], fixed"}));
}

QTEST_GUILESS_MAIN(MutterTest)
#include "tst_mutter.moc"
