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
#include "tests/support/ScreenLayout.h"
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
/// A rectangle of logical pixels in device pixels at ratio 2.
QRect AtRatio2(const QRect& rect) {
    return {rect.topLeft() * 2, rect.size() * 2};
}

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
    void initTestCase();
    void controlsHaveTwiceTheirDevicePixels();
    void winLineStaysSharp();
    void marksAndTextsAreDrawnAtTheDensity();
    void iconIsDrawnForEverySize();
    void iconHasAScalableVersion();
    void aWindowLargerThanTheScreenKeepsItsCornerOnIt();
};

// Every case here needs the screen at ratio 2 (QT_SCALE_FACTOR from the test's environment).
void HighDensityTest::initTestCase() {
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
    QCOMPARE(game.size(), testing::GameSize());
    QCOMPARE(game.findChild<QLabel*>("lblBox(8)")->geometry(), testing::CellRect(8));
    QCOMPARE(welcome.size(), testing::WelcomeSize());
}

// The top row's line is 2 logical pixels on whole pixels: 4 device rows of pure yellow with pure
// red on either side, where a smoothed upscale would leave mixed colours at the edges.
void HighDensityTest::winLineStaysSharp() {
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>());
    game.findChild<WinLineOverlay*>()->SetLineVisible(0, true);
    const QImage ratio1 = RenderAt(game, 1.0);
    const QImage ratio2 = game.grab().toImage();
    const QRgb yellow = gamelayout::kWinLineColour;
    const QRgb red = gamelayout::kCellBackground;
    // Halfway along the line, in the top middle cell; it covers the rows just above its y and
    // the row of its y.
    const auto line = testing::WinLine({0, 1, 2});
    QVERIFY(line);
    QCOMPARE(gamelayout::kWinLineWidthPixels, 2);
    const int x = line->center().x();
    const int y = line->y1();
    QCOMPARE(ratio1.pixel(x, y - 2), red);
    QCOMPARE(ratio1.pixel(x, y - 1), yellow);
    QCOMPARE(ratio1.pixel(x, y), yellow);
    QCOMPARE(ratio1.pixel(x, y + 1), red);
    QCOMPARE(ratio2.pixel(2 * x, 2 * (y - 1) - 1), red);
    for (int row = 2 * (y - 1); row <= 2 * y + 1; ++row) {
        QCOMPARE(ratio2.pixel(2 * x, row), yellow);
    }
    QCOMPARE(ratio2.pixel(2 * x, 2 * y + 2), red);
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
    QRect scoreboard;
    for (const gamelayout::ScoreRow& row : gamelayout::kScoreboard) {
        scoreboard |= ToPixels(row.caption.rect) | ToPixels(row.number.rect);
    }
    const QRect markArea = AtRatio2(testing::CellRect(0));
    const QRect titleArea = AtRatio2(ToPixels(gamelayout::kTitleLabel.rect));
    const QRect scoreArea = AtRatio2(scoreboard);
    for (const QRect& area : {markArea, titleArea, scoreArea}) {
        QVERIFY2(Differences(game2, gameDoubled, area) > 50,
                 qPrintable(QString::number(Differences(game2, gameDoubled, area))));
    }
    const QImage welcomeDoubled =
        Doubled(RenderAt(welcome, 1.0)).convertToFormat(QImage::Format_RGB32);
    const QImage welcome2 = RenderAt(welcome, 2.0).convertToFormat(QImage::Format_RGB32);
    QVERIFY(Differences(welcome2, welcomeDoubled,
                        AtRatio2(ToPixels(welcomelayout::kWelcomeLabel.rect))) > 50);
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
