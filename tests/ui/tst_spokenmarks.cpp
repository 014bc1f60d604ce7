// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A screen reader says the marks as the language's voice should hear them: the cells' names,
// the moves and the welcome's choice say the language's words for X and O, while the screen
// shows the Latin X and O in every language.
#include <QtTest>

#include <QLabel>
#include <QRadioButton>
#include <memory>

#include "testdoubles/FixedDraw.h"
#include "tests/ui/InstalledLanguage.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "ui/desktop/Application.h"
#include "ui/windows/CellNames.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;

class SpokenMarksTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void marksAreSaidInTheLanguagesWords_data();
    void marksAreSaidInTheLanguagesWords();
};

void SpokenMarksTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void SpokenMarksTest::marksAreSaidInTheLanguagesWords_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("spokenX");
    QTest::addColumn<QString>("spokenO");
    // What each translator chose, heard with espeak-ng: the Cyrillic voices read a Latin X in
    // English, the Portuguese and Catalan ones a sentence-initial O as an article.
    QTest::newRow("ru") << "ru"
                        << "крестик"
                        << "нолик";
    QTest::newRow("uk") << "uk"
                        << "хрестик"
                        << "нулик";
    QTest::newRow("bg") << "bg"
                        << "хикс"
                        << "нула";
    QTest::newRow("pt") << "pt"
                        << "X"
                        << "Ó";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "X"
                           << "Ó";
    QTest::newRow("ca") << "ca"
                        << "X"
                        << "Ò";
    QTest::newRow("en") << "en"
                        << "X"
                        << "O";
}

void SpokenMarksTest::marksAreSaidInTheLanguagesWords() {
    QFETCH(QString, language);
    QFETCH(QString, spokenX);
    QFETCH(QString, spokenO);
    std::optional<testing::InstalledLanguage> installed;
    if (language != QLatin1String("en")) {
        installed.emplace(language);
        QVERIFY(installed->IsLoaded());
    }

    // The person plays X in the top left, the computer answers with O.
    testing::ScriptedBoxes::Log log;
    const Language& row = installed ? installed->Row() : English();
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>(),
                   std::make_unique<testing::ScriptedBoxes>(log), row);
    game.Form_Load();
    QTest::mouseClick(game.findChild<QLabel*>(QStringLiteral("lblBox(0)")), Qt::LeftButton);
    QStringList names;
    for (const QLabel* cell : game.findChildren<QLabel*>(QRegularExpression("^lblBox"))) {
        if (cell->text() == QLatin1String(kMarkX)) {
            QVERIFY2(cell->accessibleName().contains(spokenX), qPrintable(cell->accessibleName()));
        } else if (cell->text() == QLatin1String(kMarkO)) {
            QVERIFY2(cell->accessibleName().contains(spokenO), qPrintable(cell->accessibleName()));
        }
        names << cell->text();
    }
    // The screen still shows the Latin marks.
    QCOMPARE(names.count(QStringLiteral("X")), 1);
    QCOMPARE(names.count(QStringLiteral("O")), 1);
    QVERIFY2(MoveSentence(4, QStringLiteral("O")).contains(spokenO),
             qPrintable(MoveSentence(4, QStringLiteral("O"))));

    frmTernioWelcome welcome(row);
    welcome.findChildren<QRadioButton*>().constLast()->click();
    const QString described = welcome.accessibleDescription();
    const QString chosen = welcome.findChildren<QRadioButton*>().constLast()->text();
    QVERIFY2(described.contains(chosen == QLatin1String("O") ? spokenO : spokenX),
             qPrintable(described));
}

QTEST_MAIN(SpokenMarksTest)
#include "tst_spokenmarks.moc"
