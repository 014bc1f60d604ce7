// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/BoxOpenOver.h"

#include <QApplication>
#include <QWidget>

namespace ternio {

bool IsBoxOpenOver(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != window.window();
}

}  // namespace ternio
