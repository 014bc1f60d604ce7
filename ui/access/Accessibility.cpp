// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/access/Accessibility.h"

#include <QAccessibleWidget>

#include "ui/access/Announcer.h"
#include "ui/access/HiddenWindowEvents.h"
#include "ui/controls/CellLabel.h"

namespace ternio {

namespace {

// A cell is a button to assistive technology: its name says where it is and what it holds,
// and its press action plays there, as a click does.
class CellAccessible final : public QAccessibleWidget {
  public:
    explicit CellAccessible(CellLabel* cell) : QAccessibleWidget(cell, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            static_cast<CellLabel*>(widget())->Activate();
        }
    }
};

QAccessibleInterface* CellAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CellLabel::staticMetaObject.className())) {
        return new CellAccessible(static_cast<CellLabel*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CellAccessibleFactory);
        Announcer::InstallAccessibility();
        HoldBackEventsOfHiddenWindows();
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ternio
