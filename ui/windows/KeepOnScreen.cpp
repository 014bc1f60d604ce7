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
        if (m_window == nullptr) {
            return;
        }
        WindowOnScreen seen{.visible = m_window->isVisible(),
                            .frame = m_window->frameGeometry(),
                            .room = std::nullopt,
                            .ownerFrame = std::nullopt};
        if (const QScreen* screen = m_window->screen(); screen != nullptr) {
            seen.room = screen->availableGeometry();
        }
        if (const QWidget* owner = m_window->parentWidget(); owner != nullptr) {
            seen.ownerFrame = owner->window()->frameGeometry();
        }
        const Refit refit = RefitAfterScreenChange(seen);
        switch (refit.move) {
            case Refit::Move::Stay:
                return;
            case Refit::Move::Centre:
                modTernio::CenterForm(*m_window);
                return;
            case Refit::Move::OverOwner:
                // A window moves by its frame's top left corner, as CenterForm moves it.
                m_window->move(refit.to);
                return;
        }
    }

    QPointer<QWidget> m_window;
    bool m_checkPending = false;
};

}  // namespace

void KeepOnScreen(QWidget& window) {
    new ScreenWatch(window);
}

}  // namespace ternio
