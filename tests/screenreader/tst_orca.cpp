// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// With the Orca screen reader listening, the real program is played by keys alone: the welcome
// window, a game the person opens and one the computer opens, a review of the game window, and
// quitting. What Orca says must tell a blind player everything the windows show.
#include <QtTest>

#include <QFile>

#include "tests/screenreader/OrcaSession.h"
#include "tests/support/RunningGame.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/XSession.h"

using ternio::testing::OrcaSession;
using ternio::testing::RunningGame;
using ternio::testing::Title;
using ternio::testing::XSession;
namespace titles = ternio::titles;

namespace {

struct Step {
    QString key;       ///< xdotool's name of the key
    QString expected;  ///< what Orca must then say
};

/// The person plays O, so the computer plays X.
QList<Step> PersonOpensAndWins(const QString& score) {
    return {{"1", "O top left. X centre."},
            {"1", "Top left is taken."},
            {"9", "O bottom right. X top right."},
            {"7", "O bottom left. X left."},
            {"8", "O bottom. YOU WIN !!! " + score},
            {"5", "The game is over. Press Alt+P to play again."}};
}

QList<Step> ComputerOpensAndWins(const QString& score) {
    return {{"2", "O top. X top left."},
            {"5", "Centre is taken."},
            {"3", "O top right. X bottom right. YOU LOSE !!! " + score},
            {"5", "The game is over. Press Alt+P to play again."}};
}

QString Score(int played, int won, int lost) {
    return QStringLiteral("Played %1, won %2, lost %3, tied 0.").arg(played).arg(won).arg(lost);
}

}  // namespace

class OrcaTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void aBlindPlayerPlaysWholeGamesByKeys_data();
    void aBlindPlayerPlaysWholeGamesByKeys();
};

void OrcaTest::initTestCase() {
    if (const auto other = OrcaSession::OtherOrca()) {
        QSKIP(qPrintable(
            QStringLiteral("another Orca of this user runs (process %1); Orca will not start "
                           "beside it, and this test does not replace it")
                .arg(*other)));
    }
}

// As the desktop gives it, and under GNOME's platform theme, which brings GTK into the process
// (its own screen reader bridge must stay out, or Orca would hang on it).
void OrcaTest::aBlindPlayerPlaysWholeGamesByKeys_data() {
    QTest::addColumn<QStringList>("theme");
    QTest::newRow("plain") << QStringList();
    QTest::newRow("GTK platform theme, dark")
        << QStringList{"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"};
}

void OrcaTest::aBlindPlayerPlaysWholeGamesByKeys() {
    QFETCH(QStringList, theme);
    XSession x;
    QString problem = x.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    OrcaSession orca(x);
    problem = orca.Start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QProcessEnvironment environment = orca.Environment();
    for (const QString& variable : theme) {
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        // Under the sanitizers: the screen reader bridge's allocations are known by their
        // callers in Qt, whose frames only the slow unwinder can follow.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":fast_unwind_on_malloc=0"));
    }
    RunningGame game(x, environment);
    const auto press = [&x](const QString& key) { x.Keys({QStringLiteral("key"), key}); };
    const auto hear = [&orca](const QString& text) {
        const auto heard = orca.WaitToHear(text);
        return heard.has_value() ? *heard : QString();
    };

    // The welcome window says who it is, what to do and what is chosen.
    QString heard = hear(QStringLiteral("OK push button"));
    QVERIFY2(heard.contains("Welcome to Ternio!"), qPrintable(heard));
    QVERIFY2(heard.contains("Select 'X' or 'O' and click OK."), qPrintable(heard));
    QVERIFY2(heard.contains("X is selected."), qPrintable(heard));
    press(QStringLiteral("Tab"));
    heard = hear(QStringLiteral("radio button"));
    QVERIFY2(heard.contains("O") && heard.contains("not selected"), qPrintable(heard));
    press(QStringLiteral("space"));
    QVERIFY2(!hear(QStringLiteral("selected")).isEmpty(), "choosing O was not spoken");
    press(QStringLiteral("Return"));  // Enter anywhere presses OK

    bool personOpened = false;
    bool computerOpened = false;
    int played = 0;
    int won = 0;
    int lost = 0;
    for (int round = 0; round < 20 && !(personOpened && computerOpened); ++round) {
        heard = hear(QStringLiteral("this time."));
        QVERIFY2(heard.contains(Title(titles::kNewGame)), qPrintable(heard));
        const bool computerOpens = heard.contains("I will go first this time.");
        press(QStringLiteral("Return"));
        // Keys go to the game window only once it has the focus again: Orca says so.
        heard = hear(QStringLiteral("Quit push button"));
        QVERIFY2(!heard.isEmpty(), qPrintable("the game window did not take the focus; said: " +
                                              orca.Spoken().right(400)));
        if (round == 0) {
            // The game window appears: its name, the keys, and the computer's opening.
            QVERIFY2(heard.contains("Press 1 to 9 to play a cell, row by row from the top left."),
                     qPrintable(heard));
            QVERIFY2(heard.contains(Title(titles::kGame)), qPrintable(heard));
        }
        if (computerOpens && !heard.contains("X centre.")) {
            QVERIFY2(!hear(QStringLiteral("X centre.")).isEmpty(), "the opening was not spoken");
        }
        QVERIFY2(computerOpens || !heard.contains("X centre."), qPrintable(heard));

        ++played;
        computerOpens ? ++lost : ++won;
        const QList<Step> steps = computerOpens ? ComputerOpensAndWins(Score(played, won, lost))
                                                : PersonOpensAndWins(Score(played, won, lost));
        for (const Step& step : steps) {
            press(step.key);
            heard = hear(step.expected);
            QVERIFY2(!heard.isEmpty(), qPrintable(QStringLiteral("key %1: no \"%2\"; said: %3")
                                                      .arg(step.key, step.expected, orca.Heard())));
        }

        if (!personOpened && !computerOpened) {
            // A review of the window reaches every control once, line by line.
            x.Keys({QStringLiteral("keydown"), QStringLiteral("Insert"), QStringLiteral("key"),
                    QStringLiteral("KP_Home"), QStringLiteral("keyup"), QStringLiteral("Insert")});
            heard = orca.WaitForSpeech().value_or(QString());
            // Line by line down to the last, which holds the last score.
            for (int line = 0; line < 10 && !heard.contains("Games Tied:"); ++line) {
                press(QStringLiteral("KP_Prior"));
                heard += QLatin1Char(' ') + orca.WaitForSpeech().value_or(QString());
            }
            for (const QString& control :
                 {QStringLiteral("Top left, "), QStringLiteral("Centre, X"),
                  QStringLiteral("Bottom right, "), QStringLiteral("Games Played: 1"),
                  QStringLiteral("Games Won: "), QStringLiteral("Games Lost: "),
                  QStringLiteral("Play Again"), QStringLiteral("Quit")}) {
                QVERIFY2(heard.contains(control), qPrintable(control + " not in: " + heard));
            }
            QCOMPARE(heard.count(QStringLiteral("Games Played")), 1);
        }
        personOpened = personOpened || !computerOpens;
        computerOpened = computerOpened || computerOpens;

        // Enter on the focused Play Again button starts the next game.
        press(QStringLiteral("Tab"));
        QVERIFY2(!hear(QStringLiteral("Play Again push button")).isEmpty(),
                 "Tab did not reach Play Again");
        press(QStringLiteral("Return"));
    }
    QVERIFY2(personOpened && computerOpened, "one side never opened a game");

    hear(QStringLiteral("this time."));
    press(QStringLiteral("Return"));
    hear(QStringLiteral("push button"));
    x.Keys({QStringLiteral("key"), QStringLiteral("alt+q")});
    heard = hear(QStringLiteral("Are you sure you want to quit?"));
    QVERIFY2(heard.contains(Title(titles::kQuit)), qPrintable(heard));
    press(QStringLiteral("Return"));  // Yes
    const QString ended = game.WaitForEnd();
    QVERIFY2(ended.isEmpty(), qPrintable(ended));

    const QString transcript = orca.Spoken();
    if (const QString path = qEnvironmentVariable("TERNIO_SPEECH_TRANSCRIPT"); !path.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(transcript.toUtf8());
    }
}

QTEST_GUILESS_MAIN(OrcaTest)
#include "tst_orca.moc"
