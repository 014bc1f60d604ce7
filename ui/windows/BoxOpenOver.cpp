// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/BoxOpenOver.h"

#include <QApplication>
#include <QWidget>

namespace ternio {

namespace {

// Boxes are shown on the one thread of the user interface, one inside another at the most.
int g_showingBoxes = 0;

}  // namespace

ShowingBox::ShowingBox() {
    ++g_showingBoxes;
}

ShowingBox::~ShowingBox() {
    --g_showingBoxes;
}

bool IsBoxOpenOver(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return g_showingBoxes > 0 || (modal != nullptr && modal != window.window());
}

}  // namespace ternio
