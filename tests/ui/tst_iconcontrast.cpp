// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The icon reads on any panel: from 48 pixels up its outline has a contrast of at least 3:1 with
// a dark (#303030) and with a light (#ffffff) panel, on every side; the title bar's sizes keep
// the black cross without a tile, and its edge reads on a black top bar, a dark title bar and a
// white one.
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
    void titleBarSizesKeepTheBlackCross_data();
    void titleBarSizesKeepTheBlackCross();
    void titleBarSizesReadOnDarkAndLightBars_data();
    void titleBarSizesReadOnDarkAndLightBars();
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

void IconContrastTest::titleBarSizesKeepTheBlackCross_data() {
    QTest::addColumn<int>("size");
    for (const int size : TernioIconSizes()) {
        if (size < 48) {
            QTest::addRow("%d px", size) << size;
        }
    }
}

void IconContrastTest::titleBarSizesKeepTheBlackCross() {
    QFETCH(int, size);
    const QImage icon = RenderTernioIcon(size).convertToFormat(QImage::Format_ARGB32);
    int black = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QColor colour = icon.pixelColor(x, y);
            if (colour.alpha() == 0) {
                continue;
            }
            // Only greys: the cross's black and the grey of its edge, blended with each other
            // or the transparent ground, and no colour of the tile.
            QVERIFY2(colour.red() == colour.green() && colour.green() == colour.blue(),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(colour.name()).arg(x).arg(y)));
            black += colour == QColor(0, 0, 0) ? 1 : 0;
        }
    }
    // The corners are bare and the centre is the cross's.
    for (const QPoint& corner : BorderPoints(size).mid(4)) {
        QCOMPARE(icon.pixelColor(corner).alpha(), 0);
    }
    QCOMPARE(icon.pixelColor(size / 2 - 1, size / 2 - 1), QColor(0, 0, 0));
    QVERIFY(black > size);
}

void IconContrastTest::titleBarSizesReadOnDarkAndLightBars_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("bar");
    for (const int size : TernioIconSizes()) {
        if (size >= 48) {
            continue;
        }
        // A black top bar, a dark title bar (#31363B) and a white one.
        for (const QColor& bar :
             {QColor(0, 0, 0), QColor(0x31, 0x36, 0x3b), QColor(255, 255, 255)}) {
            QTest::addRow("%d px on %s", size, qPrintable(bar.name())) << size << bar;
        }
    }
}

// The icon's edge is where the bar meets it: the pixels at least half covered that touch one
// less than half covered. At least 60 % of them, as the bar shows them, keep 3:1 with it.
void IconContrastTest::titleBarSizesReadOnDarkAndLightBars() {
    QFETCH(int, size);
    QFETCH(QColor, bar);
    const QImage icon = RenderTernioIcon(size).convertToFormat(QImage::Format_ARGB32);
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(bar);
    QPainter(&shown).drawImage(0, 0, icon);
    const auto covered = [&](int x, int y) {
        return QRect(0, 0, size, size).contains(x, y) && icon.pixelColor(x, y).alpha() >= 128;
    };
    int edge = 0;
    int reading = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!covered(x, y) || (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) &&
                                   covered(x, y + 1))) {
                continue;
            }
            ++edge;
            reading += ContrastRatio(shown.pixelColor(x, y), bar) >= kLeastOutlineContrast ? 1 : 0;
        }
    }
    QVERIFY(edge > size);
    const double share = static_cast<double>(reading) / edge;
    qInfo("%d px on %s: %.0f %% of the %d edge pixels keep 3:1", size, qPrintable(bar.name()),
          share * 100, edge);
    QVERIFY2(share >= 0.6, qPrintable(QString::number(share)));
}

QTEST_MAIN(IconContrastTest)
#include "tst_iconcontrast.moc"
