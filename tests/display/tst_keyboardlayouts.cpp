// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The real program on a real X server whose keyboard layout is French, Russian or Hebrew with
// English (setxkbmap): the top row's first key plays the top left cell whatever it writes, and
// Ctrl with the Q key's place asks the quit question where the layout has no Latin Q, while a
// layout that has one keeps Ctrl+Q where its Q is.
#include <QtTest>

#include <QImage>
#include <optional>

#include "tests/support/Pixels.h"
#include "tests/support/RunningGame.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/XSession.h"

using namespace ternio::testing;
namespace titles = ternio::titles;

namespace {

const QString kWelcomeTitle = Title(titles::kWelcome);
const QString kGameTitle = Title(titles::kGame);
const QString kNewGameTitle = Title(titles::kNewGame);
const QString kQuitTitle = Title(titles::kQuit);

constexpr int kProgramStartMs = 40000;
const QColor kMark(ternio::kYellow);

bool RegionHas(const QImage& image, const QRect& region, const QColor& colour) {
    return !ternio::testing::ColourBounds(image, region, colour).isEmpty();
}

}  // namespace

class KeyboardLayoutsTest : public QObject {
    Q_OBJECT

  private slots:
    void keysWorkByTheirPlace_data();
    void keysWorkByTheirPlace();
};

void KeyboardLayoutsTest::keysWorkByTheirPlace_data() {
    QTest::addColumn<QString>("layout");    // setxkbmap's; the first is the one in use
    QTest::addColumn<QString>("quitKeys");  // xdotool's keys that ask the quit question
    QTest::addColumn<bool>("ctrlAtQsPlaceQuits");
    // Key code 24 is the Q key's place; xdotool presses a key code given as a number.
    QTest::newRow("French AZERTY: its Q elsewhere") << "fr"
                                                    << "ctrl+q" << false;
    QTest::newRow("Russian alone: no Latin Q") << "ru"
                                               << "ctrl+24" << true;
    QTest::newRow("Hebrew, then English: / on the Q key") << "il,us"
                                                          << "ctrl+24" << true;
}

void KeyboardLayoutsTest::keysWorkByTheirPlace() {
    QFETCH(QString, layout);
    QFETCH(QString, quitKeys);
    QFETCH(bool, ctrlAtQsPlaceQuits);
    XSession session;
    const QString problem = session.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(session.Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout}),
             qPrintable(session.Logs()));
    RunningGame game(session);

    const auto welcome = game.WaitForWindow(kWelcomeTitle, kProgramStartMs);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    QVERIFY(session.Key(*welcome, QStringLiteral("Return")));
    const auto box = game.WaitForWindow(kNewGameTitle);
    QVERIFY2(box, qPrintable(game.Missing("the \"New Game\" box")));
    QVERIFY(session.Key(*box, QStringLiteral("Return")));
    const auto window = game.WaitForWindow(kGameTitle);
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    QVERIFY(game.WaitUntilGone(kNewGameTitle));
    QVERIFY(session.SettledOuterRect(*window));
    const QRect topLeft = CellRect(0).translated(session.ClientRect(*window)->topLeft());
    // The computer opens in the centre, if it opens: the top left cell is free.
    QVERIFY(!RegionHas(session.Screenshot(), topLeft, kMark));

    // The top row's first key: & on AZERTY, 1 on the others.
    QVERIFY(session.Key(*window, QStringLiteral("10")));
    QVERIFY2(WaitFor([&] { return RegionHas(session.Screenshot(), topLeft, kMark); }),
             "the top row's first key played no mark in the top left cell");

    if (!ctrlAtQsPlaceQuits) {
        // AZERTY's A is in the Q key's place: Ctrl+A is no quit key.
        QVERIFY(session.Key(*window, QStringLiteral("ctrl+24")));
        QVERIFY2(!game.WaitForWindow(kQuitTitle, 1500), "Ctrl+A asked the quit question");
    }
    QVERIFY(session.Key(*window, quitKeys));
    const auto question = game.WaitForWindow(kQuitTitle);
    QVERIFY2(question, qPrintable(game.Missing(quitKeys + QStringLiteral("'s quit question"))));
    QVERIFY(session.Key(*question, QStringLiteral("Return")));  // Yes
    const QString ended = game.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended));
}

QTEST_GUILESS_MAIN(KeyboardLayoutsTest)
#include "tst_keyboardlayouts.moc"
