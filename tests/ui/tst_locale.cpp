// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The program speaks the language of its session: run under LANG=de_DE.UTF-8 both windows and
// the real message boxes, Qt's Yes and No included, are German; under LANG=C every text is
// exactly the English of the game.
#include <QtTest>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "testdoubles/FixedDraw.h"
#include "tests/support/ScreenLayout.h"
#include "tests/ui/ModalBoxes.h"
#include "tests/ui/TestMarks.h"
#include "translations/Translations.h"
#include "ui/desktop/Application.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;

namespace {

struct Expected {
    QString welcome, caption, frame, played, tied, playAgain, quit;
    QString newGameTitle, personFirst, ok;
    QString quitTitle, quitText, yes, no;
};

Expected ForSession() {
    if (qEnvironmentVariable("LANG").startsWith("de")) {
        return {"Willkommen bei Ternio!",
                "Willkommen bei Ternio",
                "Wählen Sie „X“ oder „O“ und drücken Sie OK",
                "Gespielt:",
                "Remis:",
                "&Erneut spielen",
                "&Beenden",
                "Neues Spiel",
                "Diesmal fangen Sie an.",
                "OK",
                "Ternio beenden",
                "Möchten Sie Ternio wirklich beenden?",
                "&Ja",
                "&Nein"};
    }
    return {"Welcome to Ternio!",
            "Welcome to Ternio",
            "Select 'X' or 'O' and click OK",
            "Games Played:",
            "Games Tied:",
            "&Play Again",
            "&Quit",
            "New Game",
            "You go first this time.",
            "OK",
            "Quit Ternio",
            "Are you sure you want to quit?",
            "&Yes",
            "&No"};
}

}  // namespace

class LocaleTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void windowsAndBoxesSpeakTheSessionsLanguage();

  private:
    const Language* m_language = nullptr;
};

void LocaleTest::initTestCase() {
    m_language = &LoadTranslations();
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void LocaleTest::windowsAndBoxesSpeakTheSessionsLanguage() {
    const Expected expected = ForSession();
    frmTernioWelcome welcome(*m_language);
    QCOMPARE(welcome.findChild<QLabel*>("Label1")->text(), expected.welcome);
    QCOMPARE(welcome.findChild<QGroupBox*>("Frame1")->title(), expected.frame);
    QCOMPARE(welcome.windowTitle(), expected.caption);

    frmTernio game(testing::PersonPlays(kMarkX),
                   std::make_unique<testdoubles::FixedDraw>(testdoubles::kPersonOpens), nullptr,
                   *m_language);
    QCOMPARE(game.findChild<QLabel*>("Label2")->text(), expected.played);
    QCOMPARE(game.findChild<QLabel*>("Label5")->text(), expected.tied);
    QCOMPARE(game.findChild<QPushButton*>("cmdPlayAgain")->text(), expected.playAgain);
    QCOMPARE(game.findChild<QPushButton*>("cmdQuit")->text(), expected.quit);
    QCOMPARE(game.windowTitle(), QString("Ternio"));

    testing::ModalBoxes boxes(QMessageBox::No);
    boxes.probe = [] {
        QStringList buttons;
        for (const QAbstractButton* button :
             qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->buttons()) {
            buttons << button->text();
        }
        buttons.sort();
        return buttons.join('|');
    };
    game.Form_Load();
    game.show();
    game.close();  // answered No
    QTRY_COMPARE(boxes.seen.size(), std::size_t{2});
    QCOMPARE(boxes.seen[0].title, expected.newGameTitle);
    QCOMPARE(boxes.seen[0].text, expected.personFirst);
    QCOMPARE(boxes.seen[0].context, expected.ok);
    QCOMPARE(boxes.seen[1].title, expected.quitTitle);
    QCOMPARE(boxes.seen[1].text, expected.quitText);
    QStringList yesNo{expected.yes, expected.no};
    yesNo.sort();
    QCOMPARE(boxes.seen[1].context, yesNo.join('|'));
    boxes.SetAnswer(QMessageBox::Yes);
    game.close();
    QTRY_VERIFY(!game.isVisible());
}

QTEST_MAIN(LocaleTest)
#include "tst_locale.moc"
