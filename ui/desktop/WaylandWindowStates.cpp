// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/WaylandWindowStates.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ternio {

namespace {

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
        if (event->type() == QEvent::WindowStateChange &&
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
