// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/access/Announcer.h"

#include <QAccessibleWidget>

namespace ternio {

namespace {

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::Announce(const QString& message) {
    hide();  // so that it appears anew even when the last message is still up
    setAccessibleName(message);
    show();
}

void Announcer::Withdraw() {
    hide();
}

void Announcer::InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ternio
