// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Starts Ternio: the welcome window first, then the event loop until the last window closes.
#include <QApplication>

#include "ui/TernioStyle.h"
#include "ui/frmTernioWelcome.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ternio"));
    QApplication::setDesktopFileName(QStringLiteral(TERNIO_APP_ID));
    QApplication::setStyle(new ternio::TernioStyle);

    auto* welcome = new ternio::frmTernioWelcome;
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    welcome->Form_Load();
    welcome->show();
    return QApplication::exec();
}
