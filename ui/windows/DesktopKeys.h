// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The keys every desktop program has: F1 for help and, in the game window, Ctrl+Q to quit.
#pragma once

#include <functional>

class QWidget;

namespace ternio {

class MessageBoxPresenter;

/// F1 in the window opens the How to Play box through the window's presenter, which must outlive
/// the window; when quit is given, Ctrl+Q calls it, the same
/// handler as the Quit button, and so does Ctrl with the Q key's place in a layout that has no
/// Latin Q (see IsQuitKeyByPlace).
void InstallDesktopKeys(QWidget& window, MessageBoxPresenter& boxes,
                        const std::function<void()>& quit = {});

}  // namespace ternio
