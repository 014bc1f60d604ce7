// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which fonts the toolkit draws a text in: the font asked for, and any it borrows letters from
// where that one lacks them.
#pragma once

#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace ternio::testing {

/// The families of the fonts that draw the text on one line in the given font.
inline QStringList DrawingFamilies(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (!families.contains(run.rawFont().familyName())) {
            families << run.rawFont().familyName();
        }
    }
    return families;
}

/// The words of the text (the runs of letters and digits between word boundaries, their marks
/// and joiners among them) that are drawn in more than one font.
inline QStringList WordsInMixedFonts(const QString& text, const QFont& font) {
    QStringList mixed;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    for (qsizetype start = 0, end = words.toNextBoundary(); end >= 0;
         start = end, end = words.toNextBoundary()) {
        const QString word = text.mid(start, end - start);
        const bool hasLetters =
            std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (hasLetters && DrawingFamilies(word, font).size() > 1) {
            mixed << word;
        }
    }
    return mixed;
}

/// What is wrong with the fonts a text is drawn in: any but the font's family and its Latin
/// partner (the second family it names), or a word drawn in two of them. Empty where none.
inline QString FontFault(const QString& text, const QFont& font) {
    QStringList allowed{QFontInfo(font).family()};
    if (font.families().size() > 1) {
        allowed << font.families().at(1);
    }
    const QStringList families = DrawingFamilies(text, font);
    for (const QString& family : families) {
        if (!allowed.contains(family)) {
            return QStringLiteral("drawn in %1 instead of %2 alone")
                .arg(families.join('+'), allowed.join(QStringLiteral(" and ")));
        }
    }
    const QStringList mixed = WordsInMixedFonts(text, font);
    return mixed.isEmpty() ? QString()
                           : QStringLiteral("words in two fonts: %1").arg(mixed.join(' '));
}

}  // namespace ternio::testing
