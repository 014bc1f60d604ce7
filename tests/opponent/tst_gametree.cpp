// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Every game a person can play, from either first mover: the totals the benchmark's walk of the
// real rules reports, against a small walk of the rules of its own on a plain board.
#include <QtTest>

#include <array>
#include <cstdint>
#include <optional>

#include "bench/GameTree.h"

using ternio::bench::PlayWholeTree;
using ternio::bench::TreeTotals;

namespace {

// The board of the walk below: '.' a free cell, 'P' the person's, 'C' the computer's.
using Board = std::array<char, 9>;

// The eight lines, in the order in which every scan tries them.
constexpr std::array<std::array<int, 3>, 8> kLines{{
    {0, 1, 2},
    {0, 4, 8},
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},
    {2, 4, 6},
    {3, 4, 5},
    {6, 7, 8},
}};

bool Full(const Board& board) {
    for (const char cell : board) {
        if (cell == '.') {
            return false;
        }
    }
    return true;
}

bool Owns(const Board& board, char side, const std::array<int, 3>& line) {
    return board[line[0]] == side && board[line[1]] == side && board[line[2]] == side;
}

// The free cell of a line whose other two cells are the side's, trying the line's first,
// second and third cell in that order.
std::optional<int> Completing(const Board& board, char side, const std::array<int, 3>& line) {
    for (int free = 0; free < 3; ++free) {
        const int a = line[free];
        const int b = line[(free + 1) % 3];
        const int c = line[(free + 2) % 3];
        if (board[a] == '.' && board[b] == side && board[c] == side) {
            return a;
        }
    }
    return std::nullopt;
}

enum class End { Running, PersonWon, ComputerWon, Tie };

// The computer's reply: complete its own line, else block the person's first threatened line,
// else the centre, the corners 0 2 6 8, the middle row's sides 3 5 while it holds the centre,
// else the first free cell. A full board after any move but a win is a tie.
End ComputerMoves(Board& board) {
    for (const auto& line : kLines) {
        if (const auto cell = Completing(board, 'C', line)) {
            board[*cell] = 'C';
            return End::ComputerWon;
        }
    }
    const auto played = [&board](int cell) {
        board[cell] = 'C';
        return Full(board) ? End::Tie : End::Running;
    };
    for (const auto& line : kLines) {
        if (const auto cell = Completing(board, 'P', line)) {
            return played(*cell);
        }
    }
    if (board[4] == '.') {
        return played(4);
    }
    for (const int corner : {0, 2, 6, 8}) {
        if (board[corner] == '.') {
            return played(corner);
        }
    }
    if (board[4] == 'C') {
        for (const int side : {3, 5}) {
            if (board[side] == '.') {
                return played(side);
            }
        }
    }
    for (int cell = 0; cell < 9; ++cell) {
        if (board[cell] == '.') {
            return played(cell);
        }
    }
    return End::Tie;  // not reached: the computer moves only while a cell is free
}

// The person's click: a line of theirs wins before a full board ties; otherwise the computer
// answers.
End PersonPlays(Board& board, int cell) {
    board[cell] = 'P';
    for (const auto& line : kLines) {
        if (Owns(board, 'P', line)) {
            return End::PersonWon;
        }
    }
    return Full(board) ? End::Tie : ComputerMoves(board);
}

void Walk(const Board& board, TreeTotals& totals) {
    for (int cell = 0; cell < 9; ++cell) {
        if (board[cell] != '.') {
            continue;
        }
        Board next = board;
        switch (PersonPlays(next, cell)) {
            case End::Running:
                Walk(next, totals);
                continue;
            case End::PersonWon:
                ++totals.wins;
                break;
            case End::ComputerWon:
                ++totals.losses;
                break;
            case End::Tie:
                ++totals.ties;
                break;
        }
        ++totals.games;
    }
}

TreeTotals ExpectedTotals(bool computerFirst) {
    Board board;
    board.fill('.');
    TreeTotals totals;
    if (computerFirst && ComputerMoves(board) != End::Running) {
        return totals;  // not reached: one mark ends nothing
    }
    Walk(board, totals);
    return totals;
}

}  // namespace

class GameTreeTest : public QObject {
    Q_OBJECT

  private slots:
    void everyGameEndsAsTheRulesSay_data();
    void everyGameEndsAsTheRulesSay();
};

void GameTreeTest::everyGameEndsAsTheRulesSay_data() {
    QTest::addColumn<bool>("computerFirst");
    QTest::newRow("the person opens") << false;
    QTest::newRow("the computer opens") << true;
}

void GameTreeTest::everyGameEndsAsTheRulesSay() {
    QFETCH(bool, computerFirst);
    const TreeTotals expected = ExpectedTotals(computerFirst);
    const TreeTotals played = PlayWholeTree(computerFirst);
    qInfo("games %lld: won %lld, lost %lld, tied %lld", static_cast<long long>(expected.games),
          static_cast<long long>(expected.wins), static_cast<long long>(expected.losses),
          static_cast<long long>(expected.ties));
    QCOMPARE(played.games, expected.games);
    QCOMPARE(played.wins, expected.wins);
    QCOMPARE(played.losses, expected.losses);
    QCOMPARE(played.ties, expected.ties);
}

QTEST_GUILESS_MAIN(GameTreeTest)
#include "tst_gametree.moc"
