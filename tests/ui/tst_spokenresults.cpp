// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A screen reader says the result of a game as the language's voice should hear it: in the
// result's spoken form, which a catalogue may spell apart from the banner (Greek capitals carry
// no accents, and a voice stresses them wrongly), and in the banner's words where the catalogue
// gives no spoken form.
#include <QtTest>

#include <QLabel>
#include <optional>

#include "game/GameTexts.h"
#include "game/Marks.h"
#include "testdoubles/FixedDraw.h"
#include "tests/ui/GameWindowFixture.h"
#include "tests/ui/InstalledLanguage.h"
#include "translations/Languages.h"
#include "ui/desktop/Application.h"

using namespace ternio;

namespace {

// The person opens with X each time; the computer's answers end the games so.
const QList<int> kPersonWins{0, 8, 6, 7};
const QList<int> kComputerWins{1, 2, 3};
const QList<int> kTie{4, 8, 1, 6, 5};

}  // namespace

class SpokenResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void resultIsSaidInItsSpokenForm_data();
    void resultIsSaidInItsSpokenForm();
    void aSpokenFormDiffersFromItsBannerOnlyOnPurpose_data();
    void aSpokenFormDiffersFromItsBannerOnlyOnPurpose();
};

void SpokenResultsTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void SpokenResultsTest::resultIsSaidInItsSpokenForm_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalogue");  // the game's catalogue; empty: the language's own
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("said");  // the end of the last message
    QTest::newRow("el tie") << "el"
                            << "" << kTie << "ΙΣΟΠΑΛΙΑ!!!"
                            << "Ισοπαλία! Παιχνίδια: 1, κερδισμένα: 0, χαμένα: 0, ισόπαλα: 1.";
    QTest::newRow("el won") << "el"
                            << "" << kPersonWins << "ΝΙΚΗ!!!"
                            << "Νίκη! Παιχνίδια: 1, κερδισμένα: 1, χαμένα: 0, ισόπαλα: 0.";
    QTest::newRow("el lost") << "el"
                             << "" << kComputerWins << "ΗΤΤΑ!!!"
                             << "Ήττα! Παιχνίδια: 1, κερδισμένα: 0, χαμένα: 1, ισόπαλα: 0.";
    // A catalogue that has the banners but no spoken form: none of the person's win, as in a
    // catalogue made before the results had one, and the tie's left unfinished and empty.
    const QString withoutSpokenForms =
        QStringLiteral(":/catalogues/ternio_el_without_spoken_results.qm");
    QTest::newRow("el tie, spoken form unfinished")
        << "el" << withoutSpokenForms << kTie << "ΙΣΟΠΑΛΙΑ!!!"
        << "ΙΣΟΠΑΛΙΑ!!! Παιχνίδια: 1, κερδισμένα: 0, χαμένα: 0, ισόπαλα: 1.";
    QTest::newRow("el won, no spoken form")
        << "el" << withoutSpokenForms << kPersonWins << "ΝΙΚΗ!!!"
        << "ΝΙΚΗ!!! Παιχνίδια: 1, κερδισμένα: 1, χαμένα: 0, ισόπαλα: 0.";
    // A catalogue whose spoken form is the banner's own text.
    QTest::newRow("de tie")
        << "de"
        << "" << kTie << "UNENTSCHIEDEN!!!"
        << "UNENTSCHIEDEN!!! 1 gespielt, 0 gewonnen, 0 verloren, 1 unentschieden.";
    QTest::newRow("en tie") << "en"
                            << "" << kTie << "IT'S A TIE !!!"
                            << "IT'S A TIE !!! Played 1, won 0, lost 0, tied 1.";
    QTest::newRow("en won") << "en"
                            << "" << kPersonWins << "YOU WIN !!!"
                            << "YOU WIN !!! Played 1, won 1, lost 0, tied 0.";
}

void SpokenResultsTest::resultIsSaidInItsSpokenForm() {
    QFETCH(QString, language);
    QFETCH(QString, catalogue);
    QFETCH(QList<int>, cells);
    QFETCH(QString, banner);
    QFETCH(QString, said);
    std::optional<testing::InstalledLanguage> installed;
    if (language != QLatin1String("en")) {
        if (catalogue.isEmpty()) {
            installed.emplace(language);
        } else {
            installed.emplace(language, catalogue);
        }
        QVERIFY(installed->IsLoaded());
    }
    const testing::GameWindow window(testdoubles::kPersonOpens, kMarkX, testing::Boxes::Scripted,
                                     installed ? installed->Row() : English());
    window.LoadAndShow();
    for (const int cell : cells) {
        QTest::mouseClick(window.Cell(cell), Qt::LeftButton);
    }

    QCOMPARE(window.Named(QStringLiteral("lblWins"))->text(), banner);
    const QString message = window.LastAnnouncement();
    QVERIFY2(message.endsWith(QLatin1Char(' ') + said), qPrintable(message));
}

void SpokenResultsTest::aSpokenFormDiffersFromItsBannerOnlyOnPurpose_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("respelt");  // its spoken forms are spelt for the voice
    for (const Language& language : Languages()) {
        const QString code = QString::fromLatin1(language.code);
        // Greek's banners are capitals without accents, which a voice stresses wrongly.
        QTest::newRow(language.code) << code << (code == QLatin1String("el"));
    }
}

// A catalogue gives each result's spoken form as its banner's text unless it spells it for the
// voice; a banner changed later and its spoken form left as it was would be said in the old
// words.
void SpokenResultsTest::aSpokenFormDiffersFromItsBannerOnlyOnPurpose() {
    QFETCH(QString, language);
    QFETCH(bool, respelt);
    const testing::InstalledLanguage installed(language);
    for (const GameResult result :
         {GameResult::PersonWon, GameResult::ComputerWon, GameResult::Tie}) {
        const QString banner = QCoreApplication::translate("Game", texts::BannerFor(result));
        const texts::AmbiguousText said = texts::SpokenResultFor(result);
        const QString spoken =
            QCoreApplication::translate("Game", said.source, said.disambiguation);
        QVERIFY2((spoken != banner) == respelt,
                 qPrintable(QStringLiteral("banner \"%1\", spoken \"%2\"").arg(banner, spoken)));
    }
}

QTEST_MAIN(SpokenResultsTest)
#include "tst_spokenresults.moc"
