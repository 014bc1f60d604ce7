// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/WaylandWindowStates.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ternio {

namespace {

// KWin and mutter never maximise a window whose least and most sizes are one, and offer no
// maximising for it. Other compositors (weston) maximise it all the same and end a client that
// then keeps its size; there the window lets the constraints go.
bool CompositorKeepsFixedSizes() {
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return desktops.contains(QLatin1String("KDE")) || desktops.contains(QLatin1String("GNOME"));
}

class NormalSizeKeeper final : public QObject {
  public:
    explicit NormalSizeKeeper(QWidget& window) : QObject(&window), m_window(&window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window) {
            return false;
        }
        if (event->type() == QEvent::Show && m_window->windowHandle() != nullptr &&
            !CompositorKeepsFixedSizes()) {
            QWindow* handle = m_window->windowHandle();
            handle->setMinimumSize(QSize(0, 0));
            handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        } else if (event->type() == QEvent::WindowStateChange &&
                   (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            // Once the maximised state has been taken, as the protocol asks.
            QTimer::singleShot(0, m_window, [window = m_window] {
                if (window) {
                    window->setWindowState(window->windowState() &
                                           ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                }
            });
        }
        return false;
    }

  private:
    QPointer<QWidget> m_window;
};

}  // namespace

void KeepNormalSizeOnWayland(QWidget& window) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        new NormalSizeKeeper(window);
    }
}

}  // namespace ternio
