// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/KeepOnScreen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ui/windows/ScreenFit.h"
#include "ui/windows/modTernio.h"

namespace ternio {

namespace {

class ScreenWatch final : public QObject {
  public:
    explicit ScreenWatch(QWidget& window) : QObject(&window), m_window(&window) {
        for (QScreen* screen : QGuiApplication::screens()) {
            Watch(screen);
        }
        auto* application = qGuiApp;
        connect(application, &QGuiApplication::screenAdded, this, &ScreenWatch::Watch);
        connect(application, &QGuiApplication::screenRemoved, this, &ScreenWatch::CheckSoon);
        connect(application, &QGuiApplication::primaryScreenChanged, this, &ScreenWatch::CheckSoon);
    }

  private:
    void Watch(QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &ScreenWatch::CheckSoon);
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::CheckSoon);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenWatch::CheckSoon);
    }

    // Once the change has been handled everywhere: a window whose screen went away is moved to
    // another by the toolkit first, and the window manager may move it too.
    void CheckSoon() {
        if (!m_checkPending) {
            m_checkPending = true;
            QTimer::singleShot(0, this, &ScreenWatch::Check);
        }
    }

    void Check() {
        m_checkPending = false;
        if (m_window == nullptr || !m_window->isVisible() || m_window->screen() == nullptr) {
            return;
        }
        const QRect room = m_window->screen()->availableGeometry();
        const QRect frame = m_window->frameGeometry();
        if (FitsInRoom(frame, room)) {
            return;
        }
        const QWidget* owner = m_window->parentWidget();
        if (owner == nullptr) {
            modTernio::CenterForm(*m_window);
            return;
        }
        // A window moves by its frame's top left corner, as CenterForm moves it.
        m_window->move(PlaceOverOwner(owner->window()->frameGeometry(), frame.size(), room));
    }

    QPointer<QWidget> m_window;
    bool m_checkPending = false;
};

}  // namespace

void KeepOnScreen(QWidget& window) {
    new ScreenWatch(window);
}

}  // namespace ternio
