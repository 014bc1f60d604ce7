// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/modTernio.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ternio::modTernio {

namespace {

// On X11 the frame's size is known only once the window manager has framed the window, which
// happens after it is first shown. Until then the window's outer size is its client size.
class RecentreWhenFramed final : public QObject {
  public:
    explicit RecentreWhenFramed(QWidget& window) : QObject(&window), m_window(&window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && IsGeometryEvent(event->type()) &&
            m_window->frameGeometry().size() != m_window->size()) {
            m_window->removeEventFilter(this);
            deleteLater();
            CenterForm(*m_window);
        }
        return false;
    }

  private:
    static bool IsGeometryEvent(QEvent::Type type) {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
               type == QEvent::WindowActivate;
    }

    QPointer<QWidget> m_window;
};

bool HasFrame(const QWidget& window) {
    return !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

}  // namespace

void CenterForm(QWidget& frm) {
    const QScreen* screen =
        frm.screen() != nullptr ? frm.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize outer = frm.frameGeometry().size();
    double top = area.y() + (area.height() - outer.height()) / 2.0;
    double left = area.x() + (area.width() - outer.width()) / 2.0;
    // A window larger than the room the desktop leaves it would be centred off the screen,
    // title bar and close box included; its frame's top left corner stays on that room.
    const QRect room = screen->availableGeometry();
    if (outer.width() > room.width()) {
        left = std::max(left, static_cast<double>(room.x()));
    }
    if (outer.height() > room.height()) {
        top = std::max(top, static_cast<double>(room.y()));
    }
    // A window's position is that of its frame's top left corner.
    frm.move(qRound(left), qRound(top));
    if (!frm.isVisible() && HasFrame(frm) && outer == frm.size()) {
        new RecentreWhenFramed(frm);
    }
}

}  // namespace ternio::modTernio
