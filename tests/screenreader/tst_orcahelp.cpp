// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The How to Play box as the real Orca reads it: F1 in the welcome window, and the box is
// spoken whole, the rule, every key and the version, without the person moving through it; and
// so is the About box its button opens.
#include <QtTest>

#include "tests/screenreader/OrcaSession.h"
#include "tests/support/RunningGame.h"
#include "tests/support/XSession.h"

using ternio::testing::OrcaSession;
using ternio::testing::RunningGame;
using ternio::testing::XSession;

class OrcaHelpTest : public QObject {
    Q_OBJECT

  private slots:
    void theHelpBoxIsReadWhole();
};

void OrcaHelpTest::theHelpBoxIsReadWhole() {
    if (const auto other = OrcaSession::OtherOrca()) {
        QSKIP(qPrintable(QStringLiteral("another Orca runs (process %1)").arg(*other)));
    }
    XSession x;
    QString problem = x.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    OrcaSession orca(x);
    problem = orca.Start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    RunningGame game(x, orca.Environment());
    QVERIFY2(orca.WaitToHear(QStringLiteral("OK push button"), 40000), "no welcome window");

    x.Keys({QStringLiteral("key"), QStringLiteral("F1")});
    const auto heard = orca.WaitToHear(QStringLiteral("MIT licence"));
    QVERIFY2(heard, qPrintable(orca.Spoken()));
    qInfo("Orca said: %s", qPrintable(*heard));
    for (const char* part :
         {"How to Play Ternio", "Fill a row, a column or a diagonal with your mark",
          "1 to 9: play the cells in reading order", "Keypad 1 to 9",
          "Alt+P: play again once a game is over", "Alt+Q or Ctrl+Q: quit, after a question",
          "Enter or Space: press the button that has the focus", "F1: show this help",
          "About Ternio"}) {
        QVERIFY2(heard->contains(QString::fromUtf8(part)), part);
    }
    const QString version = QStringLiteral("Version ") + QStringLiteral(TERNIO_VERSION);
    QVERIFY2(heard->contains(version), qPrintable(version));

    // The help box's "About Ternio" button, reached by Tab, opens the About box: read whole too.
    std::optional<QString> onAbout;
    for (int tab = 0; tab < 3 && !onAbout; ++tab) {
        x.Keys({QStringLiteral("key"), QStringLiteral("Tab")});
        onAbout = orca.WaitToHear(QStringLiteral("About Ternio push button"), 5000);
    }
    QVERIFY2(onAbout, qPrintable(orca.Spoken()));
    x.Keys({QStringLiteral("key"), QStringLiteral("space")});
    const auto aboutHeard = orca.WaitToHear(QStringLiteral("The Ternio developers"));
    QVERIFY2(aboutHeard, qPrintable(orca.Spoken()));
    qInfo("Orca said: %s", qPrintable(*aboutHeard));
    for (const QString& part :
         {QStringLiteral("About Ternio"), version,
          QStringLiteral("free software under the MIT licence"), QStringLiteral("Copyright")}) {
        QVERIFY2(aboutHeard->contains(part), qPrintable(part));
    }
}

QTEST_GUILESS_MAIN(OrcaHelpTest)
#include "tst_orcahelp.moc"
