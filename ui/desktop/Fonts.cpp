// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <utility>

#include "ui/desktop/FontPreparation.h"

namespace ternio {

namespace {

// Each face has one family per language. A text must be drawn by a single font: where a family
// lacks a letter, the toolkit borrows it from another font in the middle of a word. So every
// family of the table covers all the letters of its language, the Latin X, O, OK and "Ternio"
// included. Families are looked up by name rather than left to fontconfig's substitution,
// which can answer a missing family with an unrelated one (a calligraphic italic for the comic
// face).
const FaceFamily& FaceOf(const FontStyle& entry, const Language& language) {
    if (entry.marks) {
        return language.marks;
    }
    switch (entry.face) {
        case Face::Comic:
            return language.windows;
        case Face::HeavySans:
            return language.banner;
        case Face::WindowDefault:
            break;
    }
    return language.scoreboard;
}

// The layout names its own faces, which come first where they are installed and cover the
// letters: they have Latin and Cyrillic, not the other scripts.
const char* LayoutFamily(const FontStyle& entry, const Language& language) {
    const bool covered = entry.marks || qstrcmp(language.script, "Latin") == 0 ||
                         qstrcmp(language.script, "Cyrillic") == 0;
    if (!covered) {
        return nullptr;
    }
    switch (entry.face) {
        case Face::Comic:
            return "Comic Sans MS";
        case Face::HeavySans:
            return entry.marks ? nullptr : "Arial Black";
        case Face::WindowDefault:
            // The desktop's own sans is too wide for the scoreboard captions at most sizes, and
            // varies from one desktop to the next.
            break;
    }
    return nullptr;
}

QFontDatabase::WritingSystem WritingSystemOf(const Language& language) {
    static const std::pair<const char*, QFontDatabase::WritingSystem> kScripts[] = {
        {"Latin", QFontDatabase::Latin},
        {"Cyrillic", QFontDatabase::Cyrillic},
        {"Greek", QFontDatabase::Greek},
        {"Vietnamese", QFontDatabase::Vietnamese},
        {"Arabic", QFontDatabase::Arabic},
        {"Hebrew", QFontDatabase::Hebrew},
        {"Devanagari", QFontDatabase::Devanagari},
        {"Bengali", QFontDatabase::Bengali},
        {"Gurmukhi", QFontDatabase::Gurmukhi},
        {"Gujarati", QFontDatabase::Gujarati},
        {"Tamil", QFontDatabase::Tamil},
        {"Telugu", QFontDatabase::Telugu},
        {"Kannada", QFontDatabase::Kannada},
        {"Malayalam", QFontDatabase::Malayalam},
        {"Thai", QFontDatabase::Thai},
        {"SimplifiedChinese", QFontDatabase::SimplifiedChinese},
        {"TraditionalChinese", QFontDatabase::TraditionalChinese},
        {"Japanese", QFontDatabase::Japanese},
        {"Korean", QFontDatabase::Korean},
    };
    for (const auto& [name, system] : kScripts) {
        if (qstrcmp(name, language.script) == 0) {
            return system;
        }
    }
    return QFontDatabase::Any;
}

// The family fontconfig answers for the given family in the given language: the family itself
// where it has the language's letters, else the font the configuration prefers for them.
QString MatchedFamily(const QString& family, const QByteArray& language) {
    WaitForFonts();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString matched;
    FcChar8* name = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
        matched = QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return matched;
}

// The installed families, read once: asking the font database about a missing family makes
// it resolve the name through fontconfig's substitution rules, which is slow.
QStringList& Installed() {
    static QStringList installed = [] {
        WaitForFonts();
        return QFontDatabase::families();
    }();
    return installed;
}

// fontconfig's configuration names no font at all: it is empty or broken.
bool NoFontsConfigured() {
    static const bool none = [] {
        WaitForFonts();
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        const bool empty = fonts == nullptr || fonts->nfont == 0;
        if (fonts != nullptr) {
            FcFontSetDestroy(fonts);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return empty;
    }();
    return none;
}

// Where fontconfig knows no font of the script, the program adds the font files of the
// system's font folder itself: with the wanted family's name first (where fontconfig knows no
// font at all), then any that has the script.
QString AddFontFileOfScript(const QString& wanted, QFontDatabase::WritingSystem script,
                            bool byNameOnly) {
    const QString stem = QString(wanted).remove(QLatin1Char(' ')).toLower();
    for (const bool byName : {true, false}) {
        if (!byName && byNameOnly) {
            break;
        }
        QDirIterator files(
            QStringLiteral("/usr/share/fonts"),
            {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc")},
            QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (byName != files.fileInfo().fileName().toLower().startsWith(stem)) {
                continue;
            }
            const int id = QFontDatabase::addApplicationFont(file);
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (QFontDatabase::writingSystems(family).contains(script)) {
                    Installed() << family;
                    return family;
                }
            }
        }
    }
    return {};
}

// An installed family that has the script's letters: one that a font is drawn in when asked
// for, not a name fontconfig answers with nothing behind it. Empty where there is none.
QString FamilyCovering(QFontDatabase::WritingSystem script) {
    for (QString family : QFontDatabase::families(script)) {
        family = family.section(QStringLiteral(" ["), 0, 0);  // without its foundry
        if (QFontInfo(QFont(family)).family() == family) {
            return family;
        }
    }
    return {};
}

// Says once, on the terminal, which fonts are missing and how to install them.
void SayFontsMissing(const QString& family, const QString& instead, const Language& language) {
    static QSet<QString> said;
    if (said.contains(family)) {
        return;
    }
    said << family;
    //: Printed on the terminal when a font the language needs is not installed. %1 is the
    //: missing font, %2 the one used instead, %3 the Debian packages to install.
    const QString line =
        QCoreApplication::translate("Fonts",
                                    "The font %1 is missing; its texts are drawn in %2 instead. "
                                    "To install it: sudo apt install %3")
            .arg(family, instead.isEmpty() ? QStringLiteral("?") : instead,
                 QString::fromLatin1(language.packages));
    std::fprintf(stderr, "ternio: %s\n", qPrintable(line));
}

// The first installed family of the face; else one that covers the script.
QString FamilyOf(const FontStyle& entry, const Language& language) {
    QString wanted = QString::fromLatin1(FaceOf(entry, language).family);
    if (const char* layout = LayoutFamily(entry, language);
        layout != nullptr && Installed().contains(QLatin1String(layout))) {
        return QString::fromLatin1(layout);
    }
    if (Installed().contains(wanted)) {
        return wanted;
    }
    const QFontDatabase::WritingSystem script =
        entry.marks ? QFontDatabase::Latin : WritingSystemOf(language);
    if (NoFontsConfigured() && AddFontFileOfScript(wanted, script, true) == wanted) {
        return wanted;
    }
    QString instead = FamilyCovering(script);
    if (instead.isEmpty()) {
        instead = AddFontFileOfScript(wanted, script, false);
    }
    // The marks' face is the English one's, whatever the language.
    SayFontsMissing(wanted, instead, entry.marks ? English() : language);
    return instead.isEmpty() ? wanted : instead;
}

QFont::Weight WeightOf(FontWeight weight, bool bold) {
    switch (weight) {
        case FontWeight::Black:
            return QFont::Black;
        case FontWeight::Bold:
            return QFont::Bold;
        case FontWeight::Regular:
            break;
    }
    return bold ? QFont::Bold : QFont::Normal;
}

}  // namespace

QFont MakeFont(const FontStyle& entry, const Language& language) {
    QFont font(FamilyOf(entry, language));
    // A family without Latin letters takes the Latin words from its partner, word by word,
    // rather than from whatever font fontconfig would lend each letter. The partner comes
    // first: the toolkit shares a font engine between scripts only for a family it knows to
    // have Latin letters, and a family without them would cost one engine per script and size
    // at start-up; the script's family follows for its letters, and the partner again for the
    // punctuation the script's family lacks.
    if (const char* latin = FaceOf(entry, language).latin;
        latin != nullptr && Installed().contains(QLatin1String(latin))) {
        const QString partner = QString::fromLatin1(latin);
        font.setFamilies({partner, font.family(), partner});
    }
    font.setPointSizeF(entry.points);
    font.setWeight(WeightOf(FaceOf(entry, language).weight, entry.bold));
    return font;
}

QFont BoxFont(const QFont& desktop, const Language& language) {
    // fontconfig names languages in lower case with a hyphen: pt-br, zh-tw.
    const QByteArray code = QByteArray(language.code).toLower().replace('_', '-');
    if (MatchedFamily(desktop.family(), code) == MatchedFamily(desktop.family(), "en")) {
        return desktop;
    }
    const bool inPoints = desktop.pointSizeF() > 0;
    QFont font = MakeFont({Face::WindowDefault, inPoints ? desktop.pointSizeF() : 9.0}, language);
    if (!inPoints) {
        font.setPixelSize(desktop.pixelSize());
    }
    return font;
}

}  // namespace ternio
