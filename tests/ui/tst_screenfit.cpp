// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// When a changed screen leaves a window or a box partly off its room, where the box goes, and
// what becomes of each window after a change.
#include <QtTest>

#include <optional>

#include "ui/windows/ScreenFit.h"

using namespace ternio;

Q_DECLARE_METATYPE(ternio::Refit::Move)

namespace {

// A null rectangle in a row stands for none: no screen left, or no owner.
std::optional<QRect> Given(const QRect& rect) {
    return rect.isNull() ? std::nullopt : std::optional<QRect>(rect);
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

  private slots:
    void aFrameFitsOnlyWhollyInTheRoom_data();
    void aFrameFitsOnlyWhollyInTheRoom();
    void aBoxGoesOverItsOwnerAndInTheRoom_data();
    void aBoxGoesOverItsOwnerAndInTheRoom();
    void aScreenChangeMovesOnlyWhatNoLongerFits_data();
    void aScreenChangeMovesOnlyWhatNoLongerFits();
};

void ScreenFitTest::aFrameFitsOnlyWhollyInTheRoom_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<bool>("fits");
    const QRect room(0, 0, 1600, 1000);
    QTest::newRow("inside") << QRect(614, 440, 372, 120) << room << true;
    QTest::newRow("touching every edge") << QRect(0, 0, 1600, 1000) << room << true;
    QTest::newRow("one pixel off the right") << QRect(1229, 440, 372, 120) << room << false;
    QTest::newRow("partly below") << QRect(614, 440, 372, 120) << QRect(0, 0, 640, 480) << false;
    QTest::newRow("wholly off") << QRect(614, 440, 372, 120) << QRect(0, 0, 320, 240) << false;
    QTest::newRow("above a panel's room")
        << QRect(100, 10, 372, 120) << QRect(0, 32, 1600, 968) << false;
    QTest::newRow("on the second screen")
        << QRect(1700, 100, 372, 120) << QRect(1600, 0, 1280, 1024) << true;
    QTest::newRow("its screen gone: the first one's room")
        << QRect(1700, 100, 372, 120) << room << false;
}

void ScreenFitTest::aFrameFitsOnlyWhollyInTheRoom() {
    QFETCH(QRect, frame);
    QFETCH(QRect, room);
    QFETCH(bool, fits);
    QCOMPARE(FitsInRoom(frame, room), fits);
}

// The quit question (372 x 120 with its frame) over the game window (559 x 445).
void ScreenFitTest::aBoxGoesOverItsOwnerAndInTheRoom_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("place");
    const QSize box(372, 120);
    QTest::newRow("centred over its owner")
        << QRect(44, 17, 559, 445) << box << QRect(0, 0, 640, 480) << QPoint(137, 179);
    QTest::newRow("owner partly off the right: kept in")
        << QRect(500, 100, 559, 445) << box << QRect(0, 0, 640, 480) << QPoint(268, 262);
    QTest::newRow("owner off the top left: kept in")
        << QRect(-400, -300, 559, 445) << box << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("below a panel")
        << QRect(44, 0, 559, 100) << box << QRect(0, 32, 640, 448) << QPoint(137, 32);
    QTest::newRow("room smaller than the box: its top left in the room")
        << QRect(0, 0, 300, 100) << box << QRect(10, 20, 320, 100) << QPoint(10, 20);
    QTest::newRow("on the second screen")
        << QRect(1700, 100, 559, 445) << box << QRect(1600, 0, 1280, 1024) << QPoint(1793, 262);
}

void ScreenFitTest::aBoxGoesOverItsOwnerAndInTheRoom() {
    QFETCH(QRect, owner);
    QFETCH(QSize, box);
    QFETCH(QRect, room);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceOverOwner(owner, box, room), place);
}

// The game window (559 x 445 with its frame) and the quit question over it (372 x 120), on a
// first screen of 1600 x 1000 and a second of 1280 x 1024 to its right.
void ScreenFitTest::aScreenChangeMovesOnlyWhatNoLongerFits_data() {
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("room");   // of the screen the window is on now
    QTest::addColumn<QRect>("owner");  // the owner's frame, for a box
    QTest::addColumn<Refit::Move>("move");
    QTest::addColumn<QPoint>("to");
    using Move = Refit::Move;
    const QRect first(0, 0, 1600, 1000);
    const QRect second(1600, 0, 1280, 1024);
    const QRect shrunk(0, 0, 1024, 768);
    const QRect none;
    QTest::newRow("fits: stays where the person left it")
        << true << QRect(100, 100, 559, 445) << first << none << Move::Stay << QPoint();
    QTest::newRow("a box that fits stays too")
        << true << QRect(193, 262, 372, 120) << first << QRect(100, 100, 559, 445) << Move::Stay
        << QPoint();
    QTest::newRow("partly off a shrunk screen: centred again")
        << true << QRect(614, 440, 559, 445) << shrunk << none << Move::Centre << QPoint();
    QTest::newRow("a box partly off a shrunk screen: over its owner")
        << true << QRect(900, 700, 372, 120) << shrunk << QRect(500, 400, 559, 445)
        << Move::OverOwner << QPoint(593, 562);
    QTest::newRow("wholly off a shrunk screen: centred again")
        << true << QRect(1100, 800, 559, 445) << shrunk << none << Move::Centre << QPoint();
    QTest::newRow("over a panel that came: centred again")
        << true << QRect(100, 10, 559, 445) << QRect(0, 32, 1600, 968) << none << Move::Centre
        << QPoint();
    QTest::newRow("its screen removed: centred on the one left")
        << true << QRect(1700, 100, 559, 445) << first << none << Move::Centre << QPoint();
    QTest::newRow("a box whose screen was removed: over its owner, on the one left")
        << true << QRect(1793, 262, 372, 120) << first << QRect(1700, 100, 559, 445)
        << Move::OverOwner << QPoint(1228, 262);
    QTest::newRow("no screen left: stays")
        << true << QRect(100, 100, 559, 445) << none << none << Move::Stay << QPoint();
    QTest::newRow("hidden: stays wherever it is")
        << false << QRect(1100, 800, 559, 445) << shrunk << none << Move::Stay << QPoint();
    QTest::newRow("two screens: wholly on the second, stays")
        << true << QRect(1700, 100, 559, 445) << second << none << Move::Stay << QPoint();
    QTest::newRow("two screens: across the edge between them, centred again")
        << true << QRect(1400, 100, 559, 445) << first << none << Move::Centre << QPoint();
    QTest::newRow("two screens: a box across the edge, over its owner on its screen")
        << true << QRect(1500, 300, 372, 120) << first << QRect(1350, 150, 559, 445)
        << Move::OverOwner << QPoint(1228, 312);
}

void ScreenFitTest::aScreenChangeMovesOnlyWhatNoLongerFits() {
    QFETCH(bool, visible);
    QFETCH(QRect, frame);
    QFETCH(QRect, room);
    QFETCH(QRect, owner);
    QFETCH(Refit::Move, move);
    QFETCH(QPoint, to);
    const Refit refit = RefitAfterScreenChange(
        {.visible = visible, .frame = frame, .room = Given(room), .ownerFrame = Given(owner)});
    QCOMPARE(refit.move, move);
    QCOMPARE(refit.to, to);
}

QTEST_GUILESS_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
