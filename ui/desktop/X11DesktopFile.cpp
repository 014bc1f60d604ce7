// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/X11DesktopFile.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace ternio {

namespace {

xcb_atom_t Atom(const xcb_intern_atom_cookie_t& cookie, xcb_connection_t* connection) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb allocates its replies
    return atom;
}

class DesktopFileNamer final : public QObject {
  public:
    DesktopFileNamer(QObject* application, const QString& name, xcb_connection_t* connection)
        : QObject(application), m_name(name.toUtf8()), m_connection(connection) {
        // Asked once, and answered when the first window needs them.
        const std::array<const char*, 3> names{"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID",
                                               "UTF8_STRING"};
        for (std::size_t index = 0; index < names.size(); ++index) {
            m_cookies.at(index) = xcb_intern_atom(
                connection, 0, static_cast<std::uint16_t>(std::strlen(names.at(index))),
                names.at(index));
        }
        application->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A widget's show event comes before its window is mapped.
        if (event->type() != QEvent::Show || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || widget->property(kNamed).toBool()) {
            return false;
        }
        widget->setProperty(kNamed, true);
        if (!m_resolved) {
            for (std::size_t index = 0; index < m_atoms.size(); ++index) {
                m_atoms.at(index) = Atom(m_cookies.at(index), m_connection);
            }
            m_resolved = true;
        }
        const auto window = static_cast<xcb_window_t>(widget->winId());
        for (const xcb_atom_t property : {m_atoms[0], m_atoms[1]}) {
            if (property != xcb_atom_t{XCB_ATOM_NONE} && m_atoms[2] != xcb_atom_t{XCB_ATOM_NONE}) {
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, property,
                                    m_atoms[2], 8, static_cast<std::uint32_t>(m_name.size()),
                                    m_name.constData());
            }
        }
        return false;
    }

  private:
    static constexpr const char* kNamed = "ternioDesktopFileNamed";
    QByteArray m_name;
    xcb_connection_t* m_connection;
    std::array<xcb_intern_atom_cookie_t, 3> m_cookies{};
    std::array<xcb_atom_t, 3> m_atoms{};
    bool m_resolved = false;
};

}  // namespace

void NameDesktopFileOnX11(const QString& desktopFileName) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || desktopFileName.isEmpty()) {
        return;
    }
    // The application owns the filter, its parent.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    new DesktopFileNamer(QCoreApplication::instance(), desktopFileName, x11->connection());
}

}  // namespace ternio
