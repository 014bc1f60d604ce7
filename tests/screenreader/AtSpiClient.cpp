// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "tests/screenreader/AtSpiClient.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QUuid>

namespace ternio::testing {

// Speaks the accessibility protocol over D-Bus in blocking calls. The constructor goes through the
// session bus to switch accessibility on and to learn the address of the second bus, and sets
// m_bus only when every step has worked; the queries check it first and come back empty without
// it. Application starts from the registry's root, Descendants walks down by way of Children and
// Name, and DoAction turns an action's name into its index. The two stream operators fix the wire
// form of a reference, a structure of string and object path, and the constructor registers them
// before a reply is read.
QDBusArgument& operator<<(QDBusArgument& argument, const AccessibleRef& object) {
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

// Must read the fields in the order in which the other operator writes them, service and then
// path, or replies no longer fit the type.
const QDBusArgument& operator>>(const QDBusArgument& argument, AccessibleRef& object) {
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

}  // namespace ternio::testing

// The macro has to stand at global scope with the full type name, and before the constructor
// registers the type; hence the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(ternio::testing::AccessibleRef)

namespace ternio::testing {

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

}  // namespace

AtSpiClient::AtSpiClient(const QString& sessionBusAddress) {
    // The list needs its own registration: GetChildren answers with an array of references, and
    // QtDBus can only unpack container types it has been told of.
    qDBusRegisterMetaType<AccessibleRef>();
    qDBusRegisterMetaType<QList<AccessibleRef>>();
    // QtDBus keeps connections by name for the whole process and hands back an existing one for a
    // name in use, so fresh names keep two clients apart.
    const QString unique = QUuid::createUuid().toString(QUuid::Id128);
    m_sessionName = QStringLiteral("session-") + unique;
    m_busName = QStringLiteral("accessibility-") + unique;
    QDBusConnection session = QDBusConnection::connectToBus(sessionBusAddress, m_sessionName);
    if (!session.isConnected()) {
        m_problem = QStringLiteral("no session bus at %1").arg(sessionBusAddress);
        return;
    }
    QDBusInterface status(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                          QStringLiteral("org.freedesktop.DBus.Properties"), session);
    // Set expects a variant as its third argument; without the QDBusVariant wrapper a bare boolean
    // would be sent and the signature would not match.
    const QDBusMessage enabled =
        status.call(QStringLiteral("Set"), QStringLiteral("org.a11y.Status"),
                    QStringLiteral("IsEnabled"), QVariant::fromValue(QDBusVariant(true)));
    if (enabled.type() == QDBusMessage::ErrorMessage) {
        m_problem = QStringLiteral("cannot turn accessibility on: %1").arg(enabled.errorMessage());
        return;
    }
    // The session bus tells where the accessibility bus is (and starts it if need be).
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), session);
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        m_problem = QStringLiteral("no accessibility bus: %1").arg(address.error().message());
        return;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), m_busName);
    if (!bus.isConnected()) {
        m_problem =
            QStringLiteral("cannot connect to the accessibility bus at %1").arg(address.value());
        return;
    }
    // Reached only when all steps have succeeded, so an empty m_bus always goes with a text in
    // m_problem.
    m_bus = bus;
}

AtSpiClient::~AtSpiClient() {
    // A connection closes only once its last reference is gone, so the copy held here is dropped
    // before the name is released.
    m_bus.reset();
    QDBusConnection::disconnectFromBus(m_busName);
    QDBusConnection::disconnectFromBus(m_sessionName);
}

QList<AccessibleRef> AtSpiClient::Children(const AccessibleRef& object) const {
    if (!m_bus) {
        return {};
    }
    QDBusInterface accessible(object.service, object.path.path(), kAccessible, *m_bus);
    const QDBusReply<QList<AccessibleRef>> children =
        accessible.call(QStringLiteral("GetChildren"));
    // A failed call looks the same as having no children, so an object that vanishes during a walk
    // simply counts as a leaf.
    return children.isValid() ? children.value() : QList<AccessibleRef>();
}

QString AtSpiClient::Name(const AccessibleRef& object) const {
    if (!m_bus) {
        return {};
    }
    QDBusInterface properties(object.service, object.path.path(),
                              QStringLiteral("org.freedesktop.DBus.Properties"), *m_bus);
    const QDBusReply<QDBusVariant> name =
        properties.call(QStringLiteral("Get"), kAccessible, QStringLiteral("Name"));
    // The reply holds a D-Bus variant, which holds the string, hence the two steps of unwrapping.
    return name.isValid() ? name.value().variant().toString() : QString();
}

std::optional<AccessibleRef> AtSpiClient::Application(const QString& name) const {
    const AccessibleRef registry{
        QStringLiteral("org.a11y.atspi.Registry"),
        QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    // The comparison is exact and the first match wins. A program that has not registered yet
    // gives nullopt, so a caller may ask again.
    for (const AccessibleRef& application : Children(registry)) {
        if (Name(application) == name) {
            return application;
        }
    }
    return std::nullopt;
}

QList<std::pair<AccessibleRef, QString>> AtSpiClient::Descendants(const AccessibleRef& top) const {
    QList<std::pair<AccessibleRef, QString>> found;
    QList<AccessibleRef> waiting = Children(top);
    // A bound on the walk: an object that named an ancestor as its child would never end it.
    while (!waiting.isEmpty() && found.size() < 2000) {
        const AccessibleRef object = waiting.takeFirst();
        found.append({object, Name(object)});
        // Putting the children in front makes the walk depth first. With A and B waiting and A1
        // below A, the list goes from A, B to A1, B, and the result reads A, A1, B. The top object
        // itself is not in it.
        waiting = Children(object) + waiting;
    }
    return found;
}

QString AtSpiClient::DoAction(const AccessibleRef& object, const QString& action) const {
    if (!m_bus) {
        return m_problem;
    }
    QDBusInterface actions(object.service, object.path.path(),
                           QStringLiteral("org.a11y.atspi.Action"), *m_bus);
    QStringList offered;
    // Actions are addressed by index, so names are asked for from 0 upwards until one matches, a
    // reply fails or a name is empty; at most 8 are tried.
    for (int index = 0; index < 8; ++index) {
        const QDBusReply<QString> name = actions.call(QStringLiteral("GetName"), index);
        if (!name.isValid() || name.value().isEmpty()) {
            break;
        }
        offered << name.value();
        if (name.value().compare(action, Qt::CaseInsensitive) == 0) {
            const QDBusReply<bool> done = actions.call(QStringLiteral("DoAction"), index);
            if (!done.isValid()) {
                return QStringLiteral("DoAction failed: %1").arg(done.error().message());
            }
            return QString();
        }
    }
    // Lists the names met on the way, so that the message shows what the object did offer.
    return QStringLiteral("no action %1 among: %2").arg(action, offered.join(QStringLiteral(", ")));
}

}  // namespace ternio::testing
