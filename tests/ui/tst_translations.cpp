// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Every language the game ships: each text is translated, fits its control's box in the fonts
// the program picks for the language (the layout never moves), is drawn in one font without
// letters borrowed from another, and the access keys of a window stay distinct. A text's ink
// is found in a picture larger than its control, so that what the control's edges would cut
// off on any side is seen.
//
// A translator checks a translation before it is built in: TERNIO_QM_DIR names a folder of
// compiled ternio_<language>.qm files to use instead of the built-in ones, and
// TERNIO_FIT_SHOTS a folder, made when missing, that receives pictures of both windows and each
// banner, and of each text that does not fit: drawn beyond its control, and as the control
// shows it.
#include <QtTest>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "game/GameTexts.h"
#include "testdoubles/FixedDraw.h"
#include "tests/ui/DrawingFonts.h"
#include "tests/ui/DrawnInk.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "translations/Translations.h"
#include "ui/controls/ControlFactory.h"
#include "ui/controls/FrameBox.h"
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
/// windows' layout figures: the ink may use the ground between the control and its neighbours
/// (the control above and below it, the one before and after it, the window's edge), but no
/// more; a button's face keeps its margin clear of ink on every side. The columns are those of
/// a window that reads left to right, mirrored where it reads right to left. Whatever the
/// room, the control's own edges cut off the ink beyond them.
struct Room {
    const char* control;
    int left;    ///< first column the ink may use
    int right;   ///< first column past the room
    int top;     ///< first row the ink may use
    int bottom;  ///< first row below the room
    int margin;  ///< kept clear of ink inside a button's face, on all four sides
};

/// A button's face keeps 4 px clear of its caption's ink on every side.
constexpr int kFaceMargin = 4;

// The game window, 550 x 433 px (8250 x 6495 twips).
constexpr Room kGameRooms[] = {
    // The title, at 180 twips (12 px) and 33 px high, with the window's edges above it and at
    // both ends and the first row of cells (900 twips, 60 px) below.
    {"Label1", 0, 550, 0, 60, 0},
    // The banner lies across the middle row of cells: 2400 twips (160 px) to 3855 (257 px);
    // its line starts at 2700 twips (180 px), and it reaches across the window.
    {"lblWins", 0, 550, 160, 257, 0},
    // The scoreboard's first row starts at 5640 twips (376 px), below the board's last row of
    // cells (3900 + 1455 twips, 357 px), and ends at its labels' bottom edge (5640 + 255 twips,
    // 393 px). Across, a caption and its count, 1155 and 555 twips (77 and 37 px) at 600 and
    // 1800 twips (40 and 120 px), then 975 and 555 twips (65 and 37 px) at 2400 and 3420
    // twips (160 and 228 px): each with the ground between it and its neighbours, the
    // window's edge before the first, the Play Again button (4080 twips, 272 px) after the
    // last.
    {"Label2", 0, 120, 357, 393, 0},
    {"lblGamesPlayed", 117, 160, 357, 393, 0},
    {"Label4", 157, 228, 357, 393, 0},
    {"lblGamesLost", 225, 272, 357, 393, 0},
    // The second row starts at 5940 twips (396 px); the marks above its letters may rise into
    // the 3 px of ground above it, and its room ends at the window's bottom edge (433 px).
    {"Label3", 0, 120, 393, 433, 0},
    {"lblGamesWon", 117, 160, 393, 433, 0},
    {"Label5", 157, 228, 393, 433, 0},
    {"lblGamesTied", 225, 272, 393, 433, 0},
    // The buttons' faces: 1755 x 555 twips (117 x 37 px) at 4080 and 5940 twips (272 and
    // 396 px) across, 5640 twips (376 px) down.
    {"cmdPlayAgain", 272, 389, 376, 413, kFaceMargin},
    {"cmdQuit", 396, 513, 376, 413, kFaceMargin},
};

// The welcome window, 340 x 246 px (5100 x 3690 twips).
constexpr Room kWelcomeRooms[] = {
    // The heading at 180 twips (12 px), with the window's edges above it and at both ends and
    // the frame (960 twips, 64 px) below.
    {"Label1", 0, 340, 0, 64, 0},
    // OK: 2055 x 735 twips (137 x 49 px) at 1440, 2520 twips (96, 168 px).
    {"cmdOK", 96, 233, 168, 217, kFaceMargin},
};

/// The frame around the choice, 4095 twips (273 px) wide: its caption sits in its top edge,
/// in 253 px of it so that the frame's corner shows at both ends, its ink on the caption's
/// ground, which starts 8 px in from the frame's end and reaches 2 px beyond the text at each
/// end; and the ink stays above the option buttons, which start 360 twips (24 px) below the
/// frame's top.
constexpr int kFrameCaptionWidth = 253;
constexpr int kFrameCaptionFirstColumn = 8;
constexpr int kFrameCaptionLastColumn = 264;
constexpr int kFrameCaptionBottom = 24;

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

/// Where a translator keeps the pictures of the texts that leave their room (TERNIO_FIT_SHOTS):
/// each text drawn beyond its control, on a pale ground where the control lies, white beyond,
/// and the control as it shows itself.
struct FaultPictures {
    QString folder;
    QString language;

    void Keep(QWidget& control, const testing::DrawnInk& drawn, const QString& name) const {
        if (folder.isEmpty()) {
            return;
        }
        QImage picture = drawn.picture;
        {
            QPainter painter(&picture);
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.fillRect(QRect(QPoint(drawn.beyond, drawn.beyond), control.size()),
                             QColor(255, 224, 160));
        }
        const QString file = QStringLiteral("%1/%2-ink-%3").arg(folder, language, name);
        picture.save(file + QStringLiteral("-drawn.png"));
        control.grab().save(file + QStringLiteral("-shown.png"));
    }
};

/// What of the text's ink lies outside its room, in the window's rows and columns, and beyond
/// the control's own edges.
QStringList InkOutsideRoom(const QWidget& control, const QString& text,
                           const testing::DrawnInk& drawn, const Room& room) {
    if (drawn.ink.isNull()) {
        return {};
    }
    const QString what = QStringLiteral("%1 \"%2\"").arg(control.objectName(), text);
    QStringList faults;
    if (drawn.reachesPictureEdge) {
        faults << what + QStringLiteral(": ink reaches the edge of the picture drawn around it");
    }
    const QRect ink = drawn.ink.translated(control.pos());
    const int windowWidth = control.parentWidget()->width();
    const bool mirrored = control.parentWidget()->isRightToLeft();
    const int left = (mirrored ? windowWidth - room.right : room.left) + room.margin;
    const int right = (mirrored ? windowWidth - room.left : room.right) - room.margin;
    const int top = room.top + room.margin;
    const int bottom = room.bottom - room.margin;
    if (!QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).contains(ink)) {
        faults << QStringLiteral(
                      "%1: ink in columns %2 to %3 and rows %4 to %5, room columns %6 to %7 "
                      "and rows %8 to %9")
                      .arg(what)
                      .arg(ink.left())
                      .arg(ink.right())
                      .arg(ink.top())
                      .arg(ink.bottom())
                      .arg(left)
                      .arg(right - 1)
                      .arg(top)
                      .arg(bottom - 1);
    }
    if (!control.geometry().contains(ink)) {
        const QRect edges = control.geometry();
        faults << QStringLiteral(
                      "%1: ink in columns %2 to %3 and rows %4 to %5 cut by its edges at "
                      "columns %6 to %7 and rows %8 to %9")
                      .arg(what)
                      .arg(ink.left())
                      .arg(ink.right())
                      .arg(ink.top())
                      .arg(ink.bottom())
                      .arg(edges.left())
                      .arg(edges.right())
                      .arg(edges.top())
                      .arg(edges.bottom());
    }
    return faults;
}

/// The control shows its text as the test draws it: inside the control's edges, its own picture
/// has ink where the text drawn beyond them has. Where it does not, the control cuts its text
/// short of its edges, or draws it elsewhere than the test.
QStringList ShownOtherwise(QWidget& control, const QString& text, const testing::DrawnInk& drawn,
                           const std::function<void(bool shown)>& showText) {
    const QRect shown = testing::ShownInk(control, showText);
    const QRect inside = drawn.ink & control.rect();
    if (shown == inside) {
        return {};
    }
    const auto corners = [](const QRect& r) {
        return QStringLiteral("(%1, %2) to (%3, %4)")
            .arg(r.left())
            .arg(r.top())
            .arg(r.right())
            .arg(r.bottom());
    };
    return {QStringLiteral("%1 \"%2\": the control shows ink from %3 of its own, its text has "
                           "ink from %4 inside its edges")
                .arg(control.objectName(), text, corners(shown), corners(inside))};
}

/// A label's text (a caption, a count or a banner) in its room, across and down.
QStringList LabelOutsideRoom(QLabel& label, const Room& room, const FaultPictures& pictures,
                             const QString& name) {
    const QString text = label.text();
    if (text.isEmpty()) {
        return {};
    }
    const testing::DrawnInk drawn = testing::LabelInk(label);
    QStringList faults = InkOutsideRoom(label, text, drawn, room);
    faults << ShownOtherwise(label, text, drawn, [&label, &text](bool shown) {
        label.setText(shown ? text : QString());
    });
    if (!faults.isEmpty()) {
        pictures.Keep(label, drawn, name);
    }
    return faults;
}

/// A button's caption, its access key's underline with it, in its face's room.
QStringList ButtonOutsideRoom(QAbstractButton& button, const Room& room,
                              const FaultPictures& pictures) {
    const QString text = button.text();
    const QString caption = QString(text).remove('&');
    const testing::DrawnInk drawn = testing::ButtonCaptionInk(button);
    QStringList faults = InkOutsideRoom(button, caption, drawn, room);
    // A disabled caption is grey whatever the palette: compared as the enabled one.
    const bool enabled = button.isEnabled();
    button.setEnabled(true);
    faults << ShownOtherwise(button, caption, drawn, [&button, &text](bool shown) {
        button.setText(shown ? text : QString());
    });
    button.setEnabled(enabled);
    if (!faults.isEmpty()) {
        pictures.Keep(button, drawn, button.objectName());
    }
    return faults;
}

/// The frame's caption: across, in its room of the top edge; down, inside the frame's top edge
/// and above the option buttons.
QStringList FrameCaptionOutsideRoom(FrameBox& frame, const FaultPictures& pictures) {
    const QString caption = frame.title();
    const QString what = QStringLiteral("%1 \"%2\"").arg(frame.objectName(), caption);
    const int advance = QFontMetrics(frame.font()).horizontalAdvance(caption);
    QStringList faults;
    if (advance > kFrameCaptionWidth) {
        faults << QStringLiteral("%1: %2 px wide, room %3 px")
                      .arg(what)
                      .arg(advance)
                      .arg(kFrameCaptionWidth);
    }
    const testing::DrawnInk drawn = testing::FrameCaptionInk(frame);
    const QRect ink = drawn.ink;
    if (drawn.reachesPictureEdge) {
        faults << what + QStringLiteral(": ink reaches the edge of the picture drawn around it");
    }
    if (!ink.isNull() &&
        (ink.left() < kFrameCaptionFirstColumn || ink.right() > kFrameCaptionLastColumn ||
         ink.top() < 0 || ink.bottom() >= kFrameCaptionBottom)) {
        faults << QStringLiteral(
                      "%1: ink in columns %2 to %3 and rows %4 to %5, room columns %6 to %7 "
                      "and rows 0 to %8")
                      .arg(what)
                      .arg(ink.left())
                      .arg(ink.right())
                      .arg(ink.top())
                      .arg(ink.bottom())
                      .arg(kFrameCaptionFirstColumn)
                      .arg(kFrameCaptionLastColumn)
                      .arg(kFrameCaptionBottom - 1);
    }
    // Hidden in the colour of its ground: the frame's line moves with its caption's height.
    faults << ShownOtherwise(frame, caption, drawn, [&frame](bool shown) {
        QPalette palette = frame.palette();
        palette.setColor(QPalette::WindowText, shown ? Qt::black : palette.color(QPalette::Window));
        frame.setPalette(palette);
    });
    if (!faults.isEmpty()) {
        pictures.Keep(frame, drawn, frame.objectName());
    }
    return faults;
}

/// An option button's letter inside the button's edges.
QStringList OptionOutsideEdges(QAbstractButton& option, const FaultPictures& pictures) {
    const QString text = option.text();
    const testing::DrawnInk drawn = testing::OptionTextInk(option);
    QStringList faults;
    if (drawn.reachesPictureEdge || !option.rect().contains(drawn.ink)) {
        faults << QStringLiteral(
                      "%1 \"%2\": ink in its columns %3 to %4 and rows %5 to %6, "
                      "cut by its edges (columns 0 to %7, rows 0 to %8)")
                      .arg(option.objectName(), text)
                      .arg(drawn.ink.left())
                      .arg(drawn.ink.right())
                      .arg(drawn.ink.top())
                      .arg(drawn.ink.bottom())
                      .arg(option.width() - 1)
                      .arg(option.height() - 1);
    }
    faults << ShownOtherwise(option, text, drawn, [&option, &text](bool shown) {
        option.setText(shown ? text : QString());
    });
    if (!faults.isEmpty()) {
        pictures.Keep(option, drawn, option.objectName());
    }
    return faults;
}

/// What does not fit in a window: each control's text in its room, across and down, in its
/// one font.
QStringList Overflows(QWidget& window, std::span<const Room> rooms, const FaultPictures& pictures) {
    QStringList faults;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (const Room* room = RoomOf(label->objectName(), rooms)) {
            faults << LabelOutsideRoom(*label, *room, pictures, label->objectName());
        }
        faults << MixedFonts(*label, label->text());
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (const Room* room = RoomOf(button->objectName(), rooms)) {
            faults << ButtonOutsideRoom(*button, *room, pictures);
        }
        faults << MixedFonts(*button, QString(button->text()).remove('&'));
    }
    for (FrameBox* frame : window.findChildren<FrameBox*>()) {
        faults << FrameCaptionOutsideRoom(*frame, pictures) << MixedFonts(*frame, frame->title());
    }
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
        faults << OptionOutsideEdges(*option, pictures) << MixedFonts(*option, option->text());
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

/// Labels whose fonts put ink beyond their edges, and labels whose ink stays inside, at the
/// sizes of the scoreboard and the banner; and which edges their ink crosses before and after
/// the windows' placing of a label.
void AddEdgeInkRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QStringList>("edgesCrossed");
    QTest::addColumn<QStringList>("edgesCrossedOncePlaced");

    QFont scoreboard(QStringLiteral("Lato"));
    scoreboard.setPointSizeF(8.25);
    QFont banner(QStringLiteral("Lato"));
    banner.setPointSizeF(27.75);
    banner.setWeight(QFont::Black);
    QFont bengali(QStringLiteral("Likhan"));
    bengali.setPointSizeF(8.25);
    const int start = Qt::AlignLeft | Qt::AlignTop;
    const int end = Qt::AlignRight | Qt::AlignTop;
    // A scoreboard caption's place, and a line as wide as the banner's.
    const QRect caption(160, 376, 65, 17);
    const QRect line(4, 180, 537, 57);
    const QStringList none;
    const auto edge = [](const char* name) { return QStringList{QString::fromLatin1(name)}; };

    // The tonos of a capital lies left of the letter's origin, so left of a label that starts
    // its text at its edge.
    QTest::newRow("Greek capital with tonos, scoreboard")
        << QStringLiteral("Ήττες:") << scoreboard << start << caption << edge("left") << none;
    QTest::newRow("Greek capital with tonos, banner")
        << QStringLiteral("Ήττα") << banner << start << line << edge("left") << none;
    QTest::newRow("Bengali letter's bowl, scoreboard")
        << QStringLiteral("ড্র:") << bengali << start << caption << edge("left") << none;
    // A small letter's accents reach past its advance, so past a label that ends its text at
    // its edge, as a mirrored window's do.
    QTest::newRow("Greek iota with dialytika and tonos, at the end")
        << QStringLiteral("Ταΐ") << banner << end << line << edge("right") << none;
    // A line that starts at the label's top edge loses a stacked accent above the ascent, and
    // a label lower than the font's descent the tails below (no window has one).
    QTest::newRow("Vietnamese stacked accent, at the top")
        << QStringLiteral("THẮNG!") << banner << start << line << edge("top") << none;
    QTest::newRow("Descenders, below a low label")
        << QStringLiteral("gjpq") << scoreboard << start << QRect(160, 376, 65, 10)
        << edge("bottom") << edge("bottom");
    QTest::newRow("Latin caption")
        << QStringLiteral("Games Lost:") << scoreboard << start << caption << none << none;
    QTest::newRow("Latin banner") << QStringLiteral("YOU LOSE!") << banner << start << line << none
                                  << none;
    QTest::newRow("Latin banner, at the end")
        << QStringLiteral("YOU LOSE!") << banner << end << line << none << none;
}

/// A label of the fixture.
QLabel& FixtureLabel(QWidget& window, const QString& text, const QFont& font, int alignment) {
    auto* label = new QLabel(text, &window);
    label->setObjectName(QStringLiteral("fixture"));
    label->setFont(font);
    label->setAlignment(Qt::Alignment(alignment));
    return *label;
}

/// The edges of the label that its text's ink crosses.
QStringList EdgesCrossed(const QLabel& label) {
    const QRect ink = testing::LabelInk(label).ink;
    QStringList crossed;
    if (ink.left() < 0) {
        crossed << QStringLiteral("left");
    }
    if (ink.right() >= label.width()) {
        crossed << QStringLiteral("right");
    }
    if (ink.top() < 0) {
        crossed << QStringLiteral("top");
    }
    if (ink.bottom() >= label.height()) {
        crossed << QStringLiteral("bottom");
    }
    return crossed;
}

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
    void inkBeyondAnEdgeIsFound_data();
    void inkBeyondAnEdgeIsFound();
    void placedLabelKeepsItsInk_data();
    void placedLabelKeepsItsInk();
    void everyTextFits_data();
    void everyTextFits();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

void TranslationsTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void TranslationsTest::inkBeyondAnEdgeIsFound_data() {
    AddEdgeInkRows();
}

// The fit test sees ink that a label's edges cut off on any side: a label that keeps the ink
// of the text in its room passes, one whose font puts ink beyond an edge fails.
void TranslationsTest::inkBeyondAnEdgeIsFound() {
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(QRect, place);
    QFETCH(QStringList, edgesCrossed);
    QWidget window;
    window.resize(550, 433);
    QCOMPARE(QFontInfo(font).family(), font.family());
    QLabel& label = FixtureLabel(window, text, font, alignment);
    label.setGeometry(place);

    QCOMPARE(EdgesCrossed(label), edgesCrossed);
    // The room is the label's own rectangle.
    const Room room{"fixture", place.left(), place.right() + 1, place.top(), place.bottom() + 1, 0};
    const QStringList faults = LabelOutsideRoom(label, room, FaultPictures{}, QString());
    QVERIFY2(faults.isEmpty() == edgesCrossed.isEmpty(), qPrintable(faults.join("; ")));
}

void TranslationsTest::placedLabelKeepsItsInk_data() {
    AddEdgeInkRows();
}

// A label placed as the windows place theirs reaches beyond its place, at the side its text
// is set at and at its top, as far as its text's ink does, and keeps that ink inside its edges
// with its text where it was.
void TranslationsTest::placedLabelKeepsItsInk() {
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(QRect, place);
    QFETCH(QStringList, edgesCrossedOncePlaced);
    QWidget window;
    window.resize(550, 433);
    QCOMPARE(QFontInfo(font).family(), font.family());
    QLabel& unplaced = FixtureLabel(window, text, font, alignment);
    unplaced.setGeometry(place);
    QLabel& label = FixtureLabel(window, text, font, alignment);
    PlaceLabel(label, place);

    QCOMPARE(EdgesCrossed(label), edgesCrossedOncePlaced);
    QCOMPARE(testing::LabelInk(label).ink.translated(label.pos()),
             testing::LabelInk(unplaced).ink.translated(unplaced.pos()));
    // The room is the place with 12 px of ground around it.
    const Room room{"fixture",        place.left() - 12,   place.right() + 13,
                    place.top() - 12, place.bottom() + 13, 0};
    const QStringList faults = LabelOutsideRoom(label, room, FaultPictures{}, QString());
    QVERIFY2(faults.isEmpty() == edgesCrossedOncePlaced.isEmpty(), qPrintable(faults.join("; ")));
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
    const FaultPictures pictures{shots, language};
    QStringList faults =
        Overflows(game, kGameRooms, pictures) + Overflows(welcome, kWelcomeRooms, pictures);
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
        faults << LabelOutsideRoom(*banner, *bannerRoom, pictures,
                                   QStringLiteral("lblWins-%1").arg(clicks.size()))
               << MixedFonts(*banner, banner->text());
        keepShot(game, QStringLiteral("game-%1").arg(clicks.size()));
        QTest::mouseClick(playAgain, Qt::LeftButton);
    }
    // The three games end in the three results.
    QCOMPARE(QSet<QString>(banners.begin(), banners.end()).size(), 3);
    for (const QString& fault : faults) {
        qWarning("%s: %s", qPrintable(language), qPrintable(fault));
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1: %2 faults").arg(language).arg(faults.size())));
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
