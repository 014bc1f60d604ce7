// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// While a box is open, only the box acts. Every way input can still reach the game window under
// a real modal box (a click or key sent to it, an access key, a click an access key left
// pending, a close request, an assistive technology's press) is tried against each box the
// game shows: the first game's "New Game" box, a later one, the quit question and the help box.
// None may change the game or open a second box, and the window outlives its box.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>

#include "game/Marks.h"
#include "testdoubles/FixedDraw.h"
#include "tests/ui/TestMarks.h"
#include "ui/access/Accessibility.h"
#include "ui/windows/frmTernio.h"

using namespace ternio;

namespace {

// Long enough for an access key's click (100 ms) and an accessibility press's (100 ms) to come.
constexpr int kWhileOpenMs = 150;

QMessageBox* OpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

/// Closes the game's boxes. The next box is the one under test, when the test expects one: the
/// input runs while it is open, what the input left pending gets time to come, and the box is
/// closed with the answer that keeps the game (OK, or No). Any other box is answered Yes (or
/// its only button), as hastily as a person might, and noted.
class BoxDriver final : public QObject {
  public:
    BoxDriver() {
        connect(&m_expectedPoll, &QTimer::timeout, this, &BoxDriver::TakeExpected);
        connect(&m_otherPoll, &QTimer::timeout, this, &BoxDriver::AnswerOther);
        // Two timers: a timer does not fire again while its own handler waits, and other
        // boxes open while the box under test waits.
        m_expectedPoll.start(5);
        m_otherPoll.start(5);
    }

    /// The next box opened is under test; input runs while it is open.
    void Expect(std::function<void()> input) {
        m_input = std::move(input);
        m_expecting = true;
    }

    QStringList tested;  ///< the titles of the boxes under test
    QStringList others;  ///< the titles of any other box

  private:
    void TakeExpected() {
        QMessageBox* box = OpenBox();
        if (!m_expecting || box == nullptr || box == m_underTest) {
            return;
        }
        m_expecting = false;
        m_underTest = box;
        tested << box->windowTitle();
        m_input();
        QTest::qWait(kWhileOpenMs);
        if (!m_underTest.isNull()) {
            QAbstractButton* no = m_underTest->button(QMessageBox::No);
            (no != nullptr ? no : m_underTest->buttons().value(0))->click();
        }
    }

    void AnswerOther() {
        QMessageBox* box = OpenBox();
        if (m_expecting || box == nullptr || box == m_underTest || box == m_answered) {
            return;
        }
        m_answered = box;
        others << box->windowTitle();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes != nullptr ? yes : box->buttons().value(0))->click();
    }

    QTimer m_expectedPoll;
    QTimer m_otherPoll;
    bool m_expecting = false;
    std::function<void()> m_input;
    QPointer<QMessageBox> m_underTest;
    QPointer<QMessageBox> m_answered;
};

void Press(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face != nullptr && face->actionInterface() != nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

enum class Box { FirstNewGame, FirstNewGameComputerOpens, LaterNewGame, QuitQuestion, Help };

}  // namespace

Q_DECLARE_METATYPE(Box)

class BoxModalityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallAccessibility(); }
    void nothingButTheBoxActs_data();
    void nothingButTheBoxActs();
};

void BoxModalityTest::nothingButTheBoxActs_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pending");  // given just before the box opens, not while it is open

    struct Shown {
        const char* name;
        Box box;
    };
    const Shown boxes[] = {
        {"first New Game, person opens", Box::FirstNewGame},
        {"first New Game, computer opens", Box::FirstNewGameComputerOpens},
        {"later New Game", Box::LaterNewGame},
        {"quit question", Box::QuitQuestion},
        {"help box", Box::Help},
    };
    const char* whileOpen[] = {"click on a cell",
                               "digit 5",
                               "keypad 5",
                               "Alt+P",
                               "Alt+Q",
                               "Ctrl+Q",
                               "F1",
                               "Enter on Quit",
                               "close request",
                               "window system's close",
                               "press on a cell",
                               "press on Play Again",
                               "press on Quit"};
    for (const Shown& shown : boxes) {
        for (const char* input : whileOpen) {
            QTest::addRow("%s: %s", shown.name, input) << shown.box << input << false;
        }
        // Access keys and an assistive technology's press click after a short press: one
        // given just before the box opens would click while it is open. The first game's box opens
        // before the window is shown.
        if (shown.box != Box::FirstNewGame && shown.box != Box::FirstNewGameComputerOpens) {
            for (const char* input : {"Alt+P", "Alt+Q", "press on Play Again", "press on Quit"}) {
                QTest::addRow("%s: %s just before", shown.name, input)
                    << shown.box << input << true;
            }
        }
    }
}

void BoxModalityTest::nothingButTheBoxActs() {
    QFETCH(Box, box);
    QFETCH(QString, input);
    QFETCH(bool, pending);

    const bool computerOpens = box == Box::FirstNewGameComputerOpens;
    // Closed, the window deletes itself, as the program's does.
    QPointer<frmTernio> form =
        new frmTernio(testing::PersonPlays(kMarkX),
                      std::make_unique<testdoubles::FixedDraw>(
                          computerOpens ? testdoubles::kComputerOpens : testdoubles::kPersonOpens));
    form->setAttribute(Qt::WA_DeleteOnClose);
    const auto cell = [&form](int index) {
        return form->findChild<QLabel*>(QStringLiteral("lblBox(%1)").arg(index));
    };
    const auto button = [&form](const char* name) {
        return form->findChild<QPushButton*>(QLatin1String(name));
    };
    const auto board = [&] {
        QString cells;
        for (int index = 0; index < 9; ++index) {
            cells += cell(index)->text().isEmpty() ? QStringLiteral(".") : cell(index)->text();
        }
        return cells;
    };
    const auto scores = [&form] {
        QStringList counts;
        for (const char* name : {"lblGamesPlayed", "lblGamesWon", "lblGamesLost", "lblGamesTied"}) {
            counts << form->findChild<QLabel*>(QLatin1String(name))->text();
        }
        return counts.join(' ');
    };
    const auto give = [&] {
        if (form.isNull()) {
            return;
        }
        QWidget* window = form.data();
        if (input == "click on a cell") {
            QTest::mouseClick(cell(5), Qt::LeftButton);
        } else if (input == "digit 5") {
            QTest::keyClick(window, Qt::Key_5);
        } else if (input == "keypad 5") {
            QTest::keyClick(window, Qt::Key_5, Qt::KeypadModifier);
        } else if (input == "Alt+P") {
            QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
        } else if (input == "Alt+Q") {
            QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
        } else if (input == "Ctrl+Q") {
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        } else if (input == "F1") {
            QTest::keyClick(window, Qt::Key_F1);
        } else if (input == "Enter on Quit") {
            QTest::keyClick(button("cmdQuit"), Qt::Key_Return);
        } else if (input == "close request") {
            window->close();
        } else if (input == "window system's close") {
            if (window->windowHandle() != nullptr) {
                QCloseEvent request;
                QCoreApplication::sendEvent(window->windowHandle(), &request);
            }
        } else if (input == "press on a cell") {
            Press(cell(5));
        } else if (input == "press on Play Again") {
            Press(button("cmdPlayAgain"));
        } else if (input == "press on Quit") {
            Press(button("cmdQuit"));
        }
    };

    BoxDriver boxes;
    const auto watchTheNextBox = [&] {
        boxes.Expect(pending ? std::function<void()>([] {}) : std::function<void()>(give));
    };
    QString boardAfter;
    QString scoresAfter;
    QString expectedTitle;
    if (box == Box::FirstNewGame || box == Box::FirstNewGameComputerOpens) {
        watchTheNextBox();
        form->Form_Load();
        expectedTitle = QStringLiteral("New Game");
        boardAfter = computerOpens ? QStringLiteral("....O....") : QStringLiteral(".........");
        scoresAfter = QStringLiteral("0 0 0 0");
        QVERIFY(!form.isNull());
        form->show();
    } else {
        boxes.Expect([] {});  // the first game's box, before the one under test
        form->Form_Load();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.data()));
        if (box == Box::LaterNewGame) {
            for (const int index : {0, 8, 6, 7}) {
                QTest::mouseClick(cell(index), Qt::LeftButton);
            }
            QCOMPARE(scores(), QString("1 1 0 0"));
            boardAfter = QStringLiteral(".........");
            scoresAfter = QStringLiteral("1 1 0 0");
            expectedTitle = QStringLiteral("New Game");
        } else {
            QTest::mouseClick(cell(0), Qt::LeftButton);
            boardAfter = QStringLiteral("X...O....");
            scoresAfter = QStringLiteral("0 0 0 0");
            expectedTitle = box == Box::Help ? QStringLiteral("How to Play Ternio")
                                             : QStringLiteral("Quit Ternio");
        }
        watchTheNextBox();
        if (pending) {
            give();
        }
        if (box == Box::LaterNewGame) {
            QTest::mouseClick(button("cmdPlayAgain"), Qt::LeftButton);
        } else if (box == Box::QuitQuestion) {
            QTest::mouseClick(button("cmdQuit"), Qt::LeftButton);
        } else {
            QTest::keyClick(form.data(), Qt::Key_F1);
        }
    }
    QTRY_COMPARE(boxes.tested.value(boxes.tested.size() - 1), expectedTitle);
    QTest::qWait(kWhileOpenMs);  // anything still pending once the box has gone

    QVERIFY2(boxes.others.isEmpty(), qPrintable("a second box: " + boxes.others.join(", ")));
    QVERIFY2(!form.isNull(), "the window was deleted");
    QVERIFY(form->isVisible());
    QCOMPARE(board(), boardAfter);
    QCOMPARE(scores(), scoresAfter);
    delete form.data();
}

QTEST_MAIN(BoxModalityTest)
#include "tst_boxmodality.moc"
