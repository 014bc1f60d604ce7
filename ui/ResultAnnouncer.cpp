/*
 * Has a result spoken by making an otherwise hidden widget appear under its new name. The factory
 * gives that widget the alert role, so it must be installed before Qt first creates the widget's
 * accessible interface.
 */
#include "ui/ResultAnnouncer.h"

#include <QAccessibleWidget>

namespace ternio {

namespace {

QAccessibleInterface* AnnouncerAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultAnnouncer::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
    // Null leaves other classes to the remaining factories.
    return nullptr;
}

}  // namespace

ResultAnnouncer::ResultAnnouncer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("resultAnnouncer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ResultAnnouncer::Announce(const QString& result) {
    hide();  // so that it appears anew even when the last result was never withdrawn
    // Set while hidden, so the alert already carries the new text when it appears.
    setAccessibleName(result);
    show();
}

void ResultAnnouncer::Withdraw() {
    hide();
}

void ResultAnnouncer::InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace ternio
