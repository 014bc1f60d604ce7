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
#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "game/GameTexts.h"
#include "testdoubles/FixedDraw.h"
#include "tests/ui/DrawingFonts.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "translations/Translations.h"
#include "ui/desktop/Application.h"
#include "ui/desktop/Fonts.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/HowToPlayBox.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;

namespace {

/// How far a mark's middle may lie from where the Latin comic face puts it, in pixels.
constexpr int kMarkDrift = 6;

/// The room a control's text has, in pixels of its window (15 twips a pixel), read from the
/// windows' layout figures: the ink may use the ground between the control's top and the
/// control above it, and between its bottom and the next one below, but no more; a button's
/// face keeps its margin clear of ink on every side.
struct Room {
    const char* control;
    int lineTop;  ///< where the text's line starts (labels) or the face's top (buttons)
    int top;      ///< first row the ink may use
    int bottom;   ///< first row below the room
    int width;    ///< across: the control's width
    int margin;   ///< kept clear of ink inside a button's face, on all four sides
};

/// A button's face keeps 4 px clear of its caption's ink on every side.
constexpr int kFaceMargin = 4;

// The game window, 550 x 433 px (8250 x 6495 twips).
constexpr Room kGameRooms[] = {
    // The title, at 180 twips (12 px) and 33 px high, with the window's top edge above it and
    // the first row of cells (900 twips, 60 px) below.
    {"Label1", 12, 0, 60, 545, 0},
    // The banner lies across the middle row of cells: 2400 twips (160 px) to 3855 (257 px);
    // its line starts at 2700 twips (180 px), and it is 8055 twips (537 px) wide.
    {"lblWins", 180, 160, 257, 537, 0},
    // The scoreboard's first row starts at 5640 twips (376 px), below the board's last row of
    // cells (3900 + 1455 twips, 357 px), and ends at its labels' bottom edge (5640 + 255 twips,
    // 393 px).
    {"Label2", 376, 357, 393, 77, 0},
    {"lblGamesPlayed", 376, 357, 393, 37, 0},
    {"Label4", 376, 357, 393, 65, 0},
    {"lblGamesLost", 376, 357, 393, 37, 0},
    // The second row starts at 5940 twips (396 px); the marks above its letters may rise into
    // the 3 px of ground above it, and its room ends at the window's bottom edge (433 px).
    {"Label3", 396, 393, 433, 77, 0},
    {"lblGamesWon", 396, 393, 433, 37, 0},
    {"Label5", 396, 393, 433, 65, 0},
    {"lblGamesTied", 396, 393, 433, 37, 0},
    // The buttons: 1755 x 555 twips (117 x 37 px) at 5640 twips (376 px).
    {"cmdPlayAgain", 376, 376, 413, 117, kFaceMargin},
    {"cmdQuit", 376, 376, 413, 117, kFaceMargin},
};

// The welcome window, 340 x 246 px (5100 x 3690 twips).
constexpr Room kWelcomeRooms[] = {
    // The heading at 180 twips (12 px), 4815 twips (321 px) wide, with the window's top edge
    // above it and the frame (960 twips, 64 px) below.
    {"Label1", 12, 0, 64, 321, 0},
    // OK: 2055 x 735 twips (137 x 49 px) at 2520 twips (168 px).
    {"cmdOK", 168, 168, 217, 137, kFaceMargin},
};

/// The frame around the choice, 4095 twips (273 px) wide: its caption sits in its top edge,
/// in 253 px of it so that the frame's corner shows at both ends, and its ink stays above the
/// option buttons, which start 360 twips (24 px) below the frame's top.
constexpr int kFrameCaptionWidth = 253;
constexpr int kFrameCaptionBottom = 24;
/// The option buttons, 1215 x 495 twips (81 x 33 px), their letter centred down them.
constexpr int kOptionHeight = 33;

const Room* RoomOf(const QString& control, std::span<const Room> rooms) {
    const auto found = std::ranges::find_if(
        rooms, [&control](const Room& room) { return control == QLatin1String(room.control); });
    return found == rooms.end() ? nullptr : &*found;
}

/// A text drawn in another font than its control's (or that font's Latin partner), or with a
/// word drawn in two.
QStringList MixedFonts(const QWidget& control, const QString& text) {
    const QString fault = testing::FontFault(text, control.font());
    if (text.isEmpty() || fault.isEmpty()) {
        return {};
    }
    return {QStringLiteral("%1 \"%2\": %3").arg(control.objectName(), text, fault)};
}

/// The ink of the text in the control's real font, on a line that starts at lineTop (window
/// pixels; the font's baseline lies a whole number of pixels below it, as the toolkit draws it)
/// and, in a button, centred across its face, against the room.
QStringList InkOutsideRoom(const QWidget& control, const QString& text, const Room& room,
                           int lineTop) {
    if (text.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(control.font());
    const int start = (room.width - metrics.horizontalAdvance(text)) / 2;
    const QRect ink = metrics.tightBoundingRect(text).translated(start, lineTop + metrics.ascent());
    const int top = room.top + room.margin;
    const int bottom = room.bottom - room.margin;  // the first row below the room
    QStringList faults;
    if (ink.top() < top || ink.bottom() >= bottom) {
        faults << QStringLiteral(
                      "%1 \"%2\": ink %3 px high in rows %4 to %5, room %6 px: rows "
                      "%7 to %8")
                      .arg(control.objectName(), text)
                      .arg(ink.height())
                      .arg(ink.top())
                      .arg(ink.bottom())
                      .arg(bottom - top)
                      .arg(top)
                      .arg(bottom - 1);
    }
    if (room.margin > 0 && (ink.left() < room.margin || ink.right() >= room.width - room.margin)) {
        faults << QStringLiteral("%1 \"%2\": ink %3 px wide, room %4 px")
                      .arg(control.objectName(), text)
                      .arg(ink.width())
                      .arg(room.width - 2 * room.margin);
    }
    // The control's own edges cut off what lies outside them.
    const QRect edges = control.geometry();
    if (ink.top() < edges.top() || ink.bottom() > edges.bottom()) {
        faults << QStringLiteral(
                      "%1 \"%2\": ink in rows %3 to %4 cut by its edges at rows %5 "
                      "to %6")
                      .arg(control.objectName(), text)
                      .arg(ink.top())
                      .arg(ink.bottom())
                      .arg(edges.top())
                      .arg(edges.bottom());
    }
    return faults;
}

/// The rows of the frame's picture that its caption inked: neither the frame's ground nor its
/// etched line.
std::pair<int, int> CaptionRows(QWidget& frame) {
    QImage picture(frame.size(), QImage::Format_RGB32);
    frame.render(&picture, {}, {}, QWidget::DrawWindowBackground);
    const QRgb ground = frame.palette().color(QPalette::Window).rgb();
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel != ground && pixel != qRgb(128, 128, 128) && pixel != qRgb(255, 255, 255)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

/// The frame's caption: across, in its room of the top edge; down, drawn whole (where its ink
/// reaches the frame's top row, no fewer rows than the font's ink, less one for the faint edge
/// of a stroke) and above the option buttons.
QStringList FrameCaptionOutsideRoom(QGroupBox& frame) {
    const QString caption = frame.title();
    const QFontMetrics metrics(frame.font());
    const int advance = metrics.horizontalAdvance(caption);
    QStringList faults;
    if (advance > kFrameCaptionWidth) {
        faults << QStringLiteral("%1 \"%2\": %3 px wide, room %4 px")
                      .arg(frame.objectName(), caption)
                      .arg(advance)
                      .arg(kFrameCaptionWidth);
    }
    const int inkHeight = metrics.tightBoundingRect(caption).height();
    const auto [first, last] = CaptionRows(frame);
    const bool cut = first <= 0 && last - first + 1 < inkHeight - 1;
    if (cut || last >= kFrameCaptionBottom) {
        faults << QStringLiteral(
                      "%1 \"%2\": ink %3 px high, drawn in rows %4 to %5, room %6 px: "
                      "rows 0 to %7")
                      .arg(frame.objectName(), caption)
                      .arg(inkHeight)
                      .arg(first)
                      .arg(last)
                      .arg(kFrameCaptionBottom)
                      .arg(kFrameCaptionBottom - 1);
    }
    return faults;
}

/// Where a text's line starts in a face of the given height that centres it.
int CentredLineTop(const QWidget& control, int faceTop, int faceHeight) {
    return faceTop + (faceHeight - QFontMetrics(control.font()).height()) / 2;
}

/// What does not fit in a window: each control's text in its room, across and down, in its
/// one font.
QStringList Overflows(QWidget& window, std::span<const Room> rooms) {
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (const Room* room = RoomOf(label->objectName(), rooms)) {
            faults << InkOutsideRoom(*label, label->text(), *room, room->lineTop);
            const int advance = label->fontMetrics().horizontalAdvance(label->text());
            if (advance > room->width) {
                faults << QStringLiteral("%1 \"%2\": %3 px wide, room %4 px")
                              .arg(label->objectName(), label->text())
                              .arg(advance)
                              .arg(room->width);
            }
        }
        faults << MixedFonts(*label, label->text());
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        const QString caption = QString(button->text()).remove('&');
        if (const Room* room = RoomOf(button->objectName(), rooms)) {
            faults << InkOutsideRoom(*button, caption, *room,
                                     CentredLineTop(*button, room->top, room->bottom - room->top));
        }
        faults << MixedFonts(*button, caption);
    }
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        faults << FrameCaptionOutsideRoom(*frame) << MixedFonts(*frame, frame->title());
    }
    for (const QAbstractButton* option : window.findChildren<QRadioButton*>()) {
        const QFontMetrics metrics(option->font());
        const QRect ink =
            metrics.tightBoundingRect(option->text())
                .translated(0, CentredLineTop(*option, 0, kOptionHeight) + metrics.ascent());
        if (ink.top() < 0 || ink.bottom() >= kOptionHeight) {
            faults << QStringLiteral("%1 \"%2\": ink in rows %3 to %4, room %5 px")
                          .arg(option->objectName(), option->text())
                          .arg(ink.top())
                          .arg(ink.bottom())
                          .arg(kOptionHeight);
        }
        faults << MixedFonts(*option, option->text());
    }
    return faults;
}

/// The language's translation as the program loads it for a person who reads it, or the
/// translator's own file from TERNIO_QM_DIR; English again at the end of the test.
class LoadedLanguage {
  public:
    explicit LoadedLanguage(const QString& code)
        : m_language(LoadTranslations({QString(code).replace('_', '-')})) {
        if (const QString folder = qEnvironmentVariable("TERNIO_QM_DIR"); !folder.isEmpty()) {
            m_ownFile = m_translator.load(QStringLiteral("%1/ternio_%2.qm").arg(folder, code)) &&
                        QCoreApplication::installTranslator(&m_translator);
        } else {
            m_ownFile = true;
        }
    }
    LoadedLanguage(const LoadedLanguage&) = delete;
    LoadedLanguage& operator=(const LoadedLanguage&) = delete;
    ~LoadedLanguage() { BackToEnglish(); }

    [[nodiscard]] const Language& language() const { return m_language; }
    /// False where TERNIO_QM_DIR names a folder without the language's file.
    [[nodiscard]] bool ownFileLoaded() const { return m_ownFile; }

    void BackToEnglish() {
        QCoreApplication::removeTranslator(&m_translator);
        LoadTranslations({QStringLiteral("en")});
    }

  private:
    const Language& m_language;
    QTranslator m_translator;
    bool m_ownFile = false;
};

void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringLiteral(TERNIO_LANGUAGES).split(',')) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

void TranslationsTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void TranslationsTest::everyTextFits_data() {
    AddLanguageRows();
}

// Each text of both windows, and each banner as a game ends with it, keeps its ink in its
// room in the language's fonts (the layout never moves), drawn in one font.
void TranslationsTest::everyTextFits() {
    QFETCH(QString, language);
    LoadedLanguage loaded(language);
    QCOMPARE(QString::fromLatin1(loaded.language().code), language);
    QVERIFY2(loaded.ownFileLoaded(), "no such translation in TERNIO_QM_DIR");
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
                   std::make_unique<testing::ScriptedBoxes>(boxes), loaded.language());
    frmTernioWelcome welcome(loaded.language());
    QStringList faults = Overflows(game, kGameRooms) + Overflows(welcome, kWelcomeRooms);
    keepShot(welcome, QStringLiteral("welcome"));

    // Each banner as a game ends with it.
    auto* banner = game.findChild<QLabel*>(QStringLiteral("lblWins"));
    const Room* bannerRoom = RoomOf(banner->objectName(), kGameRooms);
    game.Form_Load();
    game.show();
    const auto play = [&game](std::initializer_list<int> cells) {
        for (const int cell : cells) {
            QTest::mouseClick(game.findChild<QLabel*>(QStringLiteral("lblBox(%1)").arg(cell)),
                              Qt::LeftButton);
        }
    };
    auto* playAgain = game.findChild<QPushButton*>(QStringLiteral("cmdPlayAgain"));
    QStringList banners;
    for (const auto& clicks :
         {std::initializer_list<int>{0, 8, 6, 7}, std::initializer_list<int>{1, 2, 3},
          std::initializer_list<int>{4, 8, 1, 6, 5}}) {
        play(clicks);
        banners << banner->text();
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
        faults << InkOutsideRoom(*banner, banner->text(), *bannerRoom, bannerRoom->lineTop)
               << MixedFonts(*banner, banner->text());
        const int advance = banner->fontMetrics().horizontalAdvance(banner->text());
        if (advance > bannerRoom->width) {
            faults << QStringLiteral("lblWins \"%1\": %2 px wide, room %3 px")
                          .arg(banner->text())
                          .arg(advance)
                          .arg(bannerRoom->width);
        }
        keepShot(game, QStringLiteral("game-%1").arg(clicks.size()));
        QTest::mouseClick(playAgain, Qt::LeftButton);
    }
    // The three games end in the three results.
    QCOMPARE(QSet<QString>(banners.begin(), banners.end()).size(), 3);
    QVERIFY2(faults.isEmpty(), qPrintable(language + QStringLiteral(": ") + faults.join("; ")));
}

void TranslationsTest::everyTextIsTranslated_data() {
    AddLanguageRows();
}

// Translated at all: the buttons with distinct access keys, the banners, the help box line by
// line (only the empty lines between its parts stay as they are) and the welcome window's
// caption.
void TranslationsTest::everyTextIsTranslated() {
    QFETCH(QString, language);
    LoadedLanguage loaded(language);
    QVERIFY2(loaded.ownFileLoaded(), "no such translation in TERNIO_QM_DIR");
    testing::ScriptedBoxes::Log boxes;
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>(),
                   std::make_unique<testing::ScriptedBoxes>(boxes), loaded.language());
    frmTernioWelcome welcome(loaded.language());

    for (const char* text : {texts::kYouWin, texts::kYouLose, texts::kTie}) {
        QVERIFY2(QCoreApplication::translate("Game", text) != QString::fromLatin1(text), text);
    }
    const auto* playAgain = game.findChild<QPushButton*>(QStringLiteral("cmdPlayAgain"));
    const auto* quit = game.findChild<QPushButton*>(QStringLiteral("cmdQuit"));
    QVERIFY(playAgain->text() != QStringLiteral("&Play Again"));
    QVERIFY(game.findChild<QLabel*>(QStringLiteral("Label2"))->text() !=
            QStringLiteral("Games Played:"));
    const QKeySequence playAgainKey = QKeySequence::mnemonic(playAgain->text());
    const QKeySequence quitKey = QKeySequence::mnemonic(quit->text());
    QVERIFY2(!playAgainKey.isEmpty() && !quitKey.isEmpty(), "a button has no access key");
    QVERIFY2(playAgainKey != quitKey, qPrintable(playAgainKey.toString()));

    QVERIFY(welcome.windowTitle() != QStringLiteral("Welcome to Ternio"));
    QVERIFY(HowToPlayTitle() != QStringLiteral("How to Play Ternio"));
    const QStringList help =
        HowToPlayText(QStringLiteral("https://games.test"), loaded.language()).split('\n');
    if (const QString shots = qEnvironmentVariable("TERNIO_FIT_SHOTS"); !shots.isEmpty()) {
        QVERIFY2(QDir().mkpath(shots), qPrintable(shots));
        QFile text(QStringLiteral("%1/%2-help.txt").arg(shots, language));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(HowToPlayTitle().toUtf8() + "\n\n" + help.join('\n').toUtf8());
    }
    loaded.BackToEnglish();
    const QStringList english =
        HowToPlayText(QStringLiteral("https://games.test"), English()).split('\n');
    QCOMPARE(help.size(), english.size());
    for (qsizetype line = 0; line < help.size(); ++line) {
        QVERIFY2(help[line] != english[line] || english[line].isEmpty(), qPrintable(english[line]));
    }
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
