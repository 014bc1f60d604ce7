// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Shows the game's modal message boxes; tests put a scripted presenter in its place.
#pragma once

#include "game/MessageBoxRequest.h"

class QWidget;

namespace ternio {

class MessageBoxPresenter {
  public:
    virtual ~MessageBoxPresenter() = default;

    /// Shows a modal box over parent (or centred on the screen when parent is null) and returns
    /// the button pressed.
    virtual MessageBoxAnswer Show(QWidget* parent, const MessageBoxRequest& request) = 0;

  protected:
    MessageBoxPresenter() = default;
    MessageBoxPresenter(const MessageBoxPresenter&) = default;
    MessageBoxPresenter& operator=(const MessageBoxPresenter&) = default;
};

/// The real boxes, as QMessageBox dialogs.
class QtMessageBoxPresenter final : public MessageBoxPresenter {
  public:
    MessageBoxAnswer Show(QWidget* parent, const MessageBoxRequest& request) override;
};

}  // namespace ternio
