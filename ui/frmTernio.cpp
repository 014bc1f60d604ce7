#include "ui/frmTernio.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "game/ClockSeededDraw.h"
#include "ui/CellLabel.h"
#include "ui/ControlFactory.h"
#include "ui/GameWindowLayout.h"
#include "ui/KeyboardCells.h"
#include "ui/ResultAnnouncer.h"
#include "ui/TernioIcon.h"
#include "ui/WinLineOverlay.h"
#include "ui/modTernio.h"

namespace ternio {

namespace {

const MessageBoxRequest kQuitQuestion{"Are you sure you want to quit?", "Quit Ternio",
                                      MessageBoxButtons::YesNo, MessageBoxIcon::Question};

std::unique_ptr<FirstMoverDraw> OrClockDraw(std::unique_ptr<FirstMoverDraw> draw) {
    return draw ? std::move(draw) : std::make_unique<ClockSeededDraw>();
}

std::unique_ptr<MessageBoxPresenter> OrQtBoxes(std::unique_ptr<MessageBoxPresenter> boxes) {
    return boxes ? std::move(boxes) : std::make_unique<QtMessageBoxPresenter>();
}

}  // namespace

frmTernio::frmTernio(const Marks& marks, std::unique_ptr<FirstMoverDraw> draw,
                     std::unique_ptr<MessageBoxPresenter> boxes)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      m_draw(OrClockDraw(std::move(draw))),
      m_boxes(OrQtBoxes(std::move(boxes))),
      m_game(*this, marks, *m_draw),
      m_opponent(*this, marks, m_game) {
    m_game.SetComputerPlayer(m_opponent);
    CellLabel::InstallAccessibility();
    ResultAnnouncer::InstallAccessibility();
    setObjectName(QStringLiteral("frmTernio"));
    setWindowTitle(QString::fromLatin1(gamelayout::kTitle));
    setWindowIcon(TernioIcon());
    setFixedSize(ToPixels(gamelayout::kClientSize));
    SetColour(*this, QPalette::Window, gamelayout::kBackground);
    setAutoFillBackground(true);
    CreateControls();
}

frmTernio::~frmTernio() = default;

void frmTernio::CreateControls() {
    CreateLabel(this, gamelayout::kTitleLabel);

    for (std::size_t index = 0; index < lblBox.size(); ++index) {
        auto* cell = new CellLabel(CellPositionName(static_cast<int>(index)), this);
        ApplyLabelLayout(*cell, gamelayout::CellLayout(index));
        cell->setObjectName(QStringLiteral("lblBox(%1)").arg(index));
        connect(cell, &CellLabel::clicked, this,
                [this, index] { lblBox_Click(static_cast<int>(index)); });
        lblBox.at(index) = cell;
    }

    // Created after the cells and before the banner: the lines are drawn over the cells and
    // under the banner.
    linWin = new WinLineOverlay(this);

    lblWins = CreateLabel(this, gamelayout::kBanner);
    lblWins->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblWins->hide();
    announcer = new ResultAnnouncer(this);
    announcer->setGeometry(lblWins->geometry());
    announcer->lower();

    std::array<QLabel*, gamelayout::kScoreLabels.size()> score{};
    for (std::size_t index = 0; index < score.size(); ++index) {
        score.at(index) = CreateLabel(this, gamelayout::kScoreLabels.at(index));
    }
    lblGamesPlayed = score[1];
    lblGamesWon = score[3];
    lblGamesLost = score[5];
    lblGamesTied = score[7];
    for (const LabelId value :
         {LabelId::GamesPlayed, LabelId::GamesWon, LabelId::GamesLost, LabelId::GamesTied}) {
        SetLabelText(value, Label(value)->text().toStdString());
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
    if (m_boxes->Show(isVisible() ? this : nullptr, kQuitQuestion) == MessageBoxAnswer::No) {
        Cancel = 1;
    }
}

void frmTernio::closeEvent(QCloseEvent* event) {
    std::int16_t cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) {
        event->ignore();
    } else {
        event->accept();
    }
}

void frmTernio::keyPressEvent(QKeyEvent* event) {
    // The buttons pass digit keys on to the window, so this works whichever has the focus.
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
        if (const auto cell = CellForDigit(key - Qt::Key_0, keypad)) {
            lblBox_Click(*cell);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void frmTernio::lblBox_Click(int Index) {
    m_game.lblBox_Click(static_cast<CellIndex>(Index));
}

void frmTernio::cmdPlayAgain_Click() {
    m_game.cmdPlayAgain_Click();
}

void frmTernio::cmdQuit_Click() {
    close();
}

void frmTernio::tmrFlash_Timer() {
    m_game.tmrFlash_Timer();
}

QString frmTernio::ScoreCaption(LabelId label) {
    // Each value label follows its caption in the scoreboard table.
    const auto caption = [](std::size_t value) {
        return QString::fromLatin1(gamelayout::kScoreLabels.at(value - 1).text);
    };
    switch (label) {
        case LabelId::GamesPlayed:
            return caption(1);
        case LabelId::GamesWon:
            return caption(3);
        case LabelId::GamesLost:
            return caption(5);
        case LabelId::GamesTied:
            return caption(7);
        case LabelId::Wins:
            break;
    }
    return QString();
}

QLabel* frmTernio::Label(LabelId label) const {
    switch (label) {
        case LabelId::Wins:
            return lblWins;
        case LabelId::GamesPlayed:
            return lblGamesPlayed;
        case LabelId::GamesWon:
            return lblGamesWon;
        case LabelId::GamesLost:
            return lblGamesLost;
        case LabelId::GamesTied:
            return lblGamesTied;
    }
    return lblWins;
}

std::string frmTernio::CellText(CellIndex cell) const {
    return lblBox.at(static_cast<std::size_t>(cell))->text().toStdString();
}

void frmTernio::SetCellText(CellIndex cell, std::string_view text) {
    lblBox.at(static_cast<std::size_t>(cell))
        ->SetMark(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void frmTernio::SetLabelText(LabelId label, std::string_view text) {
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QLabel* target = Label(label);
    target->setText(value);
    if (label == LabelId::Wins) {
        // Only the end of a game sets the banner's text.
        announcer->Announce(value);
    } else {
        // Read on its own, a value says what it counts: "Games Won: 2".
        target->setAccessibleName(ScoreCaption(label) + QLatin1Char(' ') + value);
    }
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

void frmTernio::SetButtonEnabled(ButtonId, bool enabled) {
    cmdPlayAgain->setEnabled(enabled);
}

void frmTernio::SetTimerEnabled(TimerId, bool enabled) {
    if (!enabled) {
        // The flashing stops as the next game starts; so does the announcement of the result.
        tmrFlash.stop();
        announcer->Withdraw();
    } else if (!tmrFlash.isActive()) {
        tmrFlash.start();
    }
}

MessageBoxAnswer frmTernio::ShowMessageBox(const MessageBoxRequest& request) {
    // Before the window is first shown the box stands alone, centred on the screen.
    return m_boxes->Show(isVisible() ? this : nullptr, request);
}

}  // namespace ternio
