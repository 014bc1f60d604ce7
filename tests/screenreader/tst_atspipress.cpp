// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// This test is the screen reader: it presses the cells through the accessibility bus, as a
// screen reader does when a blind player uses its Press command. While a box is open, the box
// alone acts: a press on a cell under the "New Game" box or the quit question changes nothing,
// then or after the box.
#include <QtTest>

#include <QRegularExpression>

#include "game/LineTable.h"
#include "tests/screenreader/AtSpiClient.h"
#include "tests/screenreader/OrcaSession.h"
#include "tests/support/RunningGame.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/XSession.h"

using namespace ternio::testing;
namespace titles = ternio::titles;

namespace {

/// The nine cells as the accessibility bus has them, each with its name ("Top left, X").
struct Board {
    QList<AccessibleRef> cells;
    QStringList names;
};

Board ReadBoard(const AtSpiClient& bus) {
    static const QRegularExpression kCell(
        QStringLiteral("^(Top left|Top|Top right|Left|Centre|Right|Bottom left|Bottom|"
                       "Bottom right), (X|O|empty)$"));
    Board board;
    const auto application = bus.Application(QStringLiteral("Ternio"));
    if (!application) {
        return board;
    }
    for (const auto& [object, name] : bus.Descendants(*application)) {
        if (kCell.match(name).hasMatch()) {
            board.cells << object;
            board.names << name;
        }
    }
    return board;
}

/// Whether the board shows a finished game: a line of one mark, or no free cell.
bool Finished(const Board& board) {
    static const QStringList kPlaces{"Top left",    "Top",    "Top right",
                                     "Left",        "Centre", "Right",
                                     "Bottom left", "Bottom", "Bottom right"};
    QString marks(9, QChar(' '));
    for (const QString& name : board.names) {
        const auto place = kPlaces.indexOf(name.section(QStringLiteral(", "), 0, 0));
        const QString mark = name.section(QStringLiteral(", "), 1);
        marks[place] = mark == QStringLiteral("empty") ? QChar(' ') : mark.at(0);
    }
    for (const ternio::Line& line : ternio::kLineTable) {
        if (marks[line.first] != ' ' && marks[line.first] == marks[line.second] &&
            marks[line.first] == marks[line.third]) {
            return true;
        }
    }
    return board.names.size() == 9 && !marks.contains(' ');
}

int Marks(const Board& board) {
    return static_cast<int>(
        std::count_if(board.names.begin(), board.names.end(),
                      [](const QString& name) { return !name.endsWith("empty"); }));
}

/// A free cell's index on the board, if any.
std::optional<qsizetype> FreeCell(const Board& board) {
    for (qsizetype cell = 0; cell < board.names.size(); ++cell) {
        if (board.names.at(cell).endsWith(QStringLiteral("empty"))) {
            return cell;
        }
    }
    return std::nullopt;
}

}  // namespace

class AtSpiPressTest : public QObject {
    Q_OBJECT

  private slots:
    void aPressUnderABoxChangesNothing_data();
    void aPressUnderABoxChangesNothing();
};

void AtSpiPressTest::aPressUnderABoxChangesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("the \"New Game\" box after Play Again") << "new game";
    QTest::newRow("the quit question") << "quit";
}

void AtSpiPressTest::aPressUnderABoxChangesNothing() {
    QFETCH(QString, box);
    XSession x;
    QString problem = x.Start(QSize(1280, 1024));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    OrcaSession orca(x);
    problem = orca.Start(OrcaSession::Reader::None);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const AtSpiClient bus(orca.Environment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
    QVERIFY2(bus.Problem().isEmpty(), qPrintable(bus.Problem()));

    RunningGame game(x, orca.Environment());
    const auto welcome = game.WaitForWindow(Title(titles::kWelcome), 40000);
    QVERIFY2(welcome, qPrintable(game.Missing("the welcome window")));
    QVERIFY(x.Key(*welcome, QStringLiteral("Return")));
    auto newGame = game.WaitForWindow(Title(titles::kNewGame));
    QVERIFY2(newGame, qPrintable(game.Missing("the \"New Game\" box")));
    QVERIFY(x.Key(*newGame, QStringLiteral("Return")));
    const auto window = game.WaitForWindow(Title(titles::kGame));
    QVERIFY2(window, qPrintable(game.Missing("the game window")));
    QVERIFY(x.SettledOuterRect(*window));
    Board board;
    QVERIFY2(WaitFor([&] { return (board = ReadBoard(bus)).cells.size() == 9; }),
             qPrintable("the cells are not on the accessibility bus: " + board.names.join("; ")));

    std::optional<QString> open;
    if (box == "new game") {
        // Each digit takes its cell if it is free: the game is over by the last.
        QVERIFY(x.Key(*window, QStringLiteral("1")));
        x.Keys({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"), "2", "3",
                "4", "5", "6", "7", "8", "9"});
        QVERIFY2(WaitFor([&] { return Finished(board = ReadBoard(bus)); }),
                 qPrintable("the game did not end: " + board.names.join(QStringLiteral("; "))));
        QVERIFY(x.Key(*window, QStringLiteral("alt+p")));
        open = game.WaitForWindow(Title(titles::kNewGame));
    } else {
        QVERIFY(x.Key(*window, QStringLiteral("1")));
        QVERIFY(WaitFor([&] { return Marks(board = ReadBoard(bus)) >= 2; }));
        QVERIFY(x.Key(*window, QStringLiteral("alt+q")));
        open = game.WaitForWindow(Title(titles::kQuit));
    }
    QVERIFY2(open, qPrintable(game.Missing("the box")));
    QTest::qWait(500);  // the computer's opening, if any, comes after the box
    const Board under = ReadBoard(bus);
    QCOMPARE(under.cells.size(), 9);
    const auto free = FreeCell(under);
    QVERIFY(free);

    const QString pressed = bus.DoAction(under.cells.at(*free), QStringLiteral("Press"));
    QVERIFY2(pressed.isEmpty(), qPrintable(pressed));
    QTest::qWait(1000);  // time for a move and a reply to show
    QCOMPARE(ReadBoard(bus).names, under.names);
    QVERIFY2(x.FindWindow(box == "quit" ? Title(titles::kQuit) : Title(titles::kNewGame)),
             "the box went away");

    if (box == "new game") {
        // OK: the new game starts with at most the computer's opening on the board.
        QVERIFY(x.Key(*open, QStringLiteral("Return")));
        QVERIFY(game.WaitUntilGone(Title(titles::kNewGame)));
        QTest::qWait(1000);
        const Board after = ReadBoard(bus);
        QVERIFY2(Marks(after) <= 1, qPrintable(after.names.join(QStringLiteral("; "))));
    } else {
        // No: the game goes on as it was.
        QVERIFY(x.Key(*open, QStringLiteral("Escape")));
        QVERIFY(game.WaitUntilGone(Title(titles::kQuit)));
        QTest::qWait(500);
        QCOMPARE(ReadBoard(bus).names, under.names);
    }
    const QString quit = game.QuitWithYes(*window, Title(titles::kQuit));
    QVERIFY2(quit.isEmpty(), qPrintable(quit));
}

QTEST_GUILESS_MAIN(AtSpiPressTest)
#include "tst_atspipress.moc"
