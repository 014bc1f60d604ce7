// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/AboutBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

#include "translations/Languages.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/TernioIcon.h"
#include "ui/windows/BoxOpenOver.h"
#include "ui/windows/HowToPlayBox.h"
#include "ui/windows/KeepOnScreen.h"

namespace ternio {

namespace {

// The icon as large as a box shows it.
constexpr int kIconSize = 64;

// The key translators give their names under; English has none.
constexpr const char* kTranslatorCredits = "translator-credits";

QString TranslatorCredits() {
    //: Who translated the game into this language, as the About box names them, one line.
    //: Give the translators' own names or, for the translations made with the game, "The
    //: Ternio developers" in your language; never a team that did not translate it.
    const QString credits = QCoreApplication::translate("About", "translator-credits");
    return credits == QLatin1String(kTranslatorCredits) ? QString() : credits;
}

}  // namespace

QString AboutTitle() {
    // The help box's heading of the same words.
    return QCoreApplication::translate("Help", "About Ternio");
}

QString AboutText(const QString& homepage, Qt::LayoutDirection direction) {
    QStringList lines{
        QStringLiteral("Ternio"),
        QCoreApplication::translate("Help", "Version %1, free software under the MIT licence.")
            .arg(QStringLiteral(TERNIO_VERSION)),
        QStringLiteral("Copyright © 2026 The Ternio developers"),
    };
    if (!homepage.isEmpty()) {
        lines << QCoreApplication::translate("Help", "Home page: %1").arg(homepage);
    }
    if (const QString credits = TranslatorCredits(); !credits.isEmpty()) {
        lines << credits;
    }
    if (direction == Qt::RightToLeft) {
        // A line takes the direction of its first letter; the mark gives a Latin one the
        // box's, so that it stands at the right with the others.
        for (QString& line : lines) {
            line.prepend(QChar(0x200f));  // right-to-left mark
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowAbout(QWidget& window) {
    QMessageBox box(QMessageBox::NoIcon, AboutTitle(),
                    AboutText(ConfiguredHomepage(), window.layoutDirection()), QMessageBox::Ok,
                    &window);
    box.setFont(BoxFont(box.font(), LanguageOf(window.locale())));
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(TernioIcon().pixmap(kIconSize, kIconSize));
    box.setWindowModality(Qt::ApplicationModal);
    // Read as a whole, as the help box is.
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(box.text());
    KeepOnScreen(box);
    const ShowingBox showing;
    box.exec();
}

}  // namespace ternio
