// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Benchmark and test builds only: linked into a program, reports when its first window has been
// painted and ends the process at once. Prints "painted <CLOCK_MONOTONIC nanoseconds> at scale
// <device pixel ratio>" on standard output. Started with --stay, the program runs on as usual (for
// the idle measurement).
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstPaintProbe final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()) {
            m_seen = true;
            const double scale = static_cast<QWidget*>(watched)->window()->devicePixelRatioF();
            // Reported once the paint has been handed to the window system.
            QTimer::singleShot(0, [scale] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("painted %lld at scale %g\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, scale);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

  private:
    bool m_seen = false;
};

// Runs as the application object is created, so the program's own code is left as it ships.
void InstallFirstPaintProbe() {
    if (QCoreApplication::arguments().contains(QStringLiteral("--stay"))) {
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintProbe(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintProbe)
