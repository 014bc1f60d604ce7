// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Random input through the window's real event paths (clicks on any cell, digit keys, access
// keys, Quit and close requests answered No, the flashing timer running) never breaks what the
// person sees: the scoreboard adds up, the board is a legal position, a running game shows no
// result, and only a Yes would close the window. A fixed number of seeded actions by default;
// TERNIO_SOAK_SECONDS=<n> soaks for that long instead, and the counts are printed at the end.
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <random>

#include "testdoubles/FixedDraw.h"
#include "tests/ui/GameWindowFixture.h"

using namespace ternio;
using ternio::testing::GameWindow;

namespace {

constexpr int kActions = 1500;
constexpr std::uint32_t kSeed = 20261218;

enum class Action { ClickCell, DigitKey, PlayAgainKey, PlayAgainClick, Quit, CloseBox, Wait };

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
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
    GameWindow window(testdoubles::kPersonOpens, mark.toStdString());
    window.LoadAndShow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    QPushButton* playAgain = window.Button("cmdPlayAgain");
    QLabel* banner = window.Named("lblWins");

    std::mt19937 random(kSeed + (mark == "O" ? 1 : 0));
    std::uniform_int_distribution<int> anyAction(0, static_cast<int>(Action::Wait));
    std::uniform_int_distribution<int> anyCell(0, 8);
    std::uniform_real_distribution<float> anyDraw(0.0F, 1.0F);
    QElapsedTimer elapsed;
    elapsed.start();
    int actions = 0;
    int gamesEnded = 0;
    bool wasOver = false;
    const auto keepGoing = [&] {
        return seconds > 0 ? elapsed.elapsed() < seconds * 1000LL : actions < kActions;
    };
    while (keepGoing()) {
        ++actions;
        window.draw->next = anyDraw(random);
        switch (static_cast<Action>(anyAction(random))) {
            case Action::ClickCell:
                QTest::mouseClick(window.Cell(anyCell(random)), Qt::LeftButton);
                break;
            case Action::DigitKey:
                QTest::keyClick(window.form.get(),
                                static_cast<Qt::Key>(Qt::Key_1 + anyCell(random)),
                                random() % 2 == 0 ? Qt::NoModifier : Qt::KeypadModifier);
                break;
            case Action::PlayAgainKey:
                QTest::keyClick(window.form.get(), Qt::Key_P, Qt::AltModifier);
                break;
            case Action::PlayAgainClick:
                QTest::mouseClick(playAgain, Qt::LeftButton);
                break;
            case Action::Quit:
                window.boxes.answers.push_back(MessageBoxAnswer::No);
                QTest::mouseClick(window.Button("cmdQuit"), Qt::LeftButton);
                break;
            case Action::CloseBox:
                window.boxes.answers.push_back(MessageBoxAnswer::No);
                window.form->close();
                break;
            case Action::Wait:
                QTest::qWait(static_cast<int>(random() % 20));
                break;
        }
        QCoreApplication::processEvents();

        QVERIFY(window.form->isVisible());
        QCOMPARE(window.boxes.answers.size(), std::size_t{0});  // every question was asked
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
        QCOMPARE(played, gamesEnded);
        if (!over) {
            QVERIFY(banner->isHidden());
            QVERIFY(!window.Timer()->isActive());
        } else {
            QVERIFY(window.Timer()->isActive());
        }
    }
    qInfo("%d actions, %d games ended, %lld ms", actions, gamesEnded,
          static_cast<long long>(elapsed.elapsed()));
    QVERIFY(gamesEnded > 0);
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
