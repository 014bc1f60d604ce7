// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Plasma's Wayland session at twice the density (KWin nested in a window of its own X server,
// with XWayland): the game runs natively and draws at the output's scale, where KWin would
// scale an X window's drawing up and blur it.
#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/Pixels.h"
#include "tests/support/RunningGame.h"
#include "tests/support/XSession.h"
#include "tests/wayland/KWinSession.h"
#include "tests/wayland/ToplevelLog.h"

using ternio::testing::ColourBounds;
using ternio::testing::ErrorOutput;
using ternio::testing::KWinSession;
using ternio::testing::RunningGame;
using ternio::testing::Stop;
using ternio::testing::Toplevel;
using ternio::testing::ToplevelsIn;
using ternio::testing::WaitFor;
using ternio::testing::XSession;

namespace {

const QColor kWelcomeYellow(255, 255, 0);

/// How many pixels, on average, a glyph's edge takes from the yellow ground to the blue ink,
/// across the rows of the area: drawn at the device's density an edge passes in at most one
/// pixel of blended colour; drawn at half of it and scaled up, every blended pixel is two.
double MeanEdgeWidth(const QImage& image, const QRect& area) {
    // The red channel alone tells ground (255) from ink (0).
    const auto kind = [&](int x, int y) {
        const int red = image.pixelColor(x, y).red();
        return red >= 224 ? 1 : red <= 32 ? -1 : 0;
    };
    int edges = 0;
    int blended = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int last = 0;  // the kind of the last pure pixel of the row
        int run = 0;   // blended pixels since it
        for (int x = area.left(); x <= area.right(); ++x) {
            const int here = kind(x, y);
            if (here == 0) {
                ++run;
                continue;
            }
            if (last != 0 && here != last) {
                ++edges;
                blended += run;
            }
            last = here;
            run = 0;
        }
    }
    return edges == 0 ? 0.0 : static_cast<double>(blended) / edges;
}

}  // namespace

class KWinTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void theWelcomeWindowIsDrawnAtTheOutputsScale();
    void theBoxesAreDialogsOfTheirWindowsAndTheGameKeepsItsSize();

  private:
    XSession m_x;
    std::unique_ptr<KWinSession> m_kwin;
};

void KWinTest::initTestCase() {
    QString problem = m_x.Start(QSize(1600, 1200));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_kwin = std::make_unique<KWinSession>(m_x);
    problem = m_kwin->Start(QSize(800, 600), 2);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void KWinTest::theWelcomeWindowIsDrawnAtTheOutputsScale() {
    // The probe build says at which device pixel ratio it painted its first window.
    QProcess probe;
    probe.setProcessEnvironment(m_kwin->ClientEnvironment());
    probe.start(QStringLiteral(TERNIO_STARTUP_PROBE), {});
    QVERIFY(probe.waitForFinished(60000));
    const QString printed = QString::fromLocal8Bit(probe.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral(" at scale 2\n")),
             qPrintable(printed + QString::fromLocal8Bit(probe.readAllStandardError())));

    // And the screen shows it: the welcome's letters have edges one device pixel wide.
    RunningGame game(m_x, m_kwin->ClientEnvironment(), {}, ErrorOutput::Kept);
    QVERIFY(game.Process().waitForStarted(10000));
    const QRect area = m_kwin->Area();
    QRect window;
    QVERIFY2(WaitFor(
                 [&] {
                     window = ColourBounds(m_x.Screenshot(), area, kWelcomeYellow);
                     return window.width() > 400;
                 },
                 40000),
             qPrintable(QStringLiteral("no welcome window %1x%2 on KWin's output: %3")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(game.Errors())));
    // The welcome line, in the window's top sixth, once it is drawn.
    const QRect welcome(window.left(), window.top(), window.width(), window.height() / 6);
    QVERIFY2(WaitFor([&] { return MeanEdgeWidth(m_x.Screenshot(), welcome) > 0.0; }, 20000),
             "the welcome line was not drawn");
    QTest::qWait(500);
    const QImage shot = m_x.Screenshot();
    if (!qEnvironmentVariableIsEmpty("TERNIO_KWIN_SHOT")) {
        shot.save(qEnvironmentVariable("TERNIO_KWIN_SHOT"));
    }
    const double width = MeanEdgeWidth(shot, welcome);
    qInfo("the welcome's edges are %.2f device pixels wide", width);
    QVERIFY2(width > 0.0 && width < 1.4, qPrintable(QString::number(width)));
}

// Natively under KWin, as above: every box is a dialog of its window (the first "New Game" box
// of the welcome window), which KWin places over that window, and the game window asks for one
// size as its least and its most, so KWin offers neither maximising nor a size of its own.
void KWinTest::theBoxesAreDialogsOfTheirWindowsAndTheGameKeepsItsSize() {
    QTemporaryDir logs;
    QProcessEnvironment environment = m_kwin->ClientEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess game;
    game.setProcessEnvironment(environment);
    const QString logFile = logs.filePath(QStringLiteral("protocol.log"));
    game.setStandardErrorFile(logFile);
    game.start(QStringLiteral(TERNIO_EXECUTABLE), {});
    QVERIFY(game.waitForStarted(10000));
    const auto stopped = qScopeGuard([&game] { Stop(game); });
    const QRect area = m_kwin->Area();
    QVERIFY2(
        WaitFor([&] { return ColourBounds(m_x.Screenshot(), area, kWelcomeYellow).width() > 400; },
                40000),
        "no welcome window");
    // Generous pauses: under the sanitizers the program is slow to take keys.
    QTest::qWait(2000);
    m_kwin->Key(QStringLiteral("Return"));  // OK
    QTest::qWait(2500);
    m_kwin->Key(QStringLiteral("Return"));  // the "New Game" box
    QVERIFY2(
        WaitFor(
            [&] { return ColourBounds(m_x.Screenshot(), area, QColor(0, 0, 192)).width() > 800; },
            20000),
        "no game window");
    QTest::qWait(1500);
    const QRect window = ColourBounds(m_x.Screenshot(), area, QColor(0, 0, 192));
    const QRect middle(window.center() - QPoint(10, 10), QSize(20, 20));
    const QImage before = m_x.Screenshot().copy(middle);
    // KWin puts the quit question over the middle of the game window.
    m_kwin->Key(QStringLiteral("ctrl+q"));
    QVERIFY2(WaitFor([&] { return m_x.Screenshot().copy(middle) != before; }, 10000),
             "the quit question is not over the game window");
    QTest::qWait(500);
    m_kwin->Key(QStringLiteral("Return"));  // Yes
    QVERIFY(game.waitForFinished(20000));

    QFile file(logFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList seen;
    for (const Toplevel& toplevel : ToplevelsIn(QString::fromLocal8Bit(file.readAll()))) {
        seen << QStringLiteral("%1 of [%2]%3")
                    .arg(toplevel.title, toplevel.parentTitle,
                         toplevel.minimum == toplevel.maximum && !toplevel.minimum.isEmpty()
                             ? QStringLiteral(", fixed")
                             : QString());
    }
    QCOMPARE(seen, QStringList({"Welcome to Ternio of [], fixed",
                                "New Game of [Welcome to Ternio], fixed", "Ternio of [], fixed",
                                "Quit Ternio of [Ternio], fixed"}));
}

QTEST_GUILESS_MAIN(KWinTest)
#include "tst_kwin.moc"
