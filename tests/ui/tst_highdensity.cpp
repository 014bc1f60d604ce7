// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// At a device pixel ratio of 2 both windows keep their logical layout, are drawn with twice the
// device pixels, and are drawn afresh at that density rather than scaled up.
#include <QtTest>

#include <QLabel>
#include <QXmlStreamReader>
#include <memory>

#include "game/Marks.h"
#include "testdoubles/FixedDraw.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "ui/controls/WinLineOverlay.h"
#include "ui/desktop/TernioIcon.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"
#include "ui/windows/modTernio.h"

using namespace ternio;

namespace {

/// The widget drawn at a chosen device pixel ratio.
QImage RenderAt(QWidget& widget, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

/// The image scaled up by two without smoothing: what a 2x screen would show of a 1x drawing.
QImage Doubled(const QImage& image) {
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

/// Pixels of the region that differ between two images of the same size.
int Differences(const QImage& a, const QImage& b, const QRect& region) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

  private slots:
    void screenHasRatioTwo();
    void controlsHaveTwiceTheirDevicePixels();
    void winLineStaysSharp();
    void marksAndTextsAreDrawnAtTheDensity();
    void iconIsDrawnForEverySize();
    void iconHasAScalableVersion();
    void aWindowLargerThanTheScreenKeepsItsCornerOnIt();
};

void HighDensityTest::screenHasRatioTwo() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void HighDensityTest::controlsHaveTwiceTheirDevicePixels() {
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>());
    frmTernioWelcome welcome;
    for (QWidget* window : {static_cast<QWidget*>(&game), static_cast<QWidget*>(&welcome)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->devicePixelRatio(), 2.0);
        const QPixmap shot = window->grab();
        QCOMPARE(shot.size(), window->size() * 2);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window) || control->size().isEmpty()) {
                continue;
            }
            QCOMPARE(control->grab().size(), control->size() * 2);
        }
    }
    QCOMPARE(game.size(), QSize(550, 433));
    QCOMPARE(game.findChild<QLabel*>("lblBox(8)")->geometry(), QRect(356, 260, 157, 97));
    QCOMPARE(welcome.size(), QSize(340, 246));
}

// The top row's line is 2 logical pixels on whole pixels: 4 device rows of pure yellow with pure
// red on either side, where a smoothed upscale would leave mixed colours at the edges.
void HighDensityTest::winLineStaysSharp() {
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>());
    game.findChild<WinLineOverlay*>()->SetLineVisible(0, true);
    const QImage ratio1 = RenderAt(game, 1.0);
    const QImage ratio2 = game.grab().toImage();
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb red = qRgb(192, 0, 0);
    const int x = 274;
    QCOMPARE(ratio1.pixel(x, 110), red);
    QCOMPARE(ratio1.pixel(x, 111), yellow);
    QCOMPARE(ratio1.pixel(x, 112), yellow);
    QCOMPARE(ratio1.pixel(x, 113), red);
    QCOMPARE(ratio2.pixel(2 * x, 221), red);
    for (int y = 222; y <= 225; ++y) {
        QCOMPARE(ratio2.pixel(2 * x, y), yellow);
    }
    QCOMPARE(ratio2.pixel(2 * x, 226), red);
}

// A mark, the title and the scoreboard drawn at ratio 2 carry detail that the ratio-1 drawing
// scaled up does not.
void HighDensityTest::marksAndTextsAreDrawnAtTheDensity() {
    testing::ScriptedBoxes::Log boxes;
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>(),
                   std::make_unique<testing::ScriptedBoxes>(boxes));
    game.Form_Load();
    QTest::mouseClick(game.findChild<QLabel*>("lblBox(0)"), Qt::LeftButton);
    frmTernioWelcome welcome;

    const QImage gameDoubled = Doubled(RenderAt(game, 1.0)).convertToFormat(QImage::Format_RGB32);
    const QImage game2 = RenderAt(game, 2.0).convertToFormat(QImage::Format_RGB32);
    const QRect markArea(2 * 36, 2 * 60, 2 * 157, 2 * 97);
    const QRect titleArea(2 * 4, 2 * 12, 2 * 545, 2 * 33);
    const QRect scoreArea(2 * 40, 2 * 376, 2 * 200, 2 * 37);
    for (const QRect& area : {markArea, titleArea, scoreArea}) {
        QVERIFY2(Differences(game2, gameDoubled, area) > 50,
                 qPrintable(QString::number(Differences(game2, gameDoubled, area))));
    }
    const QImage welcomeDoubled =
        Doubled(RenderAt(welcome, 1.0)).convertToFormat(QImage::Format_RGB32);
    const QImage welcome2 = RenderAt(welcome, 2.0).convertToFormat(QImage::Format_RGB32);
    QVERIFY(Differences(welcome2, welcomeDoubled, QRect(2 * 8, 2 * 12, 2 * 321, 2 * 37)) > 50);
}

// Offered to the window system at every size of the theme, and drawn at each size of the theme and
// density.
void HighDensityTest::iconIsDrawnForEverySize() {
    const QIcon icon = TernioIcon();
    QList<int> offered;
    for (const QSize& size : icon.availableSizes()) {
        QCOMPARE(size.width(), size.height());
        offered.append(size.width());
    }
    QCOMPARE(offered, TernioIconSizes());
    for (const int size : TernioIconSizes()) {  // every size of the theme, drawn afresh
        const QImage at1 = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(at1.size(), QSize(size, size));
        QCOMPARE(at1.convertToFormat(QImage::Format_ARGB32_Premultiplied), RenderTernioIcon(size));
    }
    const QImage sharp = icon.pixmap(QSize(32, 32), 2.0).toImage();
    QCOMPARE(sharp.size(), QSize(64, 64));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QImage unscaled = sharp.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    unscaled.setDevicePixelRatio(1.0);
    QCOMPARE(unscaled, RenderTernioIcon(64));
    QVERIFY(unscaled != Doubled(RenderTernioIcon(32)));
}

void HighDensityTest::iconHasAScalableVersion() {
    QXmlStreamReader svg(TernioIconSvg());
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name().toString(), QString("svg"));
    QCOMPARE(svg.attributes().value("viewBox").toString(), QString("0 0 32 32"));
    // The tile's three squares, outermost first, then the cross on it.
    QStringList tile;
    while (svg.readNextStartElement() && svg.name() == QLatin1String("rect")) {
        tile << svg.attributes().value("fill").toString();
        svg.skipCurrentElement();
    }
    QCOMPARE(tile, QStringList({"#808080", "#0000c0", "#ffff00"}));
    QCOMPARE(svg.name().toString(), QString("g"));
    int polygons = 0;
    QSet<QString> fills;
    while (svg.readNextStartElement()) {
        QCOMPARE(svg.name().toString(), QString("polygon"));
        fills.insert(svg.attributes().value("fill").toString());
        ++polygons;
        svg.skipCurrentElement();
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(polygons, 4);  // two arms, each with its shadow
    QCOMPARE(fills, QSet<QString>({"#000000", "#808080"}));
}

// At ratio 2 the offscreen screen is smaller than the game window in logical pixels: centred,
// the window would start off the screen; its corner stays on the screen's available area. The
// welcome window still fits and is centred as always.
void HighDensityTest::aWindowLargerThanTheScreenKeepsItsCornerOnIt() {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>());
    QVERIFY(game.width() > room.width() && game.height() > room.height());
    modTernio::CenterForm(game);
    QCOMPARE(game.pos(), room.topLeft());

    frmTernioWelcome welcome;
    QVERIFY(welcome.width() <= room.width() && welcome.height() <= room.height());
    modTernio::CenterForm(welcome);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(welcome.pos(),
             QPoint(qRound(screen.x() + (screen.width() - welcome.width()) / 2.0),
                    qRound(screen.y() + (screen.height() - welcome.height()) / 2.0)));
}

QTEST_MAIN(HighDensityTest)
#include "tst_highdensity.moc"
