// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What a screen reader reaches through Qt's accessibility interfaces: the cells by position and
// content, the result announced once, the scoreboard, the message boxes and the choice of mark.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <memory>

#include "game/Marks.h"
#include "headless/FixedDraw.h"
#include "tests/ui/ChosenMarks.h"
#include "tests/ui/GameWindowFixture.h"
#include "tests/ui/ModalBoxes.h"
#include "ui/frmTernio.h"
#include "ui/frmTernioWelcome.h"

using namespace ternio;
using ternio::testing::GameWindow;

namespace {

/// Counts the times a widget appears and disappears; Qt tells assistive technology of each.
class ShowHideCounter final : public QObject {
  public:
    explicit ShowHideCounter(QObject* watched) { watched->installEventFilter(this); }
    int shows = 0;
    int hides = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        shows += event->type() == QEvent::Show ? 1 : 0;
        hides += event->type() == QEvent::Hide ? 1 : 0;
        return false;
    }
};

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

/// Every name and text of the interface and its descendants.
QStringList TextsBelow(QAccessibleInterface* face) {
    QStringList texts{face->text(QAccessible::Name), face->text(QAccessible::Value),
                      face->text(QAccessible::Description)};
    for (int child = 0; child < face->childCount(); ++child) {
        texts += TextsBelow(face->child(child));
    }
    texts.removeAll(QString());
    return texts;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cellsSayWhereTheyAreAndWhatTheyHold_data();
    void cellsSayWhereTheyAreAndWhatTheyHold();
    void cellsCanBePressed();
    void resultIsAnnouncedOncePerGame();
    void scoreboardValuesSayWhatTheyCount();
    void messageBoxesAreReadable();
    void markChoiceIsReadableAndOperable();
};

void AccessibilityTest::initTestCase() {
    QAccessible::setActive(true);
}

void AccessibilityTest::cellsSayWhereTheyAreAndWhatTheyHold_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("afterTopLeft");  // after the person plays the top left cell
    const char* positions[] = {"Top left", "Top",         "Top right", "Left",        "Centre",
                               "Right",    "Bottom left", "Bottom",    "Bottom right"};
    for (int cell = 0; cell < 9; ++cell) {
        const QString position = QString::fromLatin1(positions[cell]);
        const QString after = cell == 0 ? "X" : cell == 4 ? "O" : "empty";
        QTest::newRow(positions[cell]) << cell << position + ", empty" << position + ", " + after;
    }
}

void AccessibilityTest::cellsSayWhereTheyAreAndWhatTheyHold() {
    QFETCH(int, cell);
    QFETCH(QString, atStart);
    QFETCH(QString, afterTopLeft);
    GameWindow window;
    window.LoadAndShow();
    QAccessibleInterface* face = Accessible(window.Cell(cell));
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), atStart);
    QTest::mouseClick(window.Cell(0), Qt::LeftButton);
    QCOMPARE(face->text(QAccessible::Name), afterTopLeft);
}

// A screen reader's press action plays the cell, as a click does.
void AccessibilityTest::cellsCanBePressed() {
    GameWindow window;
    window.LoadAndShow();
    QAccessibleActionInterface* action = Accessible(window.Cell(8))->actionInterface();
    QVERIFY(action != nullptr);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window.Cell(8)->text(), QString("X"));
    QCOMPARE(window.Cell(4)->text(), QString("O"));
}

// The result appears as an alert once at the end of a game, not at every flash of the banner,
// and is withdrawn when the next game starts.
void AccessibilityTest::resultIsAnnouncedOncePerGame() {
    GameWindow window;
    window.LoadAndShow();
    QAccessibleInterface* face = Accessible(window.form.get());
    QAccessibleInterface* alert = nullptr;
    for (int child = 0; child < face->childCount(); ++child) {
        if (face->child(child)->role() == QAccessible::AlertMessage) {
            QVERIFY2(alert == nullptr, "more than one alert");
            alert = face->child(child);
        }
    }
    QVERIFY(alert != nullptr);
    QVERIFY(alert->state().invisible);
    ShowHideCounter counter(alert->object());

    for (const int cell : {0, 8, 6, 7}) {
        QTest::mouseClick(window.Cell(cell), Qt::LeftButton);
    }
    QCOMPARE(alert->text(QAccessible::Name), QString("YOU WIN !!!"));
    QVERIFY(!alert->state().invisible);
    QTest::qWait(1100);  // the banner flashes twice meanwhile
    QCOMPARE(counter.shows, 1);
    QCOMPARE(counter.hides, 0);
    QVERIFY(window.form->findChild<QTimer*>("tmrFlash")->isActive());

    QTest::mouseClick(window.form->findChild<QWidget*>("cmdPlayAgain"), Qt::LeftButton);
    QCOMPARE(counter.hides, 1);
    QVERIFY(alert->state().invisible);
    QCOMPARE(Accessible(window.Named("lblWins"))->text(QAccessible::Name), QString("YOU WIN !!!"));
}

void AccessibilityTest::scoreboardValuesSayWhatTheyCount() {
    GameWindow window;
    window.LoadAndShow();
    QCOMPARE(Accessible(window.Named("lblGamesWon"))->text(QAccessible::Name),
             QString("Games Won: 0"));
    for (const int cell : {1, 2, 3}) {  // lost
        QTest::mouseClick(window.Cell(cell), Qt::LeftButton);
    }
    QCOMPARE(Accessible(window.Named("lblGamesPlayed"))->text(QAccessible::Name),
             QString("Games Played: 1"));
    QCOMPARE(Accessible(window.Named("lblGamesLost"))->text(QAccessible::Name),
             QString("Games Lost: 1"));
    QCOMPARE(Accessible(window.Named("lblGamesTied"))->text(QAccessible::Name),
             QString("Games Tied: 0"));
}

// The real boxes expose their title, their message and their buttons.
void AccessibilityTest::messageBoxesAreReadable() {
    testing::ChooseMarks(kMarkX);
    frmTernio form(std::make_unique<headless::FixedDraw>(headless::kPersonOpens));
    testing::ModalBoxes boxes(QMessageBox::No);
    boxes.probe = [] {
        QAccessibleInterface* face = Accessible(QApplication::activeModalWidget());
        return QString::number(face->role()) + '|' + TextsBelow(face).join('|');
    };
    form.Form_Load();
    form.show();
    form.close();
    QCOMPARE(boxes.seen.size(), std::size_t{2});
    for (const auto& seen : boxes.seen) {
        const QStringList parts = seen.context.split('|');
        const auto role = static_cast<QAccessible::Role>(parts.first().toInt());
        QVERIFY(role == QAccessible::Dialog || role == QAccessible::AlertMessage);
        QVERIFY2(parts.contains(seen.title), qPrintable(seen.context));
        QVERIFY2(parts.contains(seen.text), qPrintable(seen.context));
    }
    QVERIFY(boxes.seen[0].context.contains("OK"));
    QVERIFY(boxes.seen[1].context.contains("Yes") && boxes.seen[1].context.contains("No"));
    boxes.SetAnswer(QMessageBox::Yes);
    form.close();
}

void AccessibilityTest::markChoiceIsReadableAndOperable() {
    frmTernioWelcome welcome;
    welcome.show();
    QAccessibleInterface* frame = Accessible(welcome.findChild<QWidget*>("Frame1"));
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), QString("Select 'X' or 'O' and click OK"));
    QAccessibleInterface* optionX = Accessible(welcome.findChild<QWidget*>("optXorO(0)"));
    QAccessibleInterface* optionO = Accessible(welcome.findChild<QWidget*>("optXorO(1)"));
    QCOMPARE(optionX->role(), QAccessible::RadioButton);
    QCOMPARE(optionX->text(QAccessible::Name), QString("X"));
    QCOMPARE(optionO->text(QAccessible::Name), QString("O"));
    QVERIFY(optionX->state().checked);
    QVERIFY(!optionO->state().checked);

    QAccessibleActionInterface* choose = optionO->actionInterface();
    QVERIFY(choose != nullptr);
    const QString action =
        choose->actionNames().contains(QAccessibleActionInterface::toggleAction())
            ? QAccessibleActionInterface::toggleAction()
            : QAccessibleActionInterface::pressAction();
    choose->doAction(action);
    QVERIFY(optionO->state().checked);
    QVERIFY(!optionX->state().checked);
    QCOMPARE(Accessible(welcome.findChild<QWidget*>("cmdOK"))->text(QAccessible::Name),
             QString("OK"));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
