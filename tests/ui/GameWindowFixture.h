// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A real game window on scripted (or real) message boxes and a chosen first-mover draw, with the
// few look-ups the widget tests make of it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <initializer_list>
#include <memory>
#include <string>

#include "game/Marks.h"
#include "testdoubles/FixedDraw.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "translations/Languages.h"
#include "ui/windows/frmTernio.h"

namespace ternio::testing {

/// Scripted boxes answer at once from the test's list; real ones are the program's modal boxes,
/// which the test must close itself.
enum class Boxes { Scripted, Real };

struct GameWindow {
    explicit GameWindow(float firstDraw = testdoubles::kPersonOpens,
                        const std::string& mark = kMarkX, Boxes kind = Boxes::Scripted,
                        const Language& language = English()) {
        auto fixedDraw = std::make_unique<testdoubles::FixedDraw>(firstDraw);
        draw = fixedDraw.get();
        form = std::make_unique<frmTernio>(
            PersonPlays(mark), std::move(fixedDraw),
            kind == Boxes::Scripted ? std::make_unique<ScriptedBoxes>(boxes) : nullptr, language);
    }

    /// Loads the window, which starts the first game, and shows it.
    void LoadAndShow() const {
        form->Form_Load();
        form->show();
        form->activateWindow();
    }

    QLabel* Cell(int index) const {
        return form->findChild<QLabel*>(QStringLiteral("lblBox(%1)").arg(index));
    }
    QLabel* Named(const QString& name) const { return form->findChild<QLabel*>(name); }
    QPushButton* Button(const QString& name) const { return form->findChild<QPushButton*>(name); }
    QTimer* Timer() const { return form->findChild<QTimer*>(QStringLiteral("tmrFlash")); }
    /// What a screen reader was last told: the message of the window's notification.
    QString LastAnnouncement() const {
        return form->findChild<QWidget*>(QStringLiteral("announcer"))->accessibleName();
    }

    /// The board as nine characters: the marks, and '.' for a free cell.
    QString Board() const {
        QString board;
        for (int cell = 0; cell < 9; ++cell) {
            const QString text = Cell(cell)->text();
            board += text.isEmpty() ? QStringLiteral(".") : text;
        }
        return board;
    }
    /// The four score labels: played, won, lost, tied.
    QString Scores() const {
        return Named("lblGamesPlayed")->text() + ' ' + Named("lblGamesWon")->text() + ' ' +
               Named("lblGamesLost")->text() + ' ' + Named("lblGamesTied")->text();
    }
    void Click(std::initializer_list<int> cells) const {
        for (const int cell : cells) {
            QTest::mouseClick(Cell(cell), Qt::LeftButton);
        }
    }

    ScriptedBoxes::Log boxes;
    testdoubles::FixedDraw* draw = nullptr;
    std::unique_ptr<frmTernio> form;
};

}  // namespace ternio::testing
