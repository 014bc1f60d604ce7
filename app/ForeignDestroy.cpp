// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "app/ForeignDestroy.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "translations/Translations.h"

namespace ternio {

namespace {

class ForeignDestroyWatch final : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType != QByteArrayLiteral("xcb_generic_event_t")) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event another client sent.
        if ((event->response_type & 0x7fU) != XCB_DESTROY_NOTIFY) {
            return false;
        }
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // A window the toolkit destroys itself has lost its native window first; one that
        // still has it was destroyed by someone else.
        for (QWindow* window : QGuiApplication::allWindows()) {
            if (window->handle() != nullptr && window->winId() == destroyed->window) {
                SayAndEnd(*window);
            }
        }
        return false;
    }

  private:
    [[noreturn]] static void SayAndEnd(const QWindow& window) {
        //: Printed on the terminal when another program has destroyed one of the game's
        //: windows, and the game ends: %1 the window's title, such as "Ternio".
        const QString message =
            TranslateEarly("Startup", QT_TRANSLATE_NOOP("Startup",
                                                        "ternio: another program destroyed the "
                                                        "window \"%1\"; the game ends"))
                .arg(window.title());
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fflush(nullptr);
        // The toolkit's teardown would destroy the window a second time and print the X
        // server's refusal; nothing is kept from one run to the next.
        std::_Exit(1);
    }
};

}  // namespace

void EndWhenAWindowIsDestroyedElsewhere() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb"))) {
        return;
    }
    static ForeignDestroyWatch watch;
    QCoreApplication::instance()->installNativeEventFilter(&watch);
}

}  // namespace ternio
