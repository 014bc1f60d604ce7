// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The icon reads on any panel: from 48 pixels up its outline has a contrast of at least 3:1 with
// a dark (#303030) and with a light (#ffffff) panel, on every side; the title bar's sizes keep
// the bare cross: black and grey on a transparent ground, nothing else.
#include <QtTest>

#include <QPainter>

#include "tests/support/Contrast.h"
#include "ui/desktop/TernioIcon.h"

using namespace ternio;
using ternio::testing::ContrastRatio;

namespace {

constexpr double kLeastOutlineContrast = 3.0;

/// The first fully opaque pixel met walking from the border point towards the centre: the
/// colour the panel meets. Invalid when the walk meets none.
QColor OutlineFrom(const QImage& icon, QPoint border) {
    const QPointF centre(icon.width() / 2.0, icon.height() / 2.0);
    const QPointF step = (centre - QPointF(border)) / (icon.width() / 2.0);
    for (QPointF point = border; QLineF(point, centre).length() > 1.0; point += step) {
        const QColor colour = icon.pixelColor(point.toPoint());
        if (colour.alpha() == 255) {
            return colour;
        }
    }
    return {};
}

/// Where the walks start: the middle of each side and each corner.
QList<QPoint> BorderPoints(int size) {
    const int last = size - 1;
    const int middle = size / 2;
    return {{middle, 0}, {middle, last}, {0, middle}, {last, middle},
            {0, 0},      {last, 0},      {0, last},   {last, last}};
}

}  // namespace

class IconContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void outlineReadsOnDarkAndLightPanels_data();
    void outlineReadsOnDarkAndLightPanels();
    void titleBarSizesKeepTheBareCross_data();
    void titleBarSizesKeepTheBareCross();
};

void IconContrastTest::outlineReadsOnDarkAndLightPanels_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("panel");
    for (const int size : TernioIconSizes()) {
        if (size < 48) {
            continue;
        }
        QTest::addRow("%d px on #303030", size) << size << QColor(0x30, 0x30, 0x30);
        QTest::addRow("%d px on #ffffff", size) << size << QColor(0xff, 0xff, 0xff);
    }
}

void IconContrastTest::outlineReadsOnDarkAndLightPanels() {
    QFETCH(int, size);
    QFETCH(QColor, panel);
    const QImage icon = RenderTernioIcon(size);
    // The tile fills the icon: the panel shows only past its rounded corners.
    QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    double least = 21.0;
    for (const QPoint& border : BorderPoints(size)) {
        const QColor outline = OutlineFrom(icon, border);
        QVERIFY2(
            outline.isValid(),
            qPrintable(QStringLiteral("no outline from %1,%2").arg(border.x()).arg(border.y())));
        least = std::min(least, ContrastRatio(outline, panel));
    }
    qInfo("%d px on %s: the outline's least contrast is %.2f:1", size, qPrintable(panel.name()),
          least);
    QVERIFY2(least >= kLeastOutlineContrast, qPrintable(QString::number(least)));
}

void IconContrastTest::titleBarSizesKeepTheBareCross_data() {
    QTest::addColumn<int>("size");
    for (const int size : TernioIconSizes()) {
        if (size < 48) {
            QTest::addRow("%d px", size) << size;
        }
    }
}

void IconContrastTest::titleBarSizesKeepTheBareCross() {
    QFETCH(int, size);
    const QImage icon = RenderTernioIcon(size).convertToFormat(QImage::Format_ARGB32);
    int black = 0;
    int grey = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QColor colour = icon.pixelColor(x, y);
            if (colour.alpha() == 0) {
                continue;
            }
            // Only greys: the cross's black and its shadow's grey, blended with each other or
            // the transparent ground, and no colour of the tile. (The blend with the ground is
            // stored premultiplied, so only an opaque pixel's grey is exact.)
            QVERIFY2(colour.red() == colour.green() && colour.green() == colour.blue() &&
                         (colour.alpha() < 255 || colour.red() <= 128),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(colour.name()).arg(x).arg(y)));
            black += colour == QColor(0, 0, 0) ? 1 : 0;
            grey += colour == QColor(128, 128, 128) ? 1 : 0;
        }
    }
    // The corners are bare and the centre is the cross's.
    for (const QPoint& corner : BorderPoints(size).mid(4)) {
        QCOMPARE(icon.pixelColor(corner).alpha(), 0);
    }
    QCOMPARE(icon.pixelColor(size / 2 - 1, size / 2 - 1), QColor(0, 0, 0));
    QVERIFY(black > size);
    QVERIFY2(grey > 0, "no shadow");
}

QTEST_MAIN(IconContrastTest)
#include "tst_iconcontrast.moc"
