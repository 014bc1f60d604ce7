// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/MessageBoxPresenter.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/windows/KeepOnScreen.h"

namespace ternio {

namespace {

// Room the window manager takes from the title bar for its icon and buttons.
constexpr int kTitleBarAllowance = 150;

// A short message makes a narrow box, in whose title bar the window manager would cut the title.
void MakeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

MessageBoxAnswer QtMessageBoxPresenter::Show(QWidget* parent, const MessageBoxRequest& request) {
    const bool yesNo = request.buttons == MessageBoxButtons::YesNo;
    QMessageBox box(
        request.icon == MessageBoxIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
        // The game's texts are English; the box shows them in the person's language.
        QCoreApplication::translate("Game", request.title.c_str()),
        QCoreApplication::translate("Game", request.text.c_str()),
        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    MakeRoomForTitle(box);
    KeepOnScreen(box);
    const int pressed = box.exec();
    if (!yesNo) {
        return MessageBoxAnswer::Ok;
    }
    // Escape or the close box on a Yes/No box count as No: nothing is lost by staying.
    return pressed == QMessageBox::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}

}  // namespace ternio
