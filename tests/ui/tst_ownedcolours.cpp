// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Under a dark colour scheme, set for the whole program before its windows exist, every
// control whose colours the layout gives is drawn in exactly those colours: the faces of the
// buttons and option buttons, and captions that read on them (WCAG 2 contrast of 4.5:1 at
// least), with the selected option clearly marked.
#include <QtTest>

#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "testdoubles/FixedDraw.h"
#include "tests/support/Contrast.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "ui/desktop/Application.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;
using ternio::testing::CaptionContrast;

namespace {

QPalette DarkPalette() {
    QPalette dark;
    const QColor ground(30, 30, 30);
    const QColor text(240, 240, 240);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button,
                            QPalette::AlternateBase, QPalette::ToolTipBase}) {
        dark.setColor(role, ground);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText}) {
        dark.setColor(role, text);
    }
    dark.setColor(QPalette::Highlight, QColor(60, 90, 160));
    return dark;
}

/// A widget as it is drawn on its window.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class OwnedColoursTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void buttonsKeepTheirFacesAndReadableCaptions_data();
    void buttonsKeepTheirFacesAndReadableCaptions();
    void optionButtonsKeepTheirFaceAndShowTheChoice();
};

void OwnedColoursTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
    QApplication::setPalette(DarkPalette());
}

void OwnedColoursTest::buttonsKeepTheirFacesAndReadableCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QColor>("face");
    QTest::newRow("OK, focused") << "cmdOK" << true << true << QColor(0, 255, 0);
    QTest::newRow("Play Again, disabled")
        << "cmdPlayAgain" << false << false << QColor(255, 255, 0);
    QTest::newRow("Play Again, enabled") << "cmdPlayAgain" << true << false << QColor(255, 255, 0);
    QTest::newRow("Quit, focused") << "cmdQuit" << true << true << QColor(255, 255, 0);
}

void OwnedColoursTest::buttonsKeepTheirFacesAndReadableCaptions() {
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, focused);
    QFETCH(QColor, face);

    testing::ScriptedBoxes::Log boxes;
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>(),
                   std::make_unique<testing::ScriptedBoxes>(boxes));
    frmTernioWelcome welcome;
    QWidget* window = name == "cmdOK" ? static_cast<QWidget*>(&welcome) : &game;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* button = window->findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    button->setEnabled(enabled);
    if (focused) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        button->setFocus();
        QVERIFY(button->hasFocus());
    }

    const QImage image = Grab(button);
    // The face, inside the border and outside the focus mark and the caption.
    for (const QPoint inside : {QPoint(2, 2), QPoint(image.width() - 3, image.height() - 3),
                                QPoint(2, image.height() / 2)}) {
        QCOMPARE(image.pixelColor(inside), face);
    }
    const QRect caption = image.rect().adjusted(6, 6, -6, -6);
    const double contrast = CaptionContrast(image, caption, face);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

void OwnedColoursTest::optionButtonsKeepTheirFaceAndShowTheChoice() {
    frmTernioWelcome welcome;
    welcome.show();
    QVERIFY(QTest::qWaitForWindowExposed(&welcome));
    auto* chosen = welcome.findChild<QRadioButton*>("optXorO(0)");
    auto* other = welcome.findChild<QRadioButton*>("optXorO(1)");
    QVERIFY(chosen->isChecked() && !other->isChecked());
    const QColor yellow(255, 255, 0);

    const QImage checked = Grab(chosen);
    const QImage unchecked = Grab(other);
    QCOMPARE(checked.pixelColor(checked.width() - 2, 1), yellow);
    QCOMPARE(unchecked.pixelColor(unchecked.width() - 2, 1), yellow);
    // The text, blue on yellow.
    const QRect text(20, 0, checked.width() - 20, checked.height());
    QVERIFY(CaptionContrast(checked, text, yellow) >= 4.5);
    // The marks: a ring on the face either way, and a dark dot only where selected.
    const QRect mark(0, 0, 18, checked.height());
    int darkChecked = 0;
    int darkUnchecked = 0;
    for (int y = mark.top(); y <= mark.bottom(); ++y) {
        for (int x = mark.left(); x <= mark.right(); ++x) {
            darkChecked += qGray(checked.pixel(x, y)) < 80 ? 1 : 0;
            darkUnchecked += qGray(unchecked.pixel(x, y)) < 80 ? 1 : 0;
        }
    }
    const double ring = CaptionContrast(unchecked, mark, yellow);
    QVERIFY2(ring >= 3.0, qPrintable(QStringLiteral("the ring's contrast is %1").arg(ring)));
    QVERIFY2(darkChecked >= darkUnchecked + 20,
             qPrintable(QStringLiteral("%1 against %2").arg(darkChecked).arg(darkUnchecked)));
}

QTEST_MAIN(OwnedColoursTest)
#include "tst_ownedcolours.moc"
