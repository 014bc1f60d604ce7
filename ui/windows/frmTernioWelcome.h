// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The welcome window: the person chooses "X" or "O" and presses OK to open the game.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "translations/Languages.h"
#include "ui/windows/MessageBoxPresenter.h"
#include "ui/windows/WelcomeWindowLayout.h"

class QPushButton;
class QRadioButton;

namespace ternio {

class frmTernio;

class frmTernioWelcome final : public QWidget {
    Q_OBJECT

  public:
    /// The language is the one the texts are in; the game window gets it too. The presenter
    /// shows the window's help box; by default as a QMessageBox dialog.
    explicit frmTernioWelcome(const Language& language = English(), QWidget* parent = nullptr,
                              std::unique_ptr<MessageBoxPresenter> boxes = nullptr);

    /// Runs once before the window is first shown: centres it.
    void Form_Load();

    /// The game window once OK has opened it; null before.
    [[nodiscard]] static frmTernio* GameWindow();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void cmdOK_Click();
    void DescribeChoice();

    std::array<QRadioButton*, welcomelayout::kOptions.size()> optXorO{};
    QPushButton* cmdOK = nullptr;
    const Language& m_language;
    std::unique_ptr<MessageBoxPresenter> m_boxes;
};

}  // namespace ternio
