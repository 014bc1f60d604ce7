// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A command button that Enter presses as well as Space, as buttons do on every desktop.
#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace ternio {

/// Qt's own button takes Enter only as a dialog's default button; these windows are no dialogs.
/// A default button leaves Enter to its window, which presses it wherever the focus is.
class CommandButton final : public QPushButton {
    Q_OBJECT

  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && plain && isEnabled() && !isDefault()) {
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace ternio
