// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A language written right to left mirrors both windows as the toolkit mirrors its own
// layouts: every control at x = width - x - w, captions and marks on the other side, the win
// lines through the mirrored cells; the cells' names say where they lie on the screen. (The
// keys of a mirrored window are among the keyboard's own cases.)
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <memory>
#include <optional>

#include "tests/ui/GameWindowFixture.h"
#include "ui/controls/WinLineOverlay.h"
#include "ui/desktop/Application.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;
using testing::GameWindow;

namespace {

/// Each named control's place in its parent: its geometry less its contents margins, by which
/// a label reaches beyond its place for the ink of its text, wherever that text puts it.
QMap<QString, QRect> Geometries(const QWidget& window) {
    QMap<QString, QRect> placed;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // Whatever takes no room, such as the narration's hidden label, lies nowhere.
        if (!child->objectName().isEmpty() && !child->isWindow() && !child->size().isEmpty()) {
            placed.insert(child->objectName(),
                          child->geometry().marginsRemoved(child->contentsMargins()));
        }
    }
    return placed;
}

/// The columns of the image that hold a pixel of the colour, or with none given, a pixel
/// other than the ground of the top left corner.
std::pair<int, int> ColumnsOf(const QImage& image, std::optional<QColor> colour = {}) {
    const QColor ground = image.pixelColor(0, 0);
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colour ? image.pixelColor(x, y) == *colour : image.pixelColor(x, y) != ground) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

}  // namespace

class MirroringTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsLieMirrored();
    void captionsAndMarksSitAtTheRight();
    void winLinesCrossTheMirroredCells_data();
    void winLinesCrossTheMirroredCells();
    void cellNamesSayWhereTheCellsLie();

  private:
    QMap<QString, QRect> m_gameLeftToRight;
    QMap<QString, QRect> m_welcomeLeftToRight;
};

void MirroringTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
    const GameWindow game;
    const frmTernioWelcome welcome;
    m_gameLeftToRight = Geometries(*game.form);
    m_welcomeLeftToRight = Geometries(welcome);
    QVERIFY(m_gameLeftToRight.size() > 20);
    QVERIFY(m_welcomeLeftToRight.size() > 4);
}

void MirroringTest::init() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

void MirroringTest::cleanup() {
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void MirroringTest::controlsLieMirrored() {
    const GameWindow game;
    const frmTernioWelcome welcome;
    for (const auto& [window, leftToRight] :
         {std::pair<const QWidget*, const QMap<QString, QRect>*>{game.form.get(),
                                                                 &m_gameLeftToRight},
          {&welcome, &m_welcomeLeftToRight}}) {
        const QMap<QString, QRect> mirrored = Geometries(*window);
        QCOMPARE(mirrored.keys(), leftToRight->keys());
        for (const QString& name : mirrored.keys()) {
            const QWidget* control = window->findChild<QWidget*>(name);
            const int width = control->parentWidget()->width();
            const QRect was = leftToRight->value(name);
            const QRect expected(width - was.x() - was.width(), was.y(), was.width(), was.height());
            QVERIFY2(mirrored.value(name) == expected,
                     qPrintable(QStringLiteral("%1 at x %2, not %3")
                                    .arg(name)
                                    .arg(mirrored.value(name).x())
                                    .arg(expected.x())));
        }
    }
}

void MirroringTest::captionsAndMarksSitAtTheRight() {
    GameWindow game;
    frmTernioWelcome welcome;
    // A scoreboard caption in a right-to-left script, as its translation gives it, is written
    // from its right edge. (The toolkit aligns a text by its own direction: an English one
    // stays at the left.)
    QLabel* caption = game.Named(QStringLiteral("Label2"));
    caption->setText(QString::fromUtf8("משחקים:"));
    const QImage captionPicture = game.form->grab(caption->geometry()).toImage();
    const auto [captionFirst, captionLast] = ColumnsOf(captionPicture);
    QVERIFY2(captionLast >= caption->width() - 4, qPrintable(QString::number(captionLast)));
    QVERIFY(captionFirst > 4);

    // The frame's caption breaks the frame's line near its right end.
    auto* frame = welcome.findChild<QGroupBox*>();
    const QImage framePicture = frame->grab().toImage();
    const int lineY = frame->fontMetrics().height() / 2;
    const QColor etch(128, 128, 128);
    QCOMPARE(framePicture.pixelColor(4, lineY), etch);
    QVERIFY(framePicture.pixelColor(frame->width() - 12, lineY) != etch);

    // The option's round mark on its right, the caption to its left.
    auto* option = welcome.findChild<QRadioButton*>();
    const QImage optionPicture = option->grab().toImage();
    const auto [ringFirst, ringLast] = ColumnsOf(optionPicture, QColor(64, 64, 64));
    QVERIFY2(ringFirst > option->width() / 2, qPrintable(QString::number(ringFirst)));
    QVERIFY(ringLast < option->width());
}

// A point on each line where it crosses its first cell, as the layout places the line in a
// window read left to right, taken across the window's width.
void MirroringTest::winLinesCrossTheMirroredCells_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("diagonal");
    QTest::newRow("diagonal from the first cell") << 1 << true;
    QTest::newRow("column of the first cell") << 2 << false;
    QTest::newRow("diagonal from the third cell") << 5 << true;
}

void MirroringTest::winLinesCrossTheMirroredCells() {
    QFETCH(int, line);
    QFETCH(bool, diagonal);
    const GameWindow window;
    auto* overlay = window.form->findChild<WinLineOverlay*>();
    const gamelayout::LineLayout& drawn = gamelayout::kWinLines.at(static_cast<std::size_t>(line));
    const QLineF leftToRight(ToPixels(drawn.from), ToPixels(drawn.to));
    const QPoint leftToRightPoint = leftToRight.pointAt(0.15).toPoint();
    const QPoint mirrored(window.form->width() - leftToRightPoint.x(), leftToRightPoint.y());
    overlay->SetLineVisible(line, true);
    const QImage shown = window.form->grab().toImage();
    const QColor yellow(255, 255, 0);
    const auto yellowNear = [&shown, &yellow](QPoint point) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (shown.pixelColor(point + QPoint(dx, 0)) == yellow) {
                return true;
            }
        }
        return false;
    };
    QVERIFY(yellowNear(mirrored));
    // The diagonals are not their own mirror images: the unmirrored point stays red.
    if (diagonal) {
        QCOMPARE(shown.pixelColor(leftToRightPoint), QColor(192, 0, 0));
    }
}

void MirroringTest::cellNamesSayWhereTheCellsLie() {
    GameWindow window;
    window.LoadAndShow();
    QCOMPARE(window.Cell(0)->accessibleName(), QStringLiteral("Top right, empty"));
    QCOMPARE(window.Cell(2)->accessibleName(), QStringLiteral("Top left, empty"));
    QCOMPARE(window.Cell(4)->accessibleName(), QStringLiteral("Centre, empty"));
    QCOMPARE(window.Cell(6)->accessibleName(), QStringLiteral("Bottom right, empty"));
    window.Click({0});
    QCOMPARE(window.Cell(0)->accessibleName(), QStringLiteral("Top right, X"));
    QVERIFY(window.Cell(0)->x() > window.Cell(2)->x());
}

QTEST_MAIN(MirroringTest)
#include "tst_mirroring.moc"
