// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A client of the accessibility bus, as a screen reader is one: it finds a program's
// accessible objects by name, reads their names and performs their actions.
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QString>
#include <optional>

namespace ternio::testing {

/// One accessible object on the bus: the program's bus name and the object's path.
struct AccessibleRef {
    QString service;
    QDBusObjectPath path;
};

class AtSpiClient {
  public:
    /// Connects to the accessibility bus of the session bus at the address, and tells the
    /// session that an assistive technology runs, as a screen reader does when it starts:
    /// programs started afterwards put their objects on the bus.
    explicit AtSpiClient(const QString& sessionBusAddress);
    ~AtSpiClient();
    AtSpiClient(const AtSpiClient&) = delete;
    AtSpiClient& operator=(const AtSpiClient&) = delete;

    /// Empty once connected, otherwise what went wrong.
    [[nodiscard]] QString Problem() const { return m_problem; }

    /// The application registered under this name, once it is.
    [[nodiscard]] std::optional<AccessibleRef> Application(const QString& name) const;
    /// Every object below the object, depth first, with its name.
    [[nodiscard]] QList<std::pair<AccessibleRef, QString>> Descendants(
        const AccessibleRef& top) const;
    [[nodiscard]] QString Name(const AccessibleRef& object) const;
    /// Performs the object's action of that name ("Press"); empty on success, otherwise why
    /// not.
    QString DoAction(const AccessibleRef& object, const QString& action) const;

  private:
    [[nodiscard]] QList<AccessibleRef> Children(const AccessibleRef& object) const;

    QString m_sessionName;
    QString m_busName;
    std::optional<QDBusConnection> m_bus;
    QString m_problem;
};

}  // namespace ternio::testing
