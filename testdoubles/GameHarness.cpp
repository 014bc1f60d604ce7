// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "testdoubles/GameHarness.h"

#include <stdexcept>

namespace ternio::testdoubles {

void GameHarness::SetBoard(const std::string& picture) {
    CellIndex cell = 0;
    for (const char letter : picture) {
        if (letter == ' ') {
            continue;
        }
        if (cell >= kCellCount) {
            throw std::invalid_argument("board picture has more than nine cells: " + picture);
        }
        switch (letter) {
            case 'C':
                controls.cells.at(static_cast<std::size_t>(cell)) = marks.computer;
                break;
            case 'P':
                controls.cells.at(static_cast<std::size_t>(cell)) = marks.player;
                break;
            case '.':
                controls.cells.at(static_cast<std::size_t>(cell)).clear();
                break;
            default:
                throw std::invalid_argument("unknown letter in board picture: " + picture);
        }
        ++cell;
    }
    if (cell != kCellCount) {
        throw std::invalid_argument("board picture has fewer than nine cells: " + picture);
    }
}

std::string GameHarness::Board() const {
    std::string picture;
    for (const std::string& text : controls.cells) {
        if (text.empty()) {
            picture += '.';
        } else if (text == marks.computer) {
            picture += 'C';
        } else if (text == marks.player) {
            picture += 'P';
        } else {
            picture += '?';
        }
    }
    return picture;
}

}  // namespace ternio::testdoubles
