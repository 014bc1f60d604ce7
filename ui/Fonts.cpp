#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QString>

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

}  // namespace

QFont MakeFont(const FontSpec& spec) {
    const FaceFamilies families = FamiliesOf(spec.face);
    const QString wanted = QString::fromLatin1(families.wanted);
    QFont font(QFontDatabase::hasFamily(wanted) ? wanted : QString::fromLatin1(families.standIn));
    font.setPointSizeF(spec.points);
    font.setWeight(spec.bold && families.weight == QFont::Normal ? QFont::Bold : families.weight);
    return font;
}

}  // namespace ternio
