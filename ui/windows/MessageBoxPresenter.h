// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Shows the windows' modal message boxes; tests put a scripted presenter in its place.
#pragma once

#include <QString>

#include "game/MessageBoxRequest.h"

class QWidget;

namespace ternio {

/// The How to Play box: its text as the screen shows it and as a screen reader reads it whole,
/// and the title of the second button, which leads on to the About box.
struct HelpBoxRequest {
    QString title;
    QString shownText;  ///< rich text
    QString spokenText;
    QString aboutButton;
};

enum class HelpBoxAnswer { Ok, About };

class MessageBoxPresenter {
  public:
    virtual ~MessageBoxPresenter() = default;

    /// Shows a modal box over parent (or centred on the screen when parent is null) and returns
    /// the button pressed.
    virtual MessageBoxAnswer Show(QWidget* parent, const MessageBoxRequest& request) = 0;

    /// Shows the How to Play box over parent, modal, and returns the button pressed; Enter and
    /// Escape press OK.
    virtual HelpBoxAnswer ShowHelp(QWidget& parent, const HelpBoxRequest& request) = 0;

  protected:
    MessageBoxPresenter() = default;
    MessageBoxPresenter(const MessageBoxPresenter&) = default;
    MessageBoxPresenter& operator=(const MessageBoxPresenter&) = default;
};

/// The real boxes, as QMessageBox dialogs.
class QtMessageBoxPresenter final : public MessageBoxPresenter {
  public:
    MessageBoxAnswer Show(QWidget* parent, const MessageBoxRequest& request) override;
    HelpBoxAnswer ShowHelp(QWidget& parent, const HelpBoxRequest& request) override;
};

}  // namespace ternio
