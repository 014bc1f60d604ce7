// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/HowToPlayBox.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

#include "ui/controls/ControlFactory.h"
#include "ui/windows/AboutBox.h"
#include "ui/windows/BoxOpenOver.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/KeyNames.h"

namespace ternio {

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("Help", text);
}

// The access key of a button, as the person's language writes it ("Alt+P").
QString AccessKey(const char* buttonText, const Language& language) {
    return KeyName(QKeySequence::mnemonic(LayoutText(buttonText)), language);
}

// A key name, a number or an address set into a sentence keeps its own order and leaves the
// sentence's alone, whichever way either is written: the toolkit's own catalogue may put a
// left-to-right embedding into a key name ("Alt+" in Hebrew) and never close it.
QString Isolated(const QString& text) {
    return QChar(0x2068) + text + QChar(0x2069);  // first strong isolate ... pop isolate
}

// A line of the box: a heading, a sentence, or the space between the box's parts (empty).
struct HelpLine {
    QString text;
    bool heading = false;
};

// The box's lines, keys and numbers as the language writes them; what is set into them passes
// through place, which isolates it on the screen and leaves it as it is for a screen reader.
QList<HelpLine> HelpLines(const QString& homepage, const Language& language,
                          QString (*place)(const QString&)) {
    const QString quitKey = place(AccessKey(gamelayout::kQuitButton.text, language));
    const QString quitShortcut = place(KeyName(QKeySequence(Qt::CTRL | Qt::Key_Q), language));
    // One paragraph a line, each a sentence of its own; a screen reader reads the box whole.
    QList<HelpLine> lines{
        //: The help box's rule of the game, one sentence; the box grows to fit.
        {Translated(QT_TRANSLATE_NOOP("Help",
                                      "Fill a row, a column or a diagonal with your mark "
                                      "before the computer does; a full board without "
                                      "such a line is a tie."))},
        {},
        //: The help box's heading before the list of keys.
        {Translated(QT_TRANSLATE_NOOP("Help", "Keys")), true},
        //: The help box: the digit keys above the letters; the box grows to fit.
        {Translated(QT_TRANSLATE_NOOP("Help",
                                      "1 to 9: play the cells in reading order, 1 the top "
                                      "left and 9 the bottom right cell."))},
        //: The help box: the digit keys of the number pad; the box grows to fit. Join the
        //: digits of "7 8 9" and "1 2 3" with no-break spaces, so that no line breaks them.
        {Translated(QT_TRANSLATE_NOOP("Help",
                                      "Keypad 1 to 9: play the cells by their place on "
                                      "the keypad, 7 8 9 the top row and 1 2 3 the bottom "
                                      "row."))},
        //: The help box: %1 is the access key of the Play Again button, such as "Alt+P".
        {Translated(QT_TRANSLATE_NOOP("Help", "%1: play again once a game is over."))
             .arg(place(AccessKey(gamelayout::kPlayAgainButton.text, language)))},
        //: The help box: %1 is the access key of the Quit button, such as "Alt+Q", %2 the
        //: shortcut "Ctrl+Q" as the language writes it.
        {Translated(QT_TRANSLATE_NOOP("Help", "%1 or %2: quit, after a question."))
             .arg(quitKey, quitShortcut)},
        //: The help box: the keys that press the button that has the focus, as the keyboard
        //: names them.
        {Translated(QT_TRANSLATE_NOOP("Help",
                                      "Enter or Space: press the button that has the "
                                      "focus."))},
        //: The help box: the key that opens it.
        {Translated(QT_TRANSLATE_NOOP("Help", "F1: show this help."))},
        {},
        //: The help box's heading before the version and the licence.
        {Translated(QT_TRANSLATE_NOOP("Help", "About Ternio")), true},
        //: The help box: %1 is the version number, such as "1.0.0".
        {Translated(QT_TRANSLATE_NOOP("Help", "Version %1, free software under the MIT licence."))
             .arg(place(language.WithDigits(QStringLiteral(TERNIO_VERSION))))},
    };
    if (!homepage.isEmpty()) {
        //: The help box: %1 is the project's web address.
        lines.append({Translated(QT_TRANSLATE_NOOP("Help", "Home page: %1")).arg(place(homepage))});
    }
    return lines;
}

QString AsItIs(const QString& text) {
    return text;
}

bool IsDirectionControl(QChar c) {
    return c == QChar(0x200e) || c == QChar(0x200f) ||    // LRM, RLM
           (c >= QChar(0x202a) && c <= QChar(0x202e)) ||  // LRE ... RLO
           (c >= QChar(0x2066) && c <= QChar(0x2069));    // LRI ... PDI
}

// A line's text as the box's rich text. Few fonts draw the invisible direction controls, those
// set around the pieces and those the translations hold: each is set at one pixel, so that the
// fallback font that draws it does not make its line taller than the others.
QString Typeset(const QString& text) {
    QString html;
    QString run;
    for (const QChar c : text) {
        if (IsDirectionControl(c)) {
            html += run.toHtmlEscaped();
            run.clear();
            html += QStringLiteral("<span style=\"font-size:1px\">&#x%1;</span>")
                        .arg(c.unicode(), 0, 16);
        } else {
            run += c;
        }
    }
    return html + run.toHtmlEscaped();
}

}  // namespace

QString HowToPlayTitle() {
    //: Title of the help box that F1 opens in either window; about 40 characters.
    return Translated(QT_TRANSLATE_NOOP("Help", "How to Play Ternio"));
}

QString HowToPlayText(const QString& homepage, const Language& language) {
    QStringList text;
    for (const HelpLine& line : HelpLines(homepage, language, AsItIs)) {
        text << line.text;
    }
    return text.join(QLatin1Char('\n'));
}

QString HowToPlayRichText(const QString& homepage, const Language& language,
                          Qt::LayoutDirection direction) {
    const QString paragraph =
        QStringLiteral(R"(<p dir="%1" style="margin-top:0; margin-bottom:0">%2</p>)")
            .arg(direction == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"));
    QString html;
    for (const HelpLine& line : HelpLines(homepage, language, Isolated)) {
        // An empty line keeps its height.
        const QString shown = line.text.isEmpty() ? QStringLiteral("&nbsp;")
                              : line.heading ? QStringLiteral("<b>%1</b>").arg(Typeset(line.text))
                                             : Typeset(line.text);
        html += paragraph.arg(shown);
    }
    return html;
}

QString ConfiguredHomepage() {
    return QStringLiteral(TERNIO_HOMEPAGE_URL);
}

HelpBoxRequest HowToPlayRequest(const QWidget& window) {
    const QString homepage = ConfiguredHomepage();
    const Language& language = LanguageOf(window.locale());
    return {HowToPlayTitle(), HowToPlayRichText(homepage, language, window.layoutDirection()),
            HowToPlayText(homepage, language), AboutTitle()};
}

void ShowHowToPlay(QWidget& window, MessageBoxPresenter& boxes) {
    const HelpBoxRequest request = HowToPlayRequest(window);
    const ShowingBox showing;
    // The way to the About box: it opens once the help box has closed.
    if (boxes.ShowHelp(window, request) == HelpBoxAnswer::About) {
        ShowAbout(window);
    }
}

}  // namespace ternio
