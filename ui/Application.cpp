// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/Application.h"

#include <QApplication>

#include "ui/TernioIcon.h"
#include "ui/TernioStyle.h"

namespace ternio {

void SetUpApplication(const QString& desktopFileName) {
    QApplication::setApplicationName(QStringLiteral("Ternio"));
    QApplication::setDesktopFileName(desktopFileName);
    QApplication::setStyle(new TernioStyle);
    // Title bars, task bars and window switchers show it for every window, the message boxes
    // and the welcome window included.
    QApplication::setWindowIcon(TernioIcon());
}

}  // namespace ternio
