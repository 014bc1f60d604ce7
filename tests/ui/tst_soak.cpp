// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Random input through the window's real event paths (clicks on any cell, digit keys, access
// keys, an assistive technology's presses, Quit and close requests answered No, the help box,
// the flashing timer running) never breaks what the person sees: the scoreboard adds up, the
// board is a legal position, a running game shows no result, and only a Yes would close the
// window. The boxes are the real modal ones, and random input reaches the window while they are
// open too: it may change nothing and open no second box. A fixed number of seeded actions by
// default; TERNIO_SOAK_SECONDS=<n> soaks for that long instead (past 300 s, raise
// QTEST_FUNCTION_TIMEOUT too), and the counts are printed at the end.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>
#include <random>

#include "testdoubles/FixedDraw.h"
#include "tests/ui/TestMarks.h"
#include "ui/access/Accessibility.h"
#include "ui/windows/frmTernio.h"

using namespace ternio;

namespace {

constexpr int kActions = 1500;
constexpr std::uint32_t kSeed = 20261218;
// At most this many actions while a box is open.
constexpr int kActionsUnderABox = 3;

enum class Action {
    ClickCell,
    DigitKey,
    PlayAgainKey,
    QuitKey,
    PlayAgainClick,
    Quit,
    CloseBox,
    Help,
    PressCell,
    PressButton,
    Wait
};

QMessageBox* OpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

void Press(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

/// The game window under test and its look-ups.
struct Window {
    Window(float firstDraw, const std::string& mark) {
        auto fixedDraw = std::make_unique<testdoubles::FixedDraw>(firstDraw);
        draw = fixedDraw.get();
        form = std::make_unique<frmTernio>(testing::PersonPlays(mark), std::move(fixedDraw));
    }
    QLabel* Cell(int index) const {
        return form->findChild<QLabel*>(QStringLiteral("lblBox(%1)").arg(index));
    }
    QPushButton* Button(const char* name) const {
        return form->findChild<QPushButton*>(QLatin1String(name));
    }
    QString Board() const {
        QString board;
        for (int cell = 0; cell < 9; ++cell) {
            const QString text = Cell(cell)->text();
            board += text.isEmpty() ? QStringLiteral(".") : text;
        }
        return board;
    }
    QString Scores() const {
        QStringList counts;
        for (const char* name : {"lblGamesPlayed", "lblGamesWon", "lblGamesLost", "lblGamesTied"}) {
            counts << form->findChild<QLabel*>(QLatin1String(name))->text();
        }
        return counts.join(' ');
    }

    testdoubles::FixedDraw* draw = nullptr;
    std::unique_ptr<frmTernio> form;
};

/// Answers the real boxes: OK, and No to the quit question. Before it answers, it gives the
/// window some of the soak's random actions, which must leave the game as it was and open no
/// box of their own; a second box is noted as a fault and answered No.
class BoxAnswerer final : public QObject {
  public:
    BoxAnswerer(Window& window, std::function<void()> act)
        : m_window(window), m_act(std::move(act)) {
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::Answer);
        connect(&m_secondPoll, &QTimer::timeout, this, &BoxAnswerer::AnswerSecond);
        m_poll.start(2);
        m_secondPoll.start(2);
    }

    int boxes = 0;
    int actionsUnderBoxes = 0;
    QString fault;  ///< the first thing that went wrong under a box
    std::mt19937* random = nullptr;

  private:
    void Answer() {
        QMessageBox* box = OpenBox();
        if (box == nullptr || box == m_open) {
            return;
        }
        m_open = box;
        ++boxes;
        const QString before = m_window.Board() + ' ' + m_window.Scores();
        const int actions = static_cast<int>((*random)() % (kActionsUnderABox + 1));
        for (int action = 0; action < actions && !m_open.isNull(); ++action) {
            m_act();
            ++actionsUnderBoxes;
        }
        const QString after = m_window.Board() + ' ' + m_window.Scores();
        if (fault.isEmpty() && after != before) {
            fault =
                QStringLiteral("under \"%1\": %2 became %3").arg(box->windowTitle(), before, after);
        }
        if (!m_open.isNull()) {
            Close(m_open);
        }
    }

    void AnswerSecond() {
        QMessageBox* box = OpenBox();
        if (box == nullptr || box == m_open || m_open.isNull()) {
            return;
        }
        if (fault.isEmpty()) {
            fault = QStringLiteral("\"%1\" opened under \"%2\"")
                        .arg(box->windowTitle(), m_open->windowTitle());
        }
        Close(box);
    }

    static void Close(QMessageBox* box) {
        QAbstractButton* no = box->button(QMessageBox::No);
        (no != nullptr ? no : box->buttons().value(0))->click();
    }

    Window& m_window;
    std::function<void()> m_act;
    QTimer m_poll;
    QTimer m_secondPoll;
    QPointer<QMessageBox> m_open;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallAccessibility(); }
    void randomInputKeepsTheGameWhole_data();
    void randomInputKeepsTheGameWhole();
};

void SoakTest::randomInputKeepsTheGameWhole_data() {
    QTest::addColumn<QString>("mark");
    QTest::newRow("person plays X") << "X";
    QTest::newRow("person plays O") << "O";
}

void SoakTest::randomInputKeepsTheGameWhole() {
    QFETCH(QString, mark);
    const int seconds = qEnvironmentVariableIntValue("TERNIO_SOAK_SECONDS");
    Window window(testdoubles::kPersonOpens, mark.toStdString());
    QPushButton* playAgain = window.Button("cmdPlayAgain");
    auto* banner = window.form->findChild<QLabel*>(QStringLiteral("lblWins"));
    auto* timer = window.form->findChild<QTimer*>(QStringLiteral("tmrFlash"));

    std::mt19937 random(kSeed + (mark == "O" ? 1 : 0));
    std::uniform_int_distribution<int> anyAction(0, static_cast<int>(Action::Wait));
    std::uniform_int_distribution<int> anyCell(0, 8);
    std::uniform_real_distribution<float> anyDraw(0.0F, 1.0F);
    const auto act = [&](Action action) {
        QWidget* form = window.form.get();
        switch (action) {
            case Action::ClickCell:
                QTest::mouseClick(window.Cell(anyCell(random)), Qt::LeftButton);
                break;
            case Action::DigitKey:
                QTest::keyClick(form, static_cast<Qt::Key>(Qt::Key_1 + anyCell(random)),
                                random() % 2 == 0 ? Qt::NoModifier : Qt::KeypadModifier);
                break;
            case Action::PlayAgainKey:
                QTest::keyClick(form, Qt::Key_P, Qt::AltModifier);
                break;
            case Action::QuitKey:
                QTest::keyClick(form, Qt::Key_Q, Qt::AltModifier);
                break;
            case Action::PlayAgainClick:
                QTest::mouseClick(playAgain, Qt::LeftButton);
                break;
            case Action::Quit:
                QTest::mouseClick(window.Button("cmdQuit"), Qt::LeftButton);
                break;
            case Action::CloseBox:
                form->close();
                break;
            case Action::Help:
                QTest::keyClick(form, Qt::Key_F1);
                break;
            case Action::PressCell:
                Press(window.Cell(anyCell(random)));
                break;
            case Action::PressButton:
                Press(random() % 2 == 0 ? playAgain : window.Button("cmdQuit"));
                break;
            case Action::Wait:
                QTest::qWait(static_cast<int>(random() % 20));
                break;
        }
    };
    BoxAnswerer boxes(window, [&] { act(static_cast<Action>(anyAction(random))); });
    boxes.random = &random;

    window.form->Form_Load();
    window.form->show();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));

    QElapsedTimer elapsed;
    elapsed.start();
    int actions = 0;
    int gamesEnded = 0;
    qint64 longestMs = 0;
    int longestAction = -1;
    bool wasOver = false;
    const auto keepGoing = [&] {
        return seconds > 0 ? elapsed.elapsed() < seconds * 1000LL : actions < kActions;
    };
    while (keepGoing()) {
        ++actions;
        window.draw->next = anyDraw(random);
        const auto action = static_cast<Action>(anyAction(random));

        const QString before = window.Board() + (playAgain->isEnabled() ? " over" : " running");
        const qint64 started = elapsed.elapsed();
        act(action);
        QCoreApplication::processEvents();
        if (elapsed.elapsed() - started > longestMs) {
            longestMs = elapsed.elapsed() - started;
            longestAction = static_cast<int>(action);
        }
        if (!window.form->isActiveWindow()) {
            window.form
                ->activateWindow();  // the offscreen platform hands no focus back after a box
        }

        QVERIFY2(boxes.fault.isEmpty(), qPrintable(boxes.fault));
        QVERIFY(window.form->isVisible());
        const QStringList scores = window.Scores().split(' ');
        const int played = scores[0].toInt();
        QCOMPARE(played, scores[1].toInt() + scores[2].toInt() + scores[3].toInt());
        const QString board = window.Board();
        const auto marks = [&board](const char* which) {
            return static_cast<int>(board.count(QLatin1String(which)));
        };
        QVERIFY2(std::abs(marks("X") - marks("O")) <= 1, qPrintable(board));
        QCOMPARE(marks("X") + marks("O") + marks("."), 9);
        const bool over = playAgain->isEnabled();
        if (over && !wasOver) {
            ++gamesEnded;
        }
        wasOver = over;
        QVERIFY2(played == gamesEnded,
                 qPrintable(QStringLiteral("action %1 from %2 to %3: played %4, ended %5")
                                .arg(static_cast<int>(action))
                                .arg(before, board)
                                .arg(played)
                                .arg(gamesEnded)));
        if (!over) {
            QVERIFY(banner->isHidden());
            QVERIFY(!timer->isActive());
        } else {
            QVERIFY(timer->isActive());
        }
    }
    qInfo(
        "%d actions, %d of them under %d boxes, %d games ended, %lld ms; the longest action "
        "(kind %d) took %lld ms",
        actions + boxes.actionsUnderBoxes, boxes.actionsUnderBoxes, boxes.boxes, gamesEnded,
        static_cast<long long>(elapsed.elapsed()), longestAction,
        static_cast<long long>(longestMs));
    QVERIFY(gamesEnded > 0);
    QVERIFY(boxes.actionsUnderBoxes > 0);
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
