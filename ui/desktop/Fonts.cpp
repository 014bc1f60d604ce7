// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <array>

namespace ternio {

namespace {

struct FaceFamilies {
    const char* wanted;
    const char* standIn;  ///< installed by the set-up (fonts-comic-neue, fonts-lato)
    QFont::Weight weight;
};

// Families are looked up by name rather than left to fontconfig's substitution, which can
// answer a missing family with an unrelated one (a calligraphic italic for the comic face).
FaceFamilies FamiliesOf(Face face) {
    switch (face) {
        case Face::Comic:
            return {"Comic Sans MS", "Comic Neue", QFont::Normal};
        case Face::HeavySans:
            return {"Arial Black", "Lato", QFont::Black};
        case Face::WindowDefault:
            // The desktop's own sans is too wide for the scoreboard captions at most sizes, and
            // varies from one desktop to the next.
            return {"Lato", "Lato", QFont::Normal};
    }
    return {"Lato", "Lato", QFont::Normal};
}

// The families of all faces, looked up once: asking the font database about a missing family
// makes it resolve the name through fontconfig's substitution rules, which is slow.
const QString& FamilyOf(Face face) {
    static const std::array<QString, 3> chosen = [] {
        const QStringList installed = QFontDatabase::families();
        std::array<QString, 3> families;
        for (const Face each : {Face::Comic, Face::HeavySans, Face::WindowDefault}) {
            const FaceFamilies names = FamiliesOf(each);
            const QString wanted = QString::fromLatin1(names.wanted);
            families.at(static_cast<std::size_t>(each)) =
                installed.contains(wanted) ? wanted : QString::fromLatin1(names.standIn);
        }
        return families;
    }();
    return chosen.at(static_cast<std::size_t>(face));
}

}  // namespace

QFont MakeFont(const FontStyle& entry) {
    const FaceFamilies families = FamiliesOf(entry.face);
    QFont font(FamilyOf(entry.face));
    font.setPointSizeF(entry.points);
    font.setWeight(entry.bold && families.weight == QFont::Normal ? QFont::Bold : families.weight);
    return font;
}

}  // namespace ternio
