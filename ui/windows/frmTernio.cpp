// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/frmTernio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "game/ClockSeededDraw.h"
#include "ui/controls/CellLabel.h"
#include "ui/controls/ControlFactory.h"
#include "ui/controls/Mirroring.h"
#include "ui/controls/WinLineOverlay.h"
#include "ui/desktop/WaylandWindowStates.h"
#include "ui/windows/BoxOpenOver.h"
#include "ui/windows/CellNames.h"
#include "ui/windows/DesktopKeys.h"
#include "ui/windows/GameWindowLayout.h"
#include "ui/windows/KeepOnScreen.h"
#include "ui/windows/KeyPositions.h"
#include "ui/windows/ScreenPlaces.h"
#include "ui/windows/WindowTitles.h"
#include "ui/windows/modTernio.h"

namespace ternio {

namespace {

//: The question before the game window closes.
const MessageBoxRequest kQuitQuestion{QT_TRANSLATE_NOOP("Game", "Are you sure you want to quit?"),
                                      titles::kQuit.text, MessageBoxButtons::YesNo,
                                      MessageBoxIcon::Question};

std::unique_ptr<FirstMoverDraw> OrClockDraw(std::unique_ptr<FirstMoverDraw> draw) {
    if (draw) {
        return draw;
    }
    return std::make_unique<ClockSeededDraw>();
}

QWidget* VisibleWindowBesides(const QWidget& window) {
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != &window) {
        return active;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), [&window](QWidget* other) {
        return other != &window && other->isVisible() && other->windowType() == Qt::Window;
    });
    return shown != windows.end() ? *shown : nullptr;
}

std::unique_ptr<MessageBoxPresenter> OrQtBoxes(std::unique_ptr<MessageBoxPresenter> boxes) {
    if (boxes) {
        return boxes;
    }
    return std::make_unique<QtMessageBoxPresenter>();
}

}  // namespace

frmTernio::frmTernio(MarkRefs marks, std::unique_ptr<FirstMoverDraw> draw,
                     std::unique_ptr<MessageBoxPresenter> boxes, const Language& language)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_language(language),
      m_draw(OrClockDraw(std::move(draw))),
      m_boxes(OrQtBoxes(std::move(boxes))),
      m_narrator(*this, m_language,
                 [this] { return QKeySequence::mnemonic(cmdPlayAgain->text()); }),
      m_game(*this, marks, *m_draw, m_narrator),
      m_opponent(*this, marks, m_game) {
    Q_ASSERT(!marks.player.empty() && !marks.computer.empty());
    m_game.SetComputerPlayer(m_opponent);
    setObjectName(QStringLiteral("frmTernio"));
    // The controls take their language, and so their fonts, from the window.
    setLocale(m_language.Locale());
    setWindowTitle(QString::fromLatin1(gamelayout::kTitle));
    setFixedSize(ToPixels(gamelayout::kClientSize));
    SetColour(*this, QPalette::Window, gamelayout::kBackground);
    setAutoFillBackground(true);
    CreateControls();
    InstallDesktopKeys(*this, *m_boxes, [this] { cmdQuit_Click(); });
    KeepNormalSizeOnWayland(*this);
    KeepOnScreen(*this);
}

frmTernio::~frmTernio() = default;

int frmTernio::PlaceOf(int cell) const {
    return PlaceOnScreen(cell, isRightToLeft());
}

void frmTernio::CreateControls() {
    CreateLabel(this, gamelayout::kTitleLabel);

    for (std::size_t index = 0; index < lblBox.size(); ++index) {
        auto* cell = new CellLabel(QColor(gamelayout::kCellBorder), this);
        cell->setAccessibleName(CellName(PlaceOf(static_cast<int>(index)), QString()));
        ApplyLabelLayout(*cell, gamelayout::CellLayout(index));
        cell->setObjectName(QStringLiteral("lblBox(%1)").arg(index));
        connect(cell, &CellLabel::clicked, this,
                [this, index] { lblBox_Click(static_cast<int>(index)); });
        lblBox.at(index) = cell;
    }

    // Created after the cells and before the banner: the lines are drawn over the cells and
    // under the banner.
    std::array<QLineF, kLineCount> lines;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const gamelayout::LineLayout& entry = gamelayout::kWinLines.at(line);
        lines.at(line) = QLineF(VisualPoint(*this, ToPixels(entry.from)),
                                VisualPoint(*this, ToPixels(entry.to)));
    }
    linWin = new WinLineOverlay(
        lines, {QColor(gamelayout::kWinLineColour), gamelayout::kWinLineWidthPixels}, this);

    QLabel* banner = CreateLabel(this, gamelayout::kBanner);
    banner->setAttribute(Qt::WA_TransparentForMouseEvents);
    banner->hide();
    m_labels.at(static_cast<std::size_t>(LabelId::Wins)) = banner;

    for (const gamelayout::ScoreRow& row : gamelayout::kScoreboard) {
        QLabel* caption = CreateLabel(this, row.caption);
        QLabel* value = CreateLabel(this, row.number);
        value->setText(m_language.WithDigits(value->text()));
        // The caption labels its value, so a screen reader reads each score once, in the
        // caption's words, and can still say what a value on its own counts.
        caption->setBuddy(value);
        m_labels.at(static_cast<std::size_t>(row.value)) = value;
    }

    cmdPlayAgain = CreateButton(this, gamelayout::kPlayAgainButton);
    cmdQuit = CreateButton(this, gamelayout::kQuitButton);
    connect(cmdPlayAgain, &QPushButton::clicked, this, &frmTernio::cmdPlayAgain_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmTernio::cmdQuit_Click);
    setTabOrder(cmdPlayAgain, cmdQuit);

    tmrFlash.setObjectName(QStringLiteral("tmrFlash"));
    tmrFlash.setInterval(gamelayout::kFlashIntervalMs);
    connect(&tmrFlash, &QTimer::timeout, this, &frmTernio::tmrFlash_Timer);
}

void frmTernio::Form_Load() {
    modTernio::CenterForm(*this);
    m_game.NewGame();
}

void frmTernio::Form_Unload(std::int16_t& Cancel) {
    if (ShowBox(kQuitQuestion) == MessageBoxAnswer::No) {
        Cancel = 1;
    }
}

bool frmTernio::BoxIsOpen() const {
    return IsBoxOpenOver(*this);
}

MessageBoxAnswer frmTernio::ShowBox(const MessageBoxRequest& request) {
    const ShowingBox showing;
    // Before the window is first shown the box belongs to the window the person is looking at
    // (the welcome window, for the first game's box): the desktop places it over that window.
    return m_boxes->Show(isVisible() ? this : VisibleWindowBesides(*this), request);
}

void frmTernio::closeEvent(QCloseEvent* event) {
    switch (m_quitQuestion.CloseRequested(BoxIsOpen())) {
        case QuitQuestion::CloseRequest::Grant:
            event->accept();
            return;
        case QuitQuestion::CloseRequest::Refuse:
            event->ignore();
            return;
        case QuitQuestion::CloseRequest::RefuseAndAskLater:
            event->ignore();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_quitQuestion.AskLaterStillWanted()) {
                        cmdQuit_Click();
                    }
                },
                Qt::QueuedConnection);
            return;
    }
}

void frmTernio::keyPressEvent(QKeyEvent* event) {
    // The buttons pass digit keys on to the window, so this works whichever has the focus.
    if (const auto cell = CellForKey(ReadKeyPress(*event), isRightToLeft())) {
        lblBox_Click(*cell);
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTernio::lblBox_Click(int Index) {
    // A box is answered first: nothing plays under it.
    if (BoxIsOpen()) {
        return;
    }
    m_game.lblBox_Click(static_cast<CellIndex>(Index));
    m_narrator.Speak();
}

void frmTernio::cmdPlayAgain_Click() {
    if (BoxIsOpen()) {
        return;
    }
    m_game.cmdPlayAgain_Click();
    m_narrator.Speak();
}

void frmTernio::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_narrator.WindowShown();
}

void frmTernio::cmdQuit_Click() {
    // The question comes before the close, not inside it (see QuitQuestion), and never over
    // another box.
    if (!m_quitQuestion.QuitPressed(BoxIsOpen())) {
        return;
    }
    std::int16_t cancel = 0;
    Form_Unload(cancel);
    if (m_quitQuestion.Answered(cancel == 0)) {
        close();
    }
}

void frmTernio::tmrFlash_Timer() {
    m_game.tmrFlash_Timer();
}

QLabel* frmTernio::Label(LabelId label) const {
    return m_labels.at(static_cast<std::size_t>(label));
}

QPushButton* frmTernio::Button(ButtonId button) const {
    switch (button) {
        case ButtonId::PlayAgain:
            break;
    }
    return cmdPlayAgain;
}

QTimer& frmTernio::Timer(TimerId timer) {
    switch (timer) {
        case TimerId::Flash:
            break;
    }
    return tmrFlash;
}

std::string frmTernio::CellText(CellIndex cell) const {
    return lblBox.at(static_cast<std::size_t>(cell))->text().toStdString();
}

void frmTernio::SetCellText(CellIndex cell, std::string_view text) {
    const QString mark = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    CellLabel* label = lblBox.at(static_cast<std::size_t>(cell));
    label->setText(mark);
    label->setAccessibleName(CellName(PlaceOf(cell), mark));
}

void frmTernio::SetLabelText(LabelId label, std::string_view text) {
    const std::string value(text);
    if (label != LabelId::Wins) {
        // The rules count in Western digits; the scoreboard and what is said of it are in the
        // language's.
        Label(label)->setText(m_language.WithDigits(QString::fromStdString(value)));
        return;
    }
    // The game's banners are English and shown in the person's language, where capitals may
    // carry accents (É, Ê) that rise above the font's ascent; the label grows upward for them.
    QLabel* banner = Label(label);
    banner->setText(QCoreApplication::translate("Game", value.c_str()));
    PlaceLabel(*banner, VisualRect(*this, ToPixels(gamelayout::kBanner.rect)));
}

// Visibility here is the label's own flag, as the rules see it, whether or not the window
// itself is on screen yet.
void frmTernio::SetLabelVisible(LabelId label, bool visible) {
    Label(label)->setHidden(!visible);
}

bool frmTernio::IsLabelVisible(LabelId label) const {
    return !Label(label)->isHidden();
}

void frmTernio::SetWinLineVisible(LineIndex line, bool visible) {
    linWin->SetLineVisible(line, visible);
}

void frmTernio::SetButtonEnabled(ButtonId button, bool enabled) {
    Button(button)->setEnabled(enabled);
}

void frmTernio::SetTimerEnabled(TimerId timer, bool enabled) {
    QTimer& target = Timer(timer);
    if (!enabled) {
        target.stop();
    } else if (!target.isActive()) {
        target.start();
    }
}

MessageBoxAnswer frmTernio::ShowMessageBox(const MessageBoxRequest& request) {
    return ShowBox(request);
}

}  // namespace ternio
