// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game window: the board, the win lines, the result banner, the scoreboard and two buttons.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "game/GameControls.h"
#include "game/Marks.h"
#include "game/TernioGame.h"
#include "opponent/ComputerOpponent.h"
#include "translations/Languages.h"
#include "ui/windows/GameNarrator.h"
#include "ui/windows/MessageBoxPresenter.h"
#include "ui/windows/QuitQuestion.h"
#include "ui/windows/modTernio.h"

class QLabel;
class QPushButton;

namespace ternio {

class CellLabel;
class WinLineOverlay;

/// Its controls are the game state: the rules read and write them through GameControls. What
/// happens in the game goes to its narrator, which tells screen readers; whether it may close
/// is its quit question's to decide.
class frmTernio final : public QWidget, private GameControls {
    Q_OBJECT

  public:
    /// The game plays marks, by default those of the shared module, which the welcome window
    /// sets before it makes this window; the strings must outlive the window. The draw and the
    /// presenter default to the real ones: the clock-seeded draw and QMessageBox dialogs. The
    /// language is the one the texts are in: it gives the fonts and the digits.
    explicit frmTernio(MarkRefs marks = modTernio::Marks(),
                       std::unique_ptr<FirstMoverDraw> draw = nullptr,
                       std::unique_ptr<MessageBoxPresenter> boxes = nullptr,
                       const Language& language = English());
    ~frmTernio() override;

    /// Runs once after creation and before the window is first shown: centres the window and
    /// starts the first game, so the first announcement comes before the window appears.
    void Form_Load();

    /// Asks before the window closes; a non-zero Cancel keeps it open, exactly as it was. Every
    /// way of closing the window (Quit, its close box, the system) comes here, one question at
    /// a time, before the window closes.
    void Form_Unload(std::int16_t& Cancel);

    [[nodiscard]] const TernioGame& Game() const { return m_game; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// The digit keys play the cells, through the same path as a click.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void lblBox_Click(int Index);
    void cmdPlayAgain_Click();
    void cmdQuit_Click();
    void tmrFlash_Timer();

    void CreateControls();
    /// While a box is open, it alone takes input: the window's clicks, keys, access keys, close
    /// requests and accessibility actions are dropped.
    [[nodiscard]] bool BoxIsOpen() const;
    /// Every box the window opens: the game's and the quit question.
    MessageBoxAnswer ShowBox(const MessageBoxRequest& request);
    /// The cell's place on the screen, which its spoken name says.
    int PlaceOf(int cell) const;

    QLabel* Label(LabelId label) const;
    QPushButton* Button(ButtonId button) const;
    QTimer& Timer(TimerId timer);

    // GameControls
    std::string CellText(CellIndex cell) const override;
    void SetCellText(CellIndex cell, std::string_view text) override;
    void SetLabelText(LabelId label, std::string_view text) override;
    void SetLabelVisible(LabelId label, bool visible) override;
    bool IsLabelVisible(LabelId label) const override;
    void SetWinLineVisible(LineIndex line, bool visible) override;
    void SetButtonEnabled(ButtonId button, bool enabled) override;
    void SetTimerEnabled(TimerId timer, bool enabled) override;
    MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request) override;

    std::array<CellLabel*, kCellCount> lblBox{};
    WinLineOverlay* linWin = nullptr;
    /// The banner lblWins and the scoreboard's value labels, indexed by LabelId.
    std::array<QLabel*, kLabelCount> m_labels{};
    QPushButton* cmdPlayAgain = nullptr;
    QPushButton* cmdQuit = nullptr;
    QTimer tmrFlash{this};

    QuitQuestion m_quitQuestion;

    const Language& m_language;
    std::unique_ptr<FirstMoverDraw> m_draw;
    std::unique_ptr<MessageBoxPresenter> m_boxes;
    GameNarrator m_narrator;
    TernioGame m_game;
    ComputerOpponent m_opponent;
};

}  // namespace ternio
