// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/HowToPlayBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QStringList>

#include "ui/controls/ControlFactory.h"
#include "ui/windows/AboutBox.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/KeepOnScreen.h"

namespace ternio {

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("Help", text);
}

// The access key of a button, as the person's language writes it ("Alt+P").
QString AccessKey(const char* buttonText) {
    return QKeySequence::mnemonic(LayoutText(buttonText)).toString(QKeySequence::NativeText);
}

}  // namespace

QString HowToPlayTitle() {
    //: Title of the help box that F1 opens in either window; about 40 characters.
    return Translated(QT_TRANSLATE_NOOP("Help", "How to Play Ternio"));
}

QString HowToPlayText(const QString& homepage) {
    const QString quitKey = AccessKey(gamelayout::kQuitButton.text);
    const QString quitShortcut =
        QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText);
    // One paragraph a line, each a sentence of its own; a screen reader reads the box whole.
    QStringList lines{
        //: The help box's rule of the game, one sentence; the box grows to fit.
        Translated(QT_TRANSLATE_NOOP("Help",
                                     "Fill a row, a column or a diagonal with your mark "
                                     "before the computer does; a full board without "
                                     "such a line is a tie.")),
        QString(),
        //: The help box's heading before the list of keys.
        Translated(QT_TRANSLATE_NOOP("Help", "Keys")),
        //: The help box: the digit keys above the letters; the box grows to fit.
        Translated(QT_TRANSLATE_NOOP("Help",
                                     "1 to 9: play the cells in reading order, 1 the top "
                                     "left and 9 the bottom right cell.")),
        //: The help box: the digit keys of the number pad; the box grows to fit.
        Translated(QT_TRANSLATE_NOOP("Help",
                                     "Keypad 1 to 9: play the cells by their place on "
                                     "the keypad, 7 8 9 the top row and 1 2 3 the bottom "
                                     "row.")),
        //: The help box: %1 is the access key of the Play Again button, such as "Alt+P".
        Translated(QT_TRANSLATE_NOOP("Help", "%1: play again once a game is over."))
            .arg(AccessKey(gamelayout::kPlayAgainButton.text)),
        //: The help box: %1 is the access key of the Quit button, such as "Alt+Q", %2 the
        //: shortcut "Ctrl+Q" as the language writes it.
        Translated(QT_TRANSLATE_NOOP("Help", "%1 or %2: quit, after a question."))
            .arg(quitKey, quitShortcut),
        //: The help box: the keys that press the button that has the focus, as the keyboard
        //: names them.
        Translated(QT_TRANSLATE_NOOP("Help",
                                     "Enter or Space: press the button that has the "
                                     "focus.")),
        //: The help box: the key that opens it.
        Translated(QT_TRANSLATE_NOOP("Help", "F1: show this help.")),
        QString(),
        //: The help box's heading before the version and the licence.
        Translated(QT_TRANSLATE_NOOP("Help", "About Ternio")),
        //: The help box: %1 is the version number, such as "1.0.0".
        Translated(QT_TRANSLATE_NOOP("Help", "Version %1, free software under the MIT licence."))
            .arg(QStringLiteral(TERNIO_VERSION)),
    };
    if (!homepage.isEmpty()) {
        //: The help box: %1 is the project's web address.
        lines << Translated(QT_TRANSLATE_NOOP("Help", "Home page: %1")).arg(homepage);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ConfiguredHomepage() {
    return QStringLiteral(TERNIO_HOMEPAGE_URL);
}

void ShowHowToPlay(QWidget& window) {
    QMessageBox box(QMessageBox::NoIcon, HowToPlayTitle(), HowToPlayText(ConfiguredHomepage()),
                    QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Read as a whole: the box is named by its title and described by its text.
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(box.text());
    KeepOnScreen(box);
    // The way to the About box: it opens once the help box has closed.
    QAbstractButton* about = box.addButton(AboutTitle(), QMessageBox::ActionRole);
    // Enter and Escape still close the box, as when OK was its only button.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == about) {
        ShowAbout(window);
    }
}

}  // namespace ternio
