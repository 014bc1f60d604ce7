// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/DesktopKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "ui/windows/BoxOpenOver.h"
#include "ui/windows/HowToPlayBox.h"

namespace ternio {

void InstallDesktopKeys(QWidget& window, const std::function<void()>& quit) {
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), &window), &QShortcut::activated,
                     &window, [&window] {
                         // One box at a time: a key that reaches the window under a box opens
                         // no second one.
                         if (!IsBoxOpenOver(window)) {
                             ShowHowToPlay(window);
                         }
                     });
    if (quit) {
        QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window),
                         &QShortcut::activated, &window, quit);
    }
}

}  // namespace ternio
