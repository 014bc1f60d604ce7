// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/Application.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "ui/desktop/TernioIcon.h"
#include "ui/desktop/TernioStyle.h"
#include "ui/desktop/X11DesktopFile.h"

namespace ternio {

namespace {

// Drawing the icon for the window system and handing it over cost the welcome window a tenth
// of its start: the icon follows the first window's first picture instead.
class IconAfterFirstPaint final : public QObject {
  public:
    explicit IconAfterFirstPaint(QObject* application) : QObject(application) {
        application->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            parent()->removeEventFilter(this);
            // Two turns of the event loop later: after what the paint itself queued, such as
            // handing the picture to the window system.
            QTimer::singleShot(0, [] {
                QTimer::singleShot(0, [] { QApplication::setWindowIcon(TernioIcon()); });
            });
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void SetUpApplication(const QString& desktopFileName) {
    QApplication::setApplicationName(QStringLiteral("Ternio"));
    QApplication::setDesktopFileName(desktopFileName);
    NameDesktopFileOnX11(desktopFileName);
    QApplication::setStyle(new TernioStyle);
    // The application owns both: its style, and the filter as the filter's parent. The
    // analyzer does not follow Qt's ownership.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    new IconAfterFirstPaint(QCoreApplication::instance());
}

}  // namespace ternio
