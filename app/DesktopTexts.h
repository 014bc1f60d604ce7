// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The texts of the desktop entry and the software-centre metadata, for their translations.
#pragma once

#include <QtGlobal>
#include <array>

namespace ternio {

/// The search words of the desktop entry, which are also the metadata's keywords, one a
/// <keyword> line there.
//: Search words for the menu and software centres, each followed by a semicolon; keep the
//: semicolons.
inline constexpr const char* kKeywords =
    QT_TRANSLATE_NOOP("Desktop", "noughts;crosses;three in a row;board game;");

/// Each must be exactly a value of ternio.desktop.in or an element's text of
/// ternio.metainfo.xml.in; the build adds their translations to the installed files.
inline constexpr std::array kDesktopTexts{
    //: The kind of program, in menus beside its name.
    QT_TRANSLATE_NOOP("Desktop", "Three in a Row"),
    //: The menu entry's tooltip.
    QT_TRANSLATE_NOOP("Desktop", "Play X or O against the computer on a three-by-three board"),
    kKeywords,
    //: One line in software centres.
    QT_TRANSLATE_NOOP("Desktop", "Three in a row against the computer"),
    //: The software centre's description, first paragraph.
    QT_TRANSLATE_NOOP("Desktop",
                      "Ternio is a small board game for one person. You play X or O against the "
                      "computer on a board of three by three cells; whoever first fills a row, "
                      "a column or a diagonal with their own mark wins, and a full board without "
                      "such a line is a tie."),
    //: The software centre's description, second paragraph.
    QT_TRANSLATE_NOOP("Desktop",
                      "Who moves first is drawn at random for every game. The computer answers "
                      "every move at once, and a scoreboard counts the games played, won, lost "
                      "and tied since the start."),
    //: The software centre's list of features.
    QT_TRANSLATE_NOOP("Desktop",
                      "Play with the mouse or the keyboard: the digit keys play the cells."),
    //: The software centre's list of features.
    QT_TRANSLATE_NOOP("Desktop",
                      "Readable by screen readers: every cell says where it is and what it holds."),
    //: The software centre's list of features.
    QT_TRANSLATE_NOOP("Desktop", "Sharp on high-density screens."),
    //: Captions of the software centre's screenshots.
    QT_TRANSLATE_NOOP("Desktop", "A won game"),
    //: Caption of the software centre's screenshot of the welcome window.
    QT_TRANSLATE_NOOP("Desktop", "Choosing X or O"),
    //: The notes of the first release, in software centres; %1 is the number of languages the
    //: game speaks.
    QT_TRANSLATE_NOOP("Desktop",
                      "The first release: play X or O against the computer with the mouse or "
                      "the keyboard, with a screen reader, in %1 languages, with the rules and "
                      "keys on F1."),
};

}  // namespace ternio
