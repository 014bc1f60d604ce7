// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <array>

#include "translations/TextLanguage.h"
#include "ui/desktop/FontPreparation.h"

namespace ternio {

namespace {

/// The families a face may be drawn in, best first, and its weight.
struct FaceFamilies {
    std::array<const char*, 2> families;  ///< the second may be null
    QFont::Weight weight;
};

/// One family for every face of a script, in its bold for the banner.
FaceFamilies InEveryFace(const char* family, Face face) {
    return {{family}, face == Face::HeavySans ? QFont::Bold : QFont::Normal};
}

// Each face has one family per script. A text must be drawn by a single font: where a family
// lacks a letter, the toolkit borrows it from another font in the middle of a word. So every
// family here covers all the letters of the languages it serves, the Latin X, O, OK and
// "Ternio" included, and the stand-ins after the face's own family are installed by the set-up.
// Families are looked up by name rather than left to fontconfig's substitution, which can
// answer a missing family with an unrelated one (a calligraphic italic for the comic face).
FaceFamilies FamiliesOf(Face face, TextScript script) {
    switch (script) {
        case TextScript::Latin:
            break;
        case TextScript::ExtendedLatin:
            // Comic Neue lacks letters of some Latin alphabets; the rounded Comfortaa has them
            // all, in about the same height.
            if (face == Face::Comic) {
                return {{"Comic Sans MS", "Comfortaa"}, QFont::Normal};
            }
            break;
        case TextScript::Cyrillic:
            // Comic Neue has no Cyrillic, and Comfortaa's lower case takes the Bulgarian forms
            // (its т looks like an m) that read oddly in Russian and Ukrainian; Cantarell's
            // open, friendly hand has the upright forms.
            if (face == Face::Comic) {
                return {{"Comic Sans MS", "Cantarell"}, QFont::Normal};
            }
            break;
        case TextScript::Arabic:
        case TextScript::Hebrew:
            // Arabic with Persian's letters, Hebrew, Latin of the same sans design and a true
            // bold. Of the Arabic fonts measured it is the quickest to shape, at half the cost
            // of the more elaborate ones, which would show in the start-up; the Hebrew faces
            // made for Hebrew draw their Latin letters with serifs, out of place beside the
            // board.
            return InEveryFace("DejaVu Sans", face);
        case TextScript::SimplifiedChinese:
            return InEveryFace("Noto Sans CJK SC", face);
        case TextScript::TraditionalChinese:
            return InEveryFace("Noto Sans CJK TC", face);
        case TextScript::Japanese:
            return InEveryFace("Noto Sans CJK JP", face);
        case TextScript::Korean:
            return InEveryFace("Noto Sans CJK KR", face);
    }
    switch (face) {
        case Face::Comic:
            return {{"Comic Sans MS", "Comic Neue"}, QFont::Normal};
        case Face::HeavySans:
            return {{"Arial Black", "Lato"}, QFont::Black};
        case Face::WindowDefault:
            // The desktop's own sans is too wide for the scoreboard captions at most sizes, and
            // varies from one desktop to the next.
            break;
    }
    return {{"Lato"}, QFont::Normal};
}

// The first installed family of a face, from the list of installed families read once: asking
// the font database about a missing family makes it resolve the name through fontconfig's
// substitution rules, which is slow. Where none is installed the last one is asked for all
// the same.
QString FamilyOf(Face face, TextScript script) {
    static const QStringList installed = [] {
        WaitForFonts();
        return QFontDatabase::families();
    }();
    QString family;
    for (const char* name : FamiliesOf(face, script).families) {
        if (name == nullptr) {
            break;
        }
        family = QString::fromLatin1(name);
        if (installed.contains(family)) {
            break;
        }
    }
    return family;
}

}  // namespace

TextScript ScriptOf(const QLocale& language) {
    switch (language.script()) {
        case QLocale::CyrillicScript:
            return TextScript::Cyrillic;
        case QLocale::ArabicScript:
            return TextScript::Arabic;
        case QLocale::HebrewScript:
            return TextScript::Hebrew;
        case QLocale::SimplifiedHanScript:
            return TextScript::SimplifiedChinese;
        case QLocale::TraditionalHanScript:
            return TextScript::TraditionalChinese;
        case QLocale::JapaneseScript:
            return TextScript::Japanese;
        case QLocale::KoreanScript:
            return TextScript::Korean;
        default:
            break;
    }
    // Comic Neue lacks Turkish's ğ and İ, and Latvian's long vowels and its ģ, ķ, ļ and ņ.
    switch (language.language()) {
        case QLocale::Turkish:
        case QLocale::Latvian:
            return TextScript::ExtendedLatin;
        default:
            return TextScript::Latin;
    }
}

QFont MakeFont(const FontStyle& entry, const QLocale& language) {
    const TextScript script = ScriptOf(language);
    const QFont::Weight weight = FamiliesOf(entry.face, script).weight;
    QFont font(FamilyOf(entry.face, script));
    font.setPointSizeF(entry.points);
    font.setWeight(entry.bold && weight == QFont::Normal ? QFont::Bold : weight);
    return font;
}

QFont MakeFont(const FontStyle& entry) {
    return MakeFont(entry, entry.marks ? QLocale(QLocale::English) : TextLanguage());
}

}  // namespace ternio
