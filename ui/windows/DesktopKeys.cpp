// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/DesktopKeys.h"

#include <utility>

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "ui/windows/BoxOpenOver.h"
#include "ui/windows/HowToPlayBox.h"
#include "ui/windows/KeyPositions.h"

namespace ternio {

namespace {

// Ctrl+Q by the Q key's place, for layouts without a Latin Q: the shortcut never sees it, and
// the key comes to the window as any key the focused control does not take.
class QuitKeyByPlace final : public QObject {
  public:
    QuitKeyByPlace(QWidget& window, std::function<void()> quit)
        : QObject(&window), m_quit(std::move(quit)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsQuitKeyByPlace(ReadKeyPress(*key), key->modifiers())) {
            return false;
        }
        m_quit();
        return true;
    }

  private:
    std::function<void()> m_quit;
};

}  // namespace

void InstallDesktopKeys(QWidget& window, MessageBoxPresenter& boxes,
                        const std::function<void()>& quit) {
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), &window), &QShortcut::activated,
                     &window, [&window, &boxes] {
                         // One box at a time: a key that reaches the window under a box opens
                         // no second one.
                         if (!IsBoxOpenOver(window)) {
                             ShowHowToPlay(window, boxes);
                         }
                     });
    if (quit) {
        QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window),
                         &QShortcut::activated, &window, quit);
        // The window owns it.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        new QuitKeyByPlace(window, quit);
    }
}

}  // namespace ternio
