// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/access/HiddenWindowEvents.h"

#include <QAccessible>
#include <QWidget>

namespace ternio {

namespace {

QAccessible::UpdateHandler g_passOn = nullptr;

bool IsInHiddenWindow(QObject* object) {
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && !widget->window()->isVisible();
}

void PassOnUnlessHidden(QAccessibleEvent* event) {
    if (IsInHiddenWindow(event->object())) {
        return;
    }
    if (g_passOn != nullptr) {
        g_passOn(event);
        return;
    }
    // With no handler of its own, Qt hands the event to the platform's screen reader bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(PassOnUnlessHidden);
}

}  // namespace

void HoldBackEventsOfHiddenWindows() {
    static const bool installed = [] {
        g_passOn = QAccessible::installUpdateHandler(PassOnUnlessHidden);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ternio
