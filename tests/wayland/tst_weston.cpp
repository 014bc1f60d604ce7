// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// On a Wayland session: where X is there too (XWayland), the program takes it, quietly; where
// only Wayland is, it runs natively under the weston compositor, is played by keys, survives
// the compositor maximising it, and quits with status 0.
#include <QtTest>

#include <QFile>

#include "tests/support/CompositorSession.h"
#include "tests/support/Pixels.h"
#include "tests/support/RunningGame.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/XSession.h"

using ternio::ToPixels;
using ternio::testing::CellRect;
using ternio::testing::ColourBounds;
using ternio::testing::CompositorSession;
using ternio::testing::ErrorOutput;
using ternio::testing::RunningGame;
using ternio::testing::Stop;
using ternio::testing::Title;
using ternio::testing::WaitFor;
using ternio::testing::XSession;

namespace {

const QString kSocket = QStringLiteral("ternio-test");
/// The ground of the program's message boxes: Qt's own light window colour, which the boxes
/// keep (only the game's windows paint their own).
const QColor kBoxGround(239, 239, 239);

/// The libraries the process has loaded, as one text.
QString LoadedLibraries(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLatin1(maps.readAll()) : QString();
}

/// Pixels of exactly the colour within the rectangle.
int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

/// Whether a box shows: a large patch of its ground, far more than any mark or caption. Qt
/// draws the game window's title bar and borders on this compositor in the same colour; the
/// band around the game window's own blue is left out for them.
bool BoxShows(const QImage& image, const QRect& area) {
    const QRect game = ColourBounds(image, area, QColor(ternio::gamelayout::kBackground));
    int frame = 0;
    if (!game.isEmpty()) {
        const QRect outer = game.adjusted(-10, -40, 10, 10) & area;
        frame = CountColour(image, outer, kBoxGround) - CountColour(image, game, kBoxGround);
    }
    return CountColour(image, area, kBoxGround) - frame > 5000;
}

/// weston with its X11 back end, shown in a window on the X session.
class Weston : public CompositorSession {
  public:
    explicit Weston(const XSession& x)
        : CompositorSession(x, {.program = QStringLiteral("weston"),
                                .package = QStringLiteral("weston"),
                                .socket = kSocket,
                                .outputTitle = QStringLiteral("Weston Compositor"),
                                .ownBusAndHome = false}) {}

    QString Start() {
        if (QString problem = Prepare(); !problem.isEmpty()) {
            return problem;
        }
        QFile config(FilePath(QStringLiteral("weston.ini")));
        if (!config.open(QIODevice::WriteOnly)) {
            return QStringLiteral("cannot write weston.ini");
        }
        // Compositor key bindings on Ctrl: the X server's Super key is not weston's.
        config.write("[core]\nidle-time=0\n[shell]\nbinding-modifier=ctrl\npanel-position=none\n");
        config.close();
        return CompositorSession::Start(
            {QStringLiteral("--config=") + config.fileName(),
             QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--socket=") + kSocket,
             QStringLiteral("--width=1024"), QStringLiteral("--height=768")},
            20000);
    }
};

}  // namespace

class WestonTest : public QObject {
    Q_OBJECT

  private slots:
    void withXWaylandTheProgramTakesXQuietly();
    void onWaylandAloneItPlaysSurvivesMaximisingAndQuits();
};

void WestonTest::withXWaylandTheProgramTakesXQuietly() {
    XSession x;
    QString problem = x.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    Weston weston(x);
    problem = weston.Start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QProcessEnvironment environment = weston.ClientEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.Environment().value("DISPLAY"));
    RunningGame game(x, environment, {}, ErrorOutput::Kept);
    QVERIFY2(game.WaitForWindow(Title(ternio::titles::kWelcome), 40000),
             qPrintable(game.Missing("the welcome window on X")));
    QVERIFY(LoadedLibraries(game.Process().processId()).contains("libqxcb"));
    Stop(game.Process());
    const QString errors = game.Errors();
    QVERIFY2(!errors.contains("qt.qpa"), qPrintable(errors));
}

void WestonTest::onWaylandAloneItPlaysSurvivesMaximisingAndQuits() {
    XSession x;
    QString problem = x.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    Weston weston(x);
    problem = weston.Start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    RunningGame program(x, weston.ClientEnvironment(), {}, ErrorOutput::Kept);
    QProcess& game = program.Process();
    QVERIFY(game.waitForStarted(10000));
    const QRect area = weston.Area();
    const QColor yellow(ternio::kYellow);
    const QColor red(ternio::gamelayout::kCellBackground);
    const auto count = [&](const QColor& colour) {
        return CountColour(x.Screenshot(), area, colour);
    };
    const auto boxShows = [&] { return BoxShows(x.Screenshot(), area); };
    const int okArea = ToPixels(ternio::welcomelayout::kOkButton.rect).width() *
                       ToPixels(ternio::welcomelayout::kOkButton.rect).height();
    QVERIFY2(
        WaitFor(
            [&] { return count(QColor(ternio::welcomelayout::kOkButton.background)) > okArea / 2; },
            40000),
        "the welcome window's OK did not show");
    QVERIFY(LoadedLibraries(game.processId()).contains("libqwayland"));
    QVERIFY(!boxShows());
    weston.Key(QStringLiteral("Return"));  // OK
    QVERIFY2(WaitFor(boxShows), "OK did not bring the \"New Game\" box");
    weston.Key(QStringLiteral("Return"));
    const int cellArea = CellRect(0).width() * CellRect(0).height();
    QVERIFY2(WaitFor([&] { return count(red) > 5 * cellArea; }), "the board did not show");
    QVERIFY(WaitFor([&] { return !boxShows(); }));

    // Whoever opened, a key on a free corner adds marks: the person's and the reply.
    const int marks = count(yellow);
    weston.Key(QStringLiteral("1"));
    weston.Key(QStringLiteral("3"));
    QVERIFY2(WaitFor([&] { return count(yellow) > marks + 500; }), "the keys played nothing");

    // The compositor maximises the window; the program takes it and comes back to its size.
    const int board = count(red);
    weston.Key(QStringLiteral("ctrl+shift+m"));
    QTest::qWait(2000);
    QCOMPARE(game.state(), QProcess::Running);
    QVERIFY(WaitFor([&] { return std::abs(count(red) - board) < board / 10; }));

    // Alt+Q asks, and Yes, the default, ends the program: each key once, after what it
    // answers has shown, as a player would press them.
    weston.Key(QStringLiteral("alt+q"));
    QVERIFY2(WaitFor(boxShows), "after the compositor's maximising, Alt+Q did not ask");
    weston.Key(QStringLiteral("Return"));
    const QString ended = program.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended + ": " + program.Errors()));
}

QTEST_GUILESS_MAIN(WestonTest)
#include "tst_weston.moc"
