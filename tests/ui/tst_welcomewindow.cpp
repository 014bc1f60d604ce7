// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The welcome window: its layout, the focus on OK, the choice of mark and the opening of the
// game window.
#include <QtTest>

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ui/ModalBoxes.h"
#include "ui/desktop/FirstPaintPreparation.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"
#include "ui/windows/modTernio.h"

using namespace ternio;
using ternio::testing::ModalBoxes;

namespace {

bool IsComic(const QWidget& widget) {
    const QString family = QFontInfo(widget.font()).family();
    return family == "Comic Sans MS" || family == "Comic Neue";
}

// Places and sizes are written in twips, as the window's layout gives them; 15 twips make a
// pixel.
QRect Pixels(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

}  // namespace

class WelcomeWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void followsTheLayout();
    void okHasTheFocusAndLeadsTheTabOrder();
    void okFixesTheMarksAndOpensTheGame_data();
    void okFixesTheMarksAndOpensTheGame();
    void closingWithoutOkOpensNoGame();
    void quitKeysEndTheProgramAtOnce_data();
    void quitKeysEndTheProgramAtOnce();
    void preparingTheFirstPaintLeavesThePaintToTheWindowSystem();
};

void WelcomeWindowTest::followsTheLayout() {
    frmTernioWelcome welcome;
    QCOMPARE(welcome.size(), QSize(5100 / 15, 3690 / 15));
    QCOMPARE(welcome.minimumSize(), welcome.maximumSize());
    QVERIFY(welcome.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(welcome.palette().color(QPalette::Window), QColor(255, 255, 0));

    const auto* label = welcome.findChild<QLabel*>("Label1");
    QCOMPARE(label->geometry(), Pixels(120, 180, 4815, 555));
    QCOMPARE(label->text(), QString("Welcome to Ternio!"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(IsComic(*label));
    QCOMPARE(label->font().pointSizeF(), 14.25);

    const auto* frame = welcome.findChild<QGroupBox*>("Frame1");
    QCOMPARE(frame->geometry(), Pixels(480, 960, 4095, 1095));
    QCOMPARE(frame->title(), QString("Select 'X' or 'O' and click OK"));
    QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(frame->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(frame->font().pointSizeF(), 9.75);

    const auto* optionX = welcome.findChild<QRadioButton*>("optXorO(0)");
    const auto* optionO = welcome.findChild<QRadioButton*>("optXorO(1)");
    QCOMPARE(optionX->parentWidget(), frame);
    QCOMPARE(optionO->parentWidget(), frame);
    // Placed within the frame, as the layout gives them, and so in the window at the frame's
    // place plus their own.
    QCOMPARE(optionX->geometry(), Pixels(960, 360, 1215, 495));
    QCOMPARE(optionO->geometry(), Pixels(2160, 360, 1215, 495));
    QCOMPARE(optionX->mapTo(&welcome, QPoint(0, 0)), QPoint((480 + 960) / 15, (960 + 360) / 15));
    QCOMPARE(optionO->mapTo(&welcome, QPoint(0, 0)), QPoint((480 + 2160) / 15, (960 + 360) / 15));
    QCOMPARE(optionX->text(), QString("X"));
    QCOMPARE(optionO->text(), QString("O"));
    QVERIFY(optionX->isChecked());
    QVERIFY(!optionO->isChecked());
    QCOMPARE(optionX->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(IsComic(*optionX));
    QCOMPARE(optionX->font().pointSizeF(), 12.0);

    const auto* ok = welcome.findChild<QPushButton*>("cmdOK");
    QCOMPARE(ok->geometry(), Pixels(1440, 2520, 2055, 735));
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(ok->palette().color(QPalette::Button), QColor(0, 255, 0));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->font().pointSizeF(), 14.25);
}

void WelcomeWindowTest::okHasTheFocusAndLeadsTheTabOrder() {
    frmTernioWelcome welcome;
    welcome.show();
    welcome.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&welcome));
    auto* ok = welcome.findChild<QPushButton*>("cmdOK");
    QCOMPARE(QApplication::focusWidget(), ok);
    QStringList chain;
    for (QWidget* widget = ok->nextInFocusChain(); widget != ok;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain << widget->objectName();
        }
    }
    QCOMPARE(chain, QStringList({"optXorO(1)", "optXorO(0)"}));
}

// OK, or Enter anywhere, fixes both marks, shows the "New Game" box while the welcome window
// is still up and the game window not yet, then shows the game and closes the welcome window.
void WelcomeWindowTest::okFixesTheMarksAndOpensTheGame_data() {
    QTest::addColumn<bool>("chooseO");
    QTest::addColumn<bool>("pressEnter");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("computer");
    QTest::newRow("OK with X preselected") << false << false << "X"
                                           << "O";
    QTest::newRow("OK after choosing O") << true << false << "O"
                                         << "X";
    QTest::newRow("Enter right after start") << false << true << "X"
                                             << "O";
    QTest::newRow("Enter after choosing O") << true << true << "O"
                                            << "X";
}

void WelcomeWindowTest::okFixesTheMarksAndOpensTheGame() {
    QFETCH(bool, chooseO);
    QFETCH(bool, pressEnter);
    QFETCH(QString, player);
    QFETCH(QString, computer);

    auto* welcome = new frmTernioWelcome;
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmTernioWelcome> alive(welcome);
    welcome->Form_Load();
    welcome->show();
    welcome->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(welcome));

    ModalBoxes boxes(QMessageBox::Ok);
    boxes.probe = [&alive] {
        const frmTernio* game = frmTernioWelcome::GameWindow();
        return QStringLiteral("welcome %1, game %2")
            .arg(alive && alive->isVisible() ? "shown" : "gone",
                 game != nullptr && game->isVisible() ? "shown" : "hidden");
    };
    if (chooseO) {
        QTest::mouseClick(welcome->findChild<QRadioButton*>("optXorO(1)"), Qt::LeftButton);
        QVERIFY(!welcome->findChild<QRadioButton*>("optXorO(0)")->isChecked());
    }
    if (pressEnter) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        QTest::mouseClick(welcome->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    }

    QCOMPARE(QString::fromStdString(modTernio::strPlayer), player);
    QCOMPARE(QString::fromStdString(modTernio::strComputer), computer);
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen[0].title, QString("New Game"));
    QCOMPARE(boxes.seen[0].context, QString("welcome shown, game hidden"));
    frmTernio* game = frmTernioWelcome::GameWindow();
    QVERIFY(game != nullptr);
    QVERIFY(game->isVisible());
    QCOMPARE(game->Game().GetMarks().player, player.toStdString());
    QTRY_VERIFY(alive.isNull());  // closed and deleted
    delete game;
}

void WelcomeWindowTest::closingWithoutOkOpensNoGame() {
    frmTernioWelcome welcome;
    welcome.Form_Load();
    welcome.show();
    ModalBoxes boxes;
    QVERIFY(welcome.close());
    QTest::qWait(50);
    QVERIFY(boxes.seen.empty());
    QCOMPARE(frmTernioWelcome::GameWindow(), nullptr);
}

// Ctrl+Q and Escape leave the welcome window as its close does: no question, no game, and the
// last window is gone, which ends the program.
void WelcomeWindowTest::quitKeysEndTheProgramAtOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("afterChoosingO");
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+Q on the O option") << int(Qt::Key_Q) << int(Qt::ControlModifier) << true;
    QTest::newRow("Escape on the O option") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
}

void WelcomeWindowTest::quitKeysEndTheProgramAtOnce() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, afterChoosingO);
    auto* welcome = new frmTernioWelcome;
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmTernioWelcome> alive(welcome);
    welcome->Form_Load();
    welcome->show();
    welcome->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(welcome));
    if (afterChoosingO) {
        auto* option = welcome->findChild<QRadioButton*>("optXorO(1)");
        QTest::mouseClick(option, Qt::LeftButton);
        option->setFocus();
    }
    ModalBoxes boxes;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(alive.isNull());
    const QWidgetList left = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(left.begin(), left.end(), [](QWidget* w) { return w->isVisible(); }));
    QVERIFY(boxes.seen.empty());
    QCOMPARE(frmTernioWelcome::GameWindow(), nullptr);
}

// Readying the fonts for the first paint draws off screen only: no control is painted before
// the window system asks, and the window's first paint is still the one it asks for.
void WelcomeWindowTest::preparingTheFirstPaintLeavesThePaintToTheWindowSystem() {
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } count;
    frmTernioWelcome welcome;
    welcome.Form_Load();
    welcome.show();
    QVERIFY(QTest::qWaitForWindowExposed(&welcome));
    welcome.repaint();
    qApp->installEventFilter(&count);
    PrepareFirstPaint(welcome);
    QCOMPARE(count.paints, 0);
    welcome.repaint();
    QVERIFY(count.paints > 0);
    qApp->removeEventFilter(&count);
}

QTEST_MAIN(WelcomeWindowTest)
#include "tst_welcomewindow.moc"
