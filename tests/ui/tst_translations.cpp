// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Every language the game ships: each text is translated, fits its control's box in the fonts
// the program picks for the language (the layout never moves), is drawn in one font without
// letters borrowed from another, and the access keys of a window stay distinct.
//
// A translator checks a translation before it is built in: TERNIO_QM_DIR names a folder of
// compiled ternio_<language>.qm files to use instead of the built-in ones, and
// TERNIO_FIT_SHOTS a folder, made when missing, that receives pictures of both windows and each
// banner.
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <memory>

#include "game/GameTexts.h"
#include "testdoubles/FixedDraw.h"
#include "tests/ui/DrawingFonts.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "translations/Translations.h"
#include "ui/controls/FrameBox.h"
#include "ui/desktop/Application.h"
#include "ui/desktop/Fonts.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/HowToPlayBox.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;

namespace {

/// Room a button's face leaves at least between its caption's ink and each of its edges.
constexpr int kButtonPadding = 4;
/// How far a mark's middle may lie from where the Latin comic face puts it, in pixels.
constexpr int kMarkDrift = 6;
/// What the frame keeps beside its caption: the inset where the caption starts, as much at the
/// other end so that the frame's corner shows there too, and the caption's padding (see the
/// frame's painting).
constexpr int kFrameCaptionRoom = 2 * 8 + 2 * 2;

/// A text drawn in more than one font, or in another than its control's.
QStringList MixedFonts(const QWidget& control, const QString& text) {
    const QStringList families = testing::DrawingFamilies(text, control.font());
    const QString wanted = QFontInfo(control.font()).family();
    if (text.isEmpty() || families == QStringList{wanted}) {
        return {};
    }
    return {QStringLiteral("%1 \"%2\": drawn in %3 instead of %4 alone")
                .arg(control.objectName(), text, families.join('+'), wanted)};
}

/// The ink of a text whose line starts at top, against the control's height.
QStringList InkOverflow(const QWidget& control, const QString& text, int top) {
    const QFontMetrics metrics = control.fontMetrics();
    const QRect ink = metrics.tightBoundingRect(text).translated(0, top + metrics.ascent());
    if (text.isEmpty() || (ink.top() >= 0 && ink.bottom() < control.height())) {
        return {};
    }
    return {QStringLiteral("%1 \"%2\": ink from %3 to %4 of %5 px high")
                .arg(control.objectName(), text)
                .arg(ink.top())
                .arg(ink.bottom())
                .arg(control.height())};
}

/// What does not fit in a window: each control's text against its box, across and down, and
/// in its one font.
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
        faults << InkOverflow(*label, label->text(), label->contentsRect().top())
               << MixedFonts(*label, label->text());
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString caption = QString(button->text()).remove('&');
        // The caption is centred across the face; its ink keeps clear of both edges.
        const QFontMetricsF across(button->font());
        const qreal start = (button->width() - across.horizontalAdvance(caption)) / 2;
        const QRectF ink = across.tightBoundingRect(caption).translated(start, 0);
        const qreal room = std::min(ink.left(), button->width() - ink.right());
        if (room < kButtonPadding) {
            faults << QStringLiteral("%1 \"%2\": %3 px between its ink and an edge of %4 px")
                          .arg(button->objectName(), caption)
                          .arg(room, 0, 'f', 1)
                          .arg(button->width());
        }
        // The caption is centred down the face.
        const QFontMetrics metrics = button->fontMetrics();
        faults << InkOverflow(*button, caption, (button->height() - metrics.height()) / 2)
               << MixedFonts(*button, caption);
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
        const auto* box = qobject_cast<const FrameBox*>(frame);
        const int captionTop = box != nullptr ? box->CaptionTop() : 0;
        faults << InkOverflow(*frame, frame->title(), captionTop)
               << MixedFonts(*frame, frame->title());
    }
    for (const QAbstractButton* option : window.findChildren<QRadioButton*>()) {
        faults << InkOverflow(*option, option->text(),
                              (option->height() - option->fontMetrics().height()) / 2)
               << MixedFonts(*option, option->text());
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
    // Loaded as the program loads it for a person who reads the language.
    const Language& loaded = LoadTranslations({QString(language).replace('_', '-')});
    QCOMPARE(QString::fromLatin1(loaded.code), language);
    // A translator's own file, asked before the built-in one.
    QTranslator translator;
    if (const QString folder = qEnvironmentVariable("TERNIO_QM_DIR"); !folder.isEmpty()) {
        QVERIFY2(translator.load(QStringLiteral("%1/ternio_%2.qm").arg(folder, language)),
                 "no such translation in TERNIO_QM_DIR");
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const auto backToEnglish = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        LoadTranslations({QStringLiteral("en")});
    });
    const QString shots = qEnvironmentVariable("TERNIO_FIT_SHOTS");
    if (!shots.isEmpty()) {
        QVERIFY2(QDir().mkpath(shots), qPrintable(shots));
    }
    const auto keepShot = [&shots, &language](QWidget& window, const QString& what) {
        if (!shots.isEmpty()) {
            window.grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, language, what));
        }
    };

    testing::ScriptedBoxes::Log boxes;
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>(),
                   std::make_unique<testing::ScriptedBoxes>(boxes), loaded);
    frmTernioWelcome welcome(loaded);
    QStringList faults = Overflows(game) + Overflows(welcome);
    keepShot(welcome, QStringLiteral("welcome"));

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
        // The marks sit in their cells where they do in the Latin face, give or take a little.
        const auto* cell =
            game.findChild<QLabel*>(QStringLiteral("lblBox(%1)").arg(clicks.begin()[0]));
        const auto markMiddle = [&cell](const QFontMetrics& metrics) {
            return metrics.ascent() + metrics.tightBoundingRect(cell->text()).center().y();
        };
        const int latin =
            markMiddle(QFontMetrics(MakeFont(gamelayout::kCellFont, English()), cell));
        if (std::abs(markMiddle(cell->fontMetrics()) - latin) > kMarkDrift) {
            faults << QStringLiteral("%1 \"%2\": its middle %3 px from the Latin face's")
                          .arg(cell->objectName(), cell->text())
                          .arg(markMiddle(cell->fontMetrics()) - latin);
        }
        faults << InkOverflow(*banner, banner->text(), banner->contentsRect().top())
               << MixedFonts(*banner, banner->text());
        keepShot(game, QStringLiteral("game-%1").arg(clicks.size()));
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
    const QStringList help =
        HowToPlayText(QStringLiteral("https://games.test"), loaded).split('\n');
    if (!shots.isEmpty()) {
        QFile text(QStringLiteral("%1/%2-help.txt").arg(shots, language));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(HowToPlayTitle().toUtf8() + "\n\n" + help.join('\n').toUtf8());
    }
    QCoreApplication::removeTranslator(&translator);
    LoadTranslations({QStringLiteral("en")});
    const QStringList english =
        HowToPlayText(QStringLiteral("https://games.test"), English()).split('\n');
    QCOMPARE(help.size(), english.size());
    for (qsizetype line = 0; line < help.size(); ++line) {
        QVERIFY2(help[line] != english[line] || english[line].isEmpty(), qPrintable(english[line]));
    }
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
