#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <map>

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

// The family for a face, looked up once: asking the font database about a missing family makes
// it resolve the name through fontconfig's substitution rules, which is slow.
const QString& FamilyOf(Face face) {
    static const QStringList installed = QFontDatabase::families();
    static std::map<Face, QString> chosen;
    auto found = chosen.find(face);
    if (found == chosen.end()) {
        const FaceFamilies families = FamiliesOf(face);
        const QString wanted = QString::fromLatin1(families.wanted);
        found =
            chosen
                .emplace(face, installed.contains(wanted) ? wanted
                                                          : QString::fromLatin1(families.standIn))
                .first;
    }
    return found->second;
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
