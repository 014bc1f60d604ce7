// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Every language the game ships: each text is translated, fits its control's box in the fonts
// the program uses (the layout never moves), and the access keys of a window stay distinct.
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "game/GameTexts.h"
#include "testdoubles/FixedDraw.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "ui/desktop/Application.h"
#include "ui/windows/HowToPlayBox.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;

namespace {

/// Room a button's face leaves its caption on each side, inside the border.
constexpr int kButtonPadding = 4;
/// Where the frame's caption starts and how much it is padded (see the frame's painting).
constexpr int kFrameCaptionRoom = 8 + 2 * 2;

/// What does not fit in a window: each control's text against its box.
QStringList Overflows(const QWidget& window) {
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->contentsRect().width()) {
            faults << QStringLiteral("%1 \"%2\": %3 of %4 px")
                          .arg(label->objectName(), label->text())
                          .arg(needed)
                          .arg(label->contentsRect().width());
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString caption = QString(button->text()).remove('&');
        const int needed = button->fontMetrics().horizontalAdvance(caption) + 2 * kButtonPadding;
        if (needed > button->width()) {
            faults << QStringLiteral("%1 \"%2\": %3 of %4 px")
                          .arg(button->objectName(), caption)
                          .arg(needed)
                          .arg(button->width());
        }
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        const int needed =
            frame->fontMetrics().horizontalAdvance(frame->title()) + kFrameCaptionRoom;
        if (needed > frame->width()) {
            faults << QStringLiteral("%1 \"%2\": %3 of %4 px")
                          .arg(frame->objectName(), frame->title())
                          .arg(needed)
                          .arg(frame->width());
        }
    }
    return faults;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void everyTextIsTranslatedAndFits_data();
    void everyTextIsTranslatedAndFits();
};

void TranslationsTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void TranslationsTest::everyTextIsTranslatedAndFits_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringLiteral(TERNIO_LANGUAGES).split(',')) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TranslationsTest::everyTextIsTranslatedAndFits() {
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(":/i18n/ternio_%1.qm").arg(language)),
             "the translation is not built into the program");
    QVERIFY(QCoreApplication::installTranslator(&translator));

    testing::ScriptedBoxes::Log boxes;
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>(),
                   std::make_unique<testing::ScriptedBoxes>(boxes));
    frmTernioWelcome welcome;
    QStringList faults = Overflows(game) + Overflows(welcome);

    // The banners, which the window shows only at a game's end.
    const auto* banner = game.findChild<QLabel*>(QStringLiteral("lblWins"));
    for (const char* text : {texts::kYouWin, texts::kYouLose, texts::kTie}) {
        const QString translated = QCoreApplication::translate("Game", text);
        QVERIFY2(translated != QString::fromLatin1(text), text);
        const int needed = banner->fontMetrics().horizontalAdvance(translated);
        if (needed > banner->width()) {
            faults << QStringLiteral("lblWins \"%1\": %2 of %3 px")
                          .arg(translated)
                          .arg(needed)
                          .arg(banner->width());
        }
    }
    // Each banner as a game ends with it: accents on capitals stay inside the label.
    game.Form_Load();
    game.show();
    const auto play = [&game](std::initializer_list<int> cells) {
        for (const int cell : cells) {
            QTest::mouseClick(game.findChild<QLabel*>(QStringLiteral("lblBox(%1)").arg(cell)),
                              Qt::LeftButton);
        }
    };
    const auto* playAgainButton = game.findChild<QPushButton*>(QStringLiteral("cmdPlayAgain"));
    for (const auto& clicks :
         {std::initializer_list<int>{0, 8, 6, 7}, std::initializer_list<int>{1, 2, 3},
          std::initializer_list<int>{4, 8, 1, 6, 5}}) {
        play(clicks);
        const QFontMetrics metrics = banner->fontMetrics();
        const QRect ink = metrics.boundingRect(banner->text())
                              .translated(0, banner->contentsRect().top() + metrics.ascent());
        if (ink.top() < 0 || ink.bottom() >= banner->height()) {
            faults << QStringLiteral("lblWins \"%1\": ink from %2 to %3 of %4 px high")
                          .arg(banner->text())
                          .arg(ink.top())
                          .arg(ink.bottom())
                          .arg(banner->height());
        }
        QTest::mouseClick(const_cast<QPushButton*>(playAgainButton), Qt::LeftButton);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    // Translated at all, and the two buttons' access keys distinct.
    const auto* playAgain = game.findChild<QPushButton*>(QStringLiteral("cmdPlayAgain"));
    const auto* quit = game.findChild<QPushButton*>(QStringLiteral("cmdQuit"));
    QVERIFY(playAgain->text() != QStringLiteral("&Play Again"));
    QVERIFY(game.findChild<QLabel*>(QStringLiteral("Label2"))->text() !=
            QStringLiteral("Games Played:"));
    const QKeySequence playAgainKey = QKeySequence::mnemonic(playAgain->text());
    const QKeySequence quitKey = QKeySequence::mnemonic(quit->text());
    QVERIFY2(!playAgainKey.isEmpty() && !quitKey.isEmpty(), "a button has no access key");
    QVERIFY2(playAgainKey != quitKey, qPrintable(playAgainKey.toString()));

    // The help box and the welcome window's caption, line by line; only the empty lines
    // between its parts stay as they are.
    QVERIFY(welcome.windowTitle() != QStringLiteral("Welcome to Ternio"));
    QVERIFY(HowToPlayTitle() != QStringLiteral("How to Play Ternio"));
    const QStringList help = HowToPlayText(QStringLiteral("https://games.test")).split('\n');
    QCoreApplication::removeTranslator(&translator);
    const QStringList english = HowToPlayText(QStringLiteral("https://games.test")).split('\n');
    QCOMPARE(help.size(), english.size());
    for (qsizetype line = 0; line < help.size(); ++line) {
        QVERIFY2(help[line] != english[line] || english[line].isEmpty(), qPrintable(english[line]));
    }
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
