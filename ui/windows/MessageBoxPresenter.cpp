// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "translations/Languages.h"
#include "ui/desktop/Fonts.h"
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

// The box sets its text in from the left by a fixed space where it has no icon, as a column of
// its own: the text would stand further from the left edge than from the right.
void EvenMargins(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || text == nullptr) {
        return;
    }
    const int textIndex = grid->indexOf(text);
    int textRow = 0;
    int textColumn = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(textIndex, &textRow, &textColumn, &rowSpan, &columnSpan);
    for (int index = 0; index < grid->count(); ++index) {
        int row = 0;
        int column = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (QSpacerItem* indent = grid->itemAt(index)->spacerItem();
            indent != nullptr && row == textRow && column < textColumn) {
            indent->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
    }
    // The text's column takes whatever width the box has beyond what its parts ask for.
    grid->setColumnStretch(textColumn, 1);
    text->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->invalidate();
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
    box.setFont(BoxFont(box.font(), LanguageOf(parent != nullptr ? parent->locale() : QLocale())));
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

HelpBoxAnswer QtMessageBoxPresenter::ShowHelp(QWidget& parent, const HelpBoxRequest& request) {
    QMessageBox box(QMessageBox::NoIcon, request.title, request.shownText, QMessageBox::Ok,
                    &parent);
    box.setFont(BoxFont(box.font(), LanguageOf(parent.locale())));
    box.setTextFormat(Qt::RichText);
    box.setWindowModality(Qt::ApplicationModal);
    EvenMargins(box);
    // Read as a whole: the box is named by its title and described by its text, which a screen
    // reader hears without the marks that order it on the screen.
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(request.spokenText);
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        text->setAccessibleName(request.spokenText);
    }
    KeepOnScreen(box);
    QAbstractButton* about = box.addButton(request.aboutButton, QMessageBox::ActionRole);
    // Enter and Escape still close the box, as when OK was its only button.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == about ? HelpBoxAnswer::About : HelpBoxAnswer::Ok;
}

}  // namespace ternio
