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
#include "testdoubles/FixedDraw.h"
#include "tests/support/ScreenLayout.h"
#include "tests/ui/GameWindowFixture.h"
#include "tests/ui/ModalBoxes.h"
#include "tests/ui/TestMarks.h"
#include "ui/access/Accessibility.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;
using ternio::testing::GameWindow;

namespace {

/// Notes the message of each appearance of the notification: what a screen reader speaks.
class AnnouncementLog final : public QObject {
  public:
    AnnouncementLog(QObject* notification, QStringList& said) : m_said(said) {
        notification->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            m_said.append(Accessible(watched)->text(QAccessible::Name));
        }
        return false;
    }

  private:
    static QAccessibleInterface* Accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    QStringList& m_said;
};

/// The objects of the accessibility events that reached the platform's side.
QList<QObject*> g_eventSources;
void NoteEventSource(QAccessibleEvent* event) {
    g_eventSources.append(event->object());
}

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
    void eventsAreAnnouncedOnce_data();
    void eventsAreAnnouncedOnce();
    void scoreboardValuesAreLabelledByTheirCaptions();
    void aHiddenWindowSendsNoEvents();
    void messageBoxesAreReadable();
    void markChoiceIsReadableAndOperable();
};

void AccessibilityTest::initTestCase() {
    // In place of the platform's bridge, which the offscreen platform does not have; the game
    // window passes on to it what it lets through.
    QAccessible::installUpdateHandler(NoteEventSource);
    ternio::InstallAccessibility();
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

// The notification a screen reader speaks: one message per handled event, with the moves it
// made, why a press did nothing, and the result of a game once, with the scores; the flashing
// banner never repeats it.
void AccessibilityTest::eventsAreAnnouncedOnce_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QStringList>("messages");  // what the notification said, in order
    QTest::addColumn<bool>("opensAgain");       // the computer opens the next game as well
    QTest::newRow("person opens and wins")
        << testdoubles::kPersonOpens << QList<int>{0, 0, 8, 6, 7, 2}
        << QStringList{"Press 1 to 9 to play a cell, row by row from the top left.",
                       "X top left. O centre.",
                       "Top left is taken.",
                       "X bottom right. O top right.",
                       "X bottom left. O left.",
                       "X bottom. YOU WIN !!! Played 1, won 1, lost 0, tied 0.",
                       "The game is over. Press Alt+P to play again."}
        << false;
    QTest::newRow("computer opens and wins")
        << testdoubles::kComputerOpens << QList<int>{1, 4, 2}
        << QStringList{"Press 1 to 9 to play a cell, row by row from the top left. O centre.",
                       "X top. O top left.", "Centre is taken.",
                       "X top right. O bottom right. YOU LOSE !!! Played 1, won 0, lost 1, tied 0."}
        << true;
}

void AccessibilityTest::eventsAreAnnouncedOnce() {
    QFETCH(float, draw);
    QFETCH(QList<int>, cells);
    QFETCH(QStringList, messages);
    QFETCH(bool, opensAgain);
    GameWindow window(draw);
    QAccessibleInterface* face = Accessible(window.form.get());
    QAccessibleInterface* notification = nullptr;
    for (int child = 0; child < face->childCount(); ++child) {
        if (face->child(child)->role() == QAccessible::Notification) {
            QVERIFY2(notification == nullptr, "more than one notification");
            notification = face->child(child);
        }
    }
    QVERIFY(notification != nullptr);
    QStringList said;
    AnnouncementLog log(notification->object(), said);

    window.LoadAndShow();
    for (const int cell : cells) {
        QTest::mouseClick(window.Cell(cell), Qt::LeftButton);
    }
    QTest::qWait(1100);  // the banner flashes twice meanwhile
    QCOMPARE(said, messages);

    // The next game withdraws the result; its opening move, if any, is told.
    QTest::mouseClick(window.Button("cmdPlayAgain"), Qt::LeftButton);
    QCOMPARE(notification->object()->property("visible").toBool(), opensAgain);
    QCOMPARE(said.size(), messages.size() + (opensAgain ? 1 : 0));
    if (opensAgain) {
        QCOMPARE(said.last(), QString("O centre."));
    }
}

// Each value is labelled by its caption, so that a screen reader reads the score once.
void AccessibilityTest::scoreboardValuesAreLabelledByTheirCaptions() {
    GameWindow window;
    window.LoadAndShow();
    for (const int cell : {1, 2, 3}) {  // lost
        QTest::mouseClick(window.Cell(cell), Qt::LeftButton);
    }
    const std::pair<const char*, const char*> scores[] = {
        {"lblGamesPlayed", "Games Played: 1"},
        {"lblGamesWon", "Games Won: 0"},
        {"lblGamesLost", "Games Lost: 1"},
        {"lblGamesTied", "Games Tied: 0"},
    };
    for (const auto& [name, spoken] : scores) {
        QAccessibleInterface* value = Accessible(window.Named(name));
        const auto labels = value->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(
            labels.first().first->text(QAccessible::Name) + ' ' + value->text(QAccessible::Name),
            QString(spoken));
    }
}

// Before the game window appears, nothing of it reaches a screen reader, which would otherwise
// keep its controls as invisible; once it is shown, its events go out as usual. (The offscreen
// platform has no bridge to a screen reader, so the test hands events to the handler the game
// window put in place, which passes on to the test's.)
void AccessibilityTest::aHiddenWindowSendsNoEvents() {
    GameWindow window;
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    QVERIFY(handler != nullptr && handler != NoteEventSource);
    const auto send = [handler](QObject* source) {
        QAccessibleEvent event(source, QAccessible::NameChanged);
        handler(&event);
    };

    g_eventSources.clear();
    send(window.Cell(4));
    send(window.Named("lblGamesPlayed"));
    QVERIFY(g_eventSources.isEmpty());

    window.LoadAndShow();
    send(window.Cell(4));
    send(window.Named("lblGamesPlayed"));
    QCOMPARE(g_eventSources, (QList<QObject*>{window.Cell(4), window.Named("lblGamesPlayed")}));
}

// The real boxes expose their title, their message and their buttons.
void AccessibilityTest::messageBoxesAreReadable() {
    frmTernio form(testing::PersonPlays(kMarkX),
                   std::make_unique<testdoubles::FixedDraw>(testdoubles::kPersonOpens));
    testing::ModalBoxes boxes(QMessageBox::No);
    boxes.probe = [] {
        QAccessibleInterface* face = Accessible(QApplication::activeModalWidget());
        return QString::number(face->role()) + '|' + TextsBelow(face).join('|');
    };
    form.Form_Load();
    form.show();
    form.close();
    QTRY_COMPARE(boxes.seen.size(), std::size_t{2});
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
    QTRY_VERIFY(!form.isVisible());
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

    // The window is named by its welcome and says what to do and what is chosen.
    QAccessibleInterface* window = Accessible(&welcome);
    QCOMPARE(window->text(QAccessible::Name), QString("Welcome to Ternio!"));
    QCOMPARE(window->text(QAccessible::Description),
             QString("Select 'X' or 'O' and click OK. O is selected."));
    QCOMPARE(welcome.windowTitle(), testing::Title(titles::kWelcome));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
