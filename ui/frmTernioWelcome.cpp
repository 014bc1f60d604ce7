#include "ui/frmTernioWelcome.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "game/Marks.h"
#include "ui/ControlFactory.h"
#include "ui/Fonts.h"
#include "ui/FrameBox.h"
#include "ui/OptionButton.h"
#include "ui/WelcomeWindowLayout.h"
#include "ui/frmTernio.h"
#include "ui/modTernio.h"

namespace ternio {

namespace {

// There is one game window per run, created by the first OK.
QPointer<frmTernio>& GameWindowInstance() {
    static QPointer<frmTernio> instance;
    return instance;
}

}  // namespace

frmTernioWelcome::frmTernioWelcome(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    using namespace welcomelayout;
    setObjectName(QStringLiteral("frmTernioWelcome"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setFixedSize(ToPixels(kClientSize));
    SetColour(*this, QPalette::Window, kBackground);
    setAutoFillBackground(true);

    CreateLabel(this, kWelcomeLabel);

    auto* frame = new FrameBox(QString::fromLatin1(kFrame.title), this);
    frame->setObjectName(QString::fromLatin1(kFrame.name));
    frame->setGeometry(ToPixels(kFrame.rect));
    frame->setFont(MakeFont(kFrame.font));
    SetColour(*frame, QPalette::Window, kFrame.background);
    SetColour(*frame, QPalette::WindowText, kFrame.textColour);
    frame->setAutoFillBackground(true);

    for (std::size_t index = 0; index < optXorO.size(); ++index) {
        const OptionLayout& entry = kOptions.at(index);
        auto* option = new OptionButton(QString::fromLatin1(entry.text), frame);
        option->setObjectName(QStringLiteral("optXorO(%1)").arg(index));
        option->setGeometry(ToPixels(entry.rect));
        option->setFont(MakeFont(kOptionFont));
        // A button fills its background from the Button role. Left unfilled, it shows the
        // frame's own yellow without the rectangle the style would draw around it.
        SetColour(*option, QPalette::Button, kOptionBackground);
        SetColour(*option, QPalette::WindowText, kOptionText);
        optXorO.at(index) = option;
    }
    optXorO[0]->setChecked(true);

    cmdOK = CreateButton(this, kOkButton);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmTernioWelcome::cmdOK_Click);

    // OK comes first and so has the focus at the start; then "O" before "X".
    setTabOrder(cmdOK, optXorO[1]);
    setTabOrder(optXorO[1], optXorO[0]);
}

void frmTernioWelcome::Form_Load() {
    modTernio::CenterForm(*this);
}

frmTernio* frmTernioWelcome::GameWindow() {
    return GameWindowInstance().data();
}

void frmTernioWelcome::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmTernioWelcome::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTernioWelcome::cmdOK_Click() {
    const Marks marks = MarksForPlayer(optXorO[0]->isChecked() ? kMarkX : kMarkO);
    modTernio::strPlayer = marks.player;
    modTernio::strComputer = marks.computer;

    QPointer<frmTernio>& game = GameWindowInstance();
    if (game.isNull()) {
        game = new frmTernio(marks);
        game->setAttribute(Qt::WA_DeleteOnClose);
        game->Form_Load();
    }
    game->show();
    close();
}

}  // namespace ternio
