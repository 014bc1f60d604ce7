#include "ui/MessageBoxPresenter.h"

#include <QMessageBox>

namespace ternio {

MessageBoxAnswer QtMessageBoxPresenter::Show(QWidget* parent, const MessageBoxRequest& request) {
    const bool yesNo = request.buttons == MessageBoxButtons::YesNo;
    QMessageBox box(
        request.icon == MessageBoxIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
        QString::fromStdString(request.title), QString::fromStdString(request.text),
        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const int pressed = box.exec();
    if (!yesNo) {
        return MessageBoxAnswer::Ok;
    }
    // Escape or the close box on a Yes/No box count as No: nothing is lost by staying.
    return pressed == QMessageBox::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}

}  // namespace ternio
