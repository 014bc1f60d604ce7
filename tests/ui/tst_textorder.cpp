// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// How the help box sets the key names, the version and the address into its sentences. In the
// languages written right to left it reads in its order: a piece set into a sentence stays
// whole where the sentence puts it, its Latin letters and digits left to right, and the
// sentence goes on from right to left around it, however the toolkit's own catalogue writes
// the key name. In every language a line that holds such a piece stands as far from the next
// as the others do.
#include <QtTest>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGlyphRun>
#include <QKeySequence>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "tests/ui/InstalledLanguage.h"
#include "translations/Languages.h"
#include "ui/controls/ControlFactory.h"
#include "ui/desktop/Application.h"
#include "ui/desktop/Fonts.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/HowToPlayBox.h"
#include "ui/windows/KeyNames.h"

using namespace ternio;

namespace {

const QString kHomepage = QStringLiteral("https://games.test/ternio");

/// Where one character of a line is drawn, across.
struct Place {
    qreal left = 0;
    qreal right = 0;
    [[nodiscard]] qreal Middle() const { return (left + right) / 2; }
};

/// Each character's place on its line, read off the glyphs drawn for it; invisible ones
/// (direction marks) get none.
QList<std::optional<Place>> Places(const QTextBlock& block) {
    const QString text = block.text();
    QList<std::optional<Place>> places;
    for (int at = 0; at < text.size(); ++at) {
        std::optional<Place> place;
        if (text[at].category() != QChar::Other_Format) {
            for (const QGlyphRun& run : block.layout()->glyphRuns(at, 1)) {
                const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(
                    run.glyphIndexes(), QRawFont::SeparateAdvances);
                for (qsizetype glyph = 0; glyph < advances.size(); ++glyph) {
                    const qreal left = run.positions()[glyph].x();
                    const qreal right = left + advances[glyph].x();
                    place = place
                                ? Place{std::min(place->left, left), std::max(place->right, right)}
                                : Place{left, right};
                }
            }
        }
        places << place;
    }
    return places;
}

bool IsRightToLeftLetter(QChar letter) {
    return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
}

/// What is wrong with the order of one piece set into a sentence written right to left.
QStringList OrderFaults(const QTextBlock& block, qsizetype start, const QString& piece) {
    const QString text = block.text();
    const QList<std::optional<Place>> places = Places(block);
    const qsizetype end = start + piece.size();
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (qsizetype at = start; at < end; ++at) {
        if (places[at]) {
            left = std::min(left, places[at]->left);
            right = std::max(right, places[at]->right);
        }
    }
    QStringList faults;
    const QString where = QStringLiteral("\"%1\" in \"%2\"").arg(piece, text);
    // Whole: nothing of the sentence drawn inside it.
    for (qsizetype at = 0; at < text.size(); ++at) {
        if ((at < start || at >= end) && places[at] && !text[at].isSpace() &&
            places[at]->Middle() > left && places[at]->Middle() < right) {
            faults << QStringLiteral("%1: \"%2\" drawn inside it").arg(where, text[at]);
        }
    }
    // Its Latin letters and digits left to right; one that starts in Latin, whole so.
    const bool latin = std::any_of(piece.begin(), piece.end(),
                                   [](QChar c) { return c.direction() == QChar::DirL; }) &&
                       !IsRightToLeftLetter(*std::find_if(piece.begin(), piece.end(), [](QChar c) {
                           return c.direction() == QChar::DirL || IsRightToLeftLetter(c);
                       }));
    std::optional<qreal> previous;
    for (qsizetype at = start; at < end; ++at) {
        const bool leftToRight =
            latin ? places[at].has_value()
                  : text[at].direction() == QChar::DirL || text[at].direction() == QChar::DirEN;
        if (!leftToRight || !places[at]) {
            continue;
        }
        if (previous && places[at]->Middle() <= *previous) {
            faults << QStringLiteral("%1: \"%2\" not right of what comes before it")
                          .arg(where, text[at]);
        }
        previous = places[at]->Middle();
    }
    // The sentence's own letters: those before it to its right, those after it to its left.
    for (qsizetype at = 0; at < text.size(); ++at) {
        if ((at >= start && at < end) || !places[at] || !IsRightToLeftLetter(text[at])) {
            continue;
        }
        const bool before = at < start;
        if (before ? places[at]->Middle() < right : places[at]->Middle() > left) {
            faults << QStringLiteral("%1: \"%2\", %3 it, drawn on its %4")
                          .arg(where, text[at], before ? "before" : "after",
                               before ? "left" : "right");
        }
    }
    return faults;
}

QString AccessKey(const char* buttonText, const Language& language) {
    return KeyName(QKeySequence::mnemonic(LayoutText(buttonText)), language);
}

}  // namespace

class TextOrderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void helpLinesReadInTheirOrder_data();
    void helpLinesReadInTheirOrder();
    void helpLinesStandEvenly_data();
    void helpLinesStandEvenly();
};

void TextOrderTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void TextOrderTest::helpLinesReadInTheirOrder_data() {
    QTest::addColumn<QString>("language");
    // Every language the table writes right to left: Hebrew, Arabic, Persian and Urdu.
    for (const Language& language : Languages()) {
        if (language.direction == Qt::RightToLeft) {
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
        }
    }
}

void TextOrderTest::helpLinesReadInTheirOrder() {
    QFETCH(QString, language);
    const testing::InstalledLanguage installed(language);
    QVERIFY(installed.IsLoaded());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    // What the sentences take in: the keys as the toolkit names them, the version, the
    // address, and the Latin words the translations keep.
    const Language& row = installed.Row();
    const QStringList pieces{AccessKey(gamelayout::kPlayAgainButton.text, row),
                             AccessKey(gamelayout::kQuitButton.text, row),
                             KeyName(QKeySequence(Qt::CTRL | Qt::Key_Q), row),
                             row.WithDigits(QStringLiteral(TERNIO_VERSION)),
                             kHomepage,
                             QStringLiteral("F1"),
                             QStringLiteral("Enter"),
                             QStringLiteral("MIT")};

    // Laid out as the box lays its text out: one paragraph a line, none broken.
    QTextDocument document;
    document.setDefaultFont(QApplication::font("QMessageBox"));
    document.setHtml(HowToPlayRichText(kHomepage, row, QGuiApplication::layoutDirection()));
    document.documentLayout();
    QStringList faults;
    QSet<QString> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.layout()->lineCount(), 1);
        for (const QString& piece : pieces) {
            for (qsizetype at = block.text().indexOf(piece); at >= 0;
                 at = block.text().indexOf(piece, at + piece.size())) {
                found << piece;
                faults << OrderFaults(block, at, piece);
            }
        }
    }
    QCOMPARE(found.size(), pieces.size());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TextOrderTest::helpLinesStandEvenly_data() {
    QTest::addColumn<QString>("language");
    for (const Language& language : Languages()) {
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
}

// Nothing set into a line may bring in a taller font: the sentence's own words, the keys and
// the version are all in the box's face, so every line of text is as tall as the rule's.
void TextOrderTest::helpLinesStandEvenly() {
    QFETCH(QString, language);
    const testing::InstalledLanguage installed(language);
    const Language& row = installed.Row();
    QTextDocument document;
    document.setDefaultFont(BoxFont(QApplication::font("QMessageBox"), row));
    document.setHtml(HowToPlayRichText(kHomepage, row, row.direction));
    document.documentLayout();
    const qreal ruleHeight = document.begin().layout()->lineAt(0).height();
    QStringList uneven;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLine line = block.layout()->lineAt(0);
        const bool heading = block.charFormat().fontWeight() > QFont::Normal ||
                             block.begin().fragment().charFormat().fontWeight() > QFont::Normal;
        if (!heading && !block.text().trimmed().isEmpty() && line.height() != ruleHeight) {
            uneven << QStringLiteral("%1 px: %2").arg(line.height()).arg(block.text());
        }
    }
    QVERIFY2(uneven.isEmpty(),
             qPrintable(QStringLiteral("the rule's line is %1 px; ").arg(ruleHeight) +
                        uneven.join(QStringLiteral("; "))));
}

QTEST_MAIN(TextOrderTest)
#include "tst_textorder.moc"
