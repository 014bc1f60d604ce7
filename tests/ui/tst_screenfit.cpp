// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// When a changed screen leaves a window or a box partly off its room, and where the box goes.
#include <QtTest>

#include "ui/windows/ScreenFit.h"

using namespace ternio;

class ScreenFitTest : public QObject {
    Q_OBJECT

  private slots:
    void aFrameFitsOnlyWhollyInTheRoom_data();
    void aFrameFitsOnlyWhollyInTheRoom();
    void aBoxGoesOverItsOwnerAndInTheRoom_data();
    void aBoxGoesOverItsOwnerAndInTheRoom();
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

QTEST_GUILESS_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
