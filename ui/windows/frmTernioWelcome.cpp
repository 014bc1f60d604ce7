// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/frmTernioWelcome.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <memory>
#include <utility>

#include "game/Marks.h"
#include "ui/controls/ControlFactory.h"
#include "ui/controls/FrameBox.h"
#include "ui/controls/OptionButton.h"
#include "ui/desktop/Fonts.h"
#include "ui/desktop/WaylandWindowStates.h"
#include "ui/windows/BoxOpenOver.h"
#include "ui/windows/CellNames.h"
#include "ui/windows/DesktopKeys.h"
#include "ui/windows/KeepOnScreen.h"
#include "ui/windows/WelcomeWindowLayout.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/modTernio.h"

namespace ternio {

namespace {

// There is one game window per run, created by the first OK.
QPointer<frmTernio>& GameWindowInstance() {
    static QPointer<frmTernio> instance;
    return instance;
}

}  // namespace

frmTernioWelcome::frmTernioWelcome(const Language& language, QWidget* parent,
                                   std::unique_ptr<MessageBoxPresenter> boxes)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_language(language),
      m_boxes(boxes ? std::move(boxes) : std::make_unique<QtMessageBoxPresenter>()) {
    using namespace welcomelayout;
    setObjectName(QStringLiteral("frmTernioWelcome"));
    // The controls take their language, and so their fonts, from the window.
    setLocale(m_language.Locale());
    setWindowTitle(LayoutText(kCaption));
    setFixedSize(ToPixels(kClientSize));
    SetColour(*this, QPalette::Window, kBackground);
    setAutoFillBackground(true);
    KeepNormalSizeOnWayland(*this);
    KeepOnScreen(*this);
    // Ctrl+Q, as in every window, and Escape leave at once: no game has begun, nothing is lost.
    InstallDesktopKeys(*this, *m_boxes, [this] { close(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // Every control has a font of its own. The window's is the frame's, which the frame measures
    // its caption in as soon as it is made: in the desktop's font that would cost the start
    // another font, drawn nowhere.
    setFont(MakeFont(kFrame.font, m_language));

    CreateLabel(this, kWelcomeLabel);

    FrameBox* frame = CreateFrame(this, kFrame);
    for (std::size_t index = 0; index < optXorO.size(); ++index) {
        optXorO.at(index) = CreateOption(frame, kOptions.at(index));
    }
    optXorO[0]->setChecked(true);
    // A screen reader names the window by its welcome, not by its caption, and says what to do
    // and what is chosen.
    setAccessibleName(LayoutText(kWelcomeLabel.text));
    DescribeChoice();
    for (QRadioButton* option : optXorO) {
        connect(option, &QRadioButton::toggled, this, &frmTernioWelcome::DescribeChoice);
    }

    cmdOK = CreateButton(this, kOkButton);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmTernioWelcome::cmdOK_Click);
    // Enter anywhere presses OK. A shortcut comes before the focused control, which under some
    // platform themes would take Enter for itself (an option button would be selected).
    for (const QKeySequence& enter : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                      QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)}) {
        connect(new QShortcut(enter, this), &QShortcut::activated, cmdOK, &QPushButton::click);
    }

    // OK comes first and so has the focus at the start; then "O" before "X".
    setTabOrder(cmdOK, optXorO[1]);
    setTabOrder(optXorO[1], optXorO[0]);
}

void frmTernioWelcome::DescribeChoice() {
    const QString chosen = optXorO[0]->isChecked() ? optXorO[0]->text() : optXorO[1]->text();
    //: The welcome window as a screen reader describes it: the frame's caption as a sentence,
    //: then the mark that is selected (%1: X or O as the screen reader says it, see "Cells").
    //: Say the marks of the first sentence as that text says them. Heard, never shown.
    // The context is named outright: lupdate misreads the constructor above and would file a
    // tr() of this class without its namespace, where no translation is looked up.
    setAccessibleDescription(
        QCoreApplication::translate("ternio::frmTernioWelcome",
                                    "Select 'X' or 'O' and click OK. %1 is selected.")
            .arg(SpokenMark(chosen)));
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

void frmTernioWelcome::cmdOK_Click() {
    // The first game's box is open over this window while OK opens the game: a second OK (an
    // assistive technology's press reaches a window under a box) would open it again inside.
    if (IsBoxOpenOver(*this)) {
        return;
    }
    const Marks marks = MarksForPlayer(optXorO[0]->isChecked() ? kMarkX : kMarkO);
    modTernio::strPlayer = marks.player;
    modTernio::strComputer = marks.computer;

    QPointer<frmTernio>& game = GameWindowInstance();
    if (game.isNull()) {
        game = new frmTernio(modTernio::Marks(), nullptr, nullptr, m_language);
        game->setAttribute(Qt::WA_DeleteOnClose);
        game->Form_Load();
    }
    game->show();
    close();
}

}  // namespace ternio
