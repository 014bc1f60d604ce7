// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Linked into the real program for the start-up tests: once its first window has been painted,
// prints "painted at scale <device pixel ratio>" and ends the program with status 0.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class PaintedScaleProbe final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()) {
            m_seen = true;
            const double scale = static_cast<QWidget*>(watched)->window()->devicePixelRatioF();
            QTimer::singleShot(0, [scale] {
                std::printf("painted at scale %g\n", scale);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

  private:
    bool m_seen = false;
};

void InstallPaintedScaleProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new PaintedScaleProbe(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPaintedScaleProbe)
