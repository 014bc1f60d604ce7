// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What a Wayland client asked of the compositor for its windows, read from its protocol log
// (WAYLAND_DEBUG=client): each top-level window by its title, the window it belongs to, and the
// size limits it asked for last.
#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ternio::testing {

struct Toplevel {
    QString title;
    QString parentTitle;  ///< the window it is a dialog of; empty for none
    QSize minimum;
    QSize maximum;
};

/// The program's top-level windows in the order they were titled; a window titled twice (a box
/// shown again) comes twice.
inline QList<Toplevel> ToplevelsIn(const QString& log) {
    static const QRegularExpression kRequest(QStringLiteral(
        R"(-> xdg_(?:toplevel@(\d+)\.(set_title|set_parent|set_min_size|set_max_size)\((.*)\)|)"
        R"(surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\)))"));
    static const QRegularExpression kSize(QStringLiteral(R"((\d+), (\d+))"));
    static const QRegularExpression kParent(QStringLiteral(R"(xdg_toplevel@(\d+))"));
    QHash<QString, Toplevel> live;  // by object id, reused once destroyed
    QHash<QString, int> listed;     // object id -> index in the result
    QList<Toplevel> toplevels;
    for (const QString& line : log.split('\n')) {
        const auto match = kRequest.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        if (!match.captured(4).isEmpty()) {
            live.insert(match.captured(4), Toplevel{});
            listed.remove(match.captured(4));
            continue;
        }
        const QString id = match.captured(1);
        Toplevel& window = live[id];
        const QString request = match.captured(2);
        const QString arguments = match.captured(3);
        if (request == QLatin1String("set_title")) {
            window.title = arguments.mid(1, arguments.size() - 2);
        } else if (request == QLatin1String("set_parent")) {
            const auto parent = kParent.match(arguments);
            window.parentTitle =
                parent.hasMatch() ? live.value(parent.captured(1)).title : QString();
        } else {
            const auto size = kSize.match(arguments);
            (request == QLatin1String("set_min_size") ? window.minimum : window.maximum) =
                QSize(size.captured(1).toInt(), size.captured(2).toInt());
        }
        if (!window.title.isEmpty()) {
            if (!listed.contains(id)) {
                listed.insert(id, static_cast<int>(toplevels.size()));
                toplevels.append(window);
            } else {
                toplevels[listed.value(id)] = window;
            }
        }
    }
    return toplevels;
}

}  // namespace ternio::testing
