// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// F1 in either window opens the modal How to Play box: the rule, every key with the access keys
// the buttons really have, the version and the licence, and the home page only when the build
// has one.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <memory>

#include "tests/ui/GameWindowFixture.h"
#include "tests/ui/ModalBoxes.h"
#include "ui/desktop/Application.h"
#include "ui/windows/AboutBox.h"
#include "ui/windows/HowToPlayBox.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;
using ternio::testing::GameWindow;
using ternio::testing::ModalBoxes;
using ternio::testing::ScriptedBoxes;

namespace {

/// How the box's text stands between its edges, where the two sides differ. The box is made
/// wider first, as a larger screen makes it: the room it gains goes to the text.
QString TextMargins(QMessageBox& box) {
    constexpr int kWider = 120;
    box.setFixedWidth(box.width() + kWider);
    box.layout()->activate();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QRect text = label->contentsRect().translated(label->mapTo(&box, QPoint(0, 0)));
    const int left = text.left();
    const int right = box.width() - 1 - text.right();
    if (std::abs(left - right) <= 1) {
        return {};
    }
    return QStringLiteral("%1 px from the left edge, %2 px from the right").arg(left).arg(right);
}

}  // namespace

class HowToPlayTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void f1OpensTheBoxInEitherWindow_data();
    void f1OpensTheBoxInEitherWindow();
    void theHelpBoxGoesThroughTheWindowsPresenter_data();
    void theHelpBoxGoesThroughTheWindowsPresenter();
    void theHomePageIsNamedOnlyWhenThereIsOne_data();
    void theHomePageIsNamedOnlyWhenThereIsOne();
    void theHelpBoxLeadsToTheAboutBox();
    void theAboutBoxCreditsTheTranslators_data();
    void theAboutBoxCreditsTheTranslators();
    void theAboutBoxReadsFromItsLanguagesSide_data();
    void theAboutBoxReadsFromItsLanguagesSide();
    void theHeadingsAreSetAsHeadings();
};

void HowToPlayTest::initTestCase() {
    SetUpApplication(QStringLiteral("org.ternio.ternio"));
}

void HowToPlayTest::f1OpensTheBoxInEitherWindow_data() {
    QTest::addColumn<bool>("gameWindow");
    QTest::newRow("welcome window") << false;
    QTest::newRow("game window") << true;
}

void HowToPlayTest::f1OpensTheBoxInEitherWindow() {
    QFETCH(bool, gameWindow);
    GameWindow game(testdoubles::kPersonOpens, kMarkX, testing::Boxes::Real);
    frmTernioWelcome welcome;
    QWidget* window = gameWindow ? static_cast<QWidget*>(game.form.get()) : &welcome;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    ModalBoxes boxes(QMessageBox::Ok);
    QString margins;
    boxes.probe = [&margins] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        margins = TextMargins(*box);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        return face->text(QAccessible::Name) + QLatin1Char('|') +
               face->text(QAccessible::Description);
    };
    QTest::keyClick(window, Qt::Key_F1);
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const ModalBoxes::Seen& box = boxes.seen.front();
    QCOMPARE(box.title, QString("How to Play Ternio"));
    // Shown as rich text, and read whole as plain sentences.
    QCOMPARE(box.text,
             HowToPlayRichText(ConfiguredHomepage(), English(), window->layoutDirection()));
    const QString spoken = box.context.section('|', 1);
    QVERIFY2(spoken.startsWith("Fill a row, a column or a diagonal with your mark"),
             qPrintable(spoken));
    for (const char* line :
         {"1 to 9: play the cells in reading order, 1 the top left and 9 the bottom right cell.",
          "Keypad 1 to 9: play the cells by their place on the keypad, 7 8 9 the top row and "
          "1 2 3 the bottom row.",
          "Alt+P: play again once a game is over.", "Alt+Q or Ctrl+Q: quit, after a question.",
          "Enter or Space: press the button that has the focus.", "F1: show this help.",
          "Version " TERNIO_VERSION ", free software under the MIT licence."}) {
        QVERIFY2(spoken.split('\n').contains(QString::fromUtf8(line)), line);
    }
    // A screen reader is handed the whole text, not only the title.
    QCOMPARE(box.context, box.title + '|' + HowToPlayText(ConfiguredHomepage(), English()));
    // The text stands as far from the box's right edge as from its left.
    QVERIFY2(margins.isEmpty(), qPrintable(margins));
    // The window is as it was.
    QVERIFY(window->isVisible());
    if (gameWindow) {
        QCOMPARE(game.Board(), QString("........."));
    }
}

// The help box is one of the window's boxes: it goes through the presenter the window was given,
// as the game's boxes do, and no box of the toolkit's opens beside it.
void HowToPlayTest::theHelpBoxGoesThroughTheWindowsPresenter_data() {
    QTest::addColumn<bool>("gameWindow");
    QTest::newRow("welcome window") << false;
    QTest::newRow("game window") << true;
}

void HowToPlayTest::theHelpBoxGoesThroughTheWindowsPresenter() {
    QFETCH(bool, gameWindow);
    GameWindow game;
    ScriptedBoxes::Log welcomeBoxes;
    frmTernioWelcome welcome(English(), nullptr, std::make_unique<ScriptedBoxes>(welcomeBoxes));
    QWidget* window = gameWindow ? static_cast<QWidget*>(game.form.get()) : &welcome;
    const ScriptedBoxes::Log& log = gameWindow ? game.boxes : welcomeBoxes;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    ModalBoxes realBoxes(QMessageBox::Ok);
    QTest::keyClick(window, Qt::Key_F1);
    QTest::qWait(50);

    QVERIFY(realBoxes.seen.empty());
    QVERIFY(log.requests.empty());
    QCOMPARE(log.helpRequests.size(), std::size_t{1});
    const HelpBoxRequest& help = log.helpRequests.front();
    QCOMPARE(help.title, QString("How to Play Ternio"));
    QCOMPARE(help.aboutButton, QString("About Ternio"));
    QVERIFY2(help.spokenText.startsWith("Fill a row, a column or a diagonal with your mark"),
             qPrintable(help.spokenText));
    QVERIFY2(help.spokenText.contains("\nAlt+P: play again once a game is over.\n"),
             qPrintable(help.spokenText));
    QVERIFY2(help.shownText.startsWith(R"(<p dir="ltr")"), qPrintable(help.shownText));
    QVERIFY2(help.shownText.contains("<b>Keys</b>"), qPrintable(help.shownText));
}

void HowToPlayTest::theHomePageIsNamedOnlyWhenThereIsOne_data() {
    QTest::addColumn<QString>("homepage");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("none") << QString()
                          << "Version " TERNIO_VERSION ", free software under the MIT licence.";
    QTest::newRow("configured") << "https://games.test/ternio"
                                << "Home page: https://games.test/ternio";
}

void HowToPlayTest::theHomePageIsNamedOnlyWhenThereIsOne() {
    QFETCH(QString, homepage);
    QFETCH(QString, lastLine);
    const QString text = HowToPlayText(homepage, English());
    QCOMPARE(text.split('\n').last(), lastLine);
    QCOMPARE(text.contains("://"), !homepage.isEmpty());
}

// "Keys" and "About Ternio" stand out from the sentences under them; nothing else does.
void HowToPlayTest::theHeadingsAreSetAsHeadings() {
    QTextDocument shown;
    shown.setHtml(HowToPlayRichText(QString(), English(), Qt::LeftToRight));
    QStringList headings;
    int sentences = 0;
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        const QTextCharFormat format = block.begin().fragment().charFormat();
        if (format.fontWeight() >= QFont::DemiBold) {
            headings << block.text();
        } else if (!block.text().trimmed().isEmpty()) {
            ++sentences;
        }
    }
    QCOMPARE(headings, (QStringList{"Keys", "About Ternio"}));
    QCOMPARE(sentences, HowToPlayText(QString(), English()).split('\n').size() - 4);
}

// The help box's "About Ternio" opens the About box over the same window once the help box has
// closed: the icon, the name, the version and licence, the copyright, read whole by a screen
// reader; no address where none is configured, no translators in English.
void HowToPlayTest::theHelpBoxLeadsToTheAboutBox() {
    frmTernioWelcome welcome;
    welcome.show();
    welcome.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&welcome));

    QStringList seen;  // each box as it stood open: title | parent | icon | accessible face
    bool aboutPressed = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() ||
            (!seen.isEmpty() && seen.last().startsWith(box->windowTitle() + '|'))) {
            return;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        seen << QStringList{box->windowTitle(),
                            box->parentWidget() == &welcome ? "over the welcome window"
                                                            : "elsewhere",
                            box->iconPixmap().isNull() ? "no icon" : "icon",
                            face->text(QAccessible::Name) + '/' +
                                        face->text(QAccessible::Description) ==
                                    box->windowTitle() + '/' + box->text()
                                ? "read whole"
                                : "read in part",
                            box->text()}
                    .join('|');
        // TERNIO_ABOUT_SHOT names a file for a picture of the About box.
        if (aboutPressed && !qEnvironmentVariableIsEmpty("TERNIO_ABOUT_SHOT")) {
            box->grab().save(qEnvironmentVariable("TERNIO_ABOUT_SHOT"));
        }
        QAbstractButton* press = box->button(QMessageBox::Ok);
        if (!aboutPressed) {
            const QList<QAbstractButton*> buttons = box->buttons();
            const auto about =
                std::find_if(buttons.begin(), buttons.end(), [](QAbstractButton* button) {
                    return button->text() == QStringLiteral("About Ternio");
                });
            QVERIFY(about != buttons.end());
            press = *about;
            aboutPressed = true;
        }
        press->click();
    });
    poll.start(5);
    QTest::keyClick(&welcome, Qt::Key_F1);
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen[0].startsWith("How to Play Ternio|over the welcome window|"),
             qPrintable(seen[0]));
    const QStringList about = seen[1].split('|');
    QCOMPARE(about.mid(0, 4),
             QStringList({"About Ternio", "over the welcome window", "icon", "read whole"}));
    QCOMPARE(
        about[4].split('\n'),
        QStringList({"Ternio", "Version " TERNIO_VERSION ", free software under the MIT licence.",
                     QString::fromUtf8("Copyright © 2026 The Ternio developers")}));
    QCOMPARE(AboutText(QStringLiteral("https://games.test/ternio")).split('\n').last(),
             QString("Home page: https://games.test/ternio"));
    QVERIFY(welcome.isVisible());
}

// In a translated language the About box ends with the translators' credit, in that language.
void HowToPlayTest::theAboutBoxCreditsTheTranslators_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("credit");
    QTest::newRow("German") << "de" << QString::fromUtf8("Übersetzung: die Ternio-Entwickler");
    QTest::newRow("Japanese") << "ja" << QString::fromUtf8("翻訳: Ternio の開発者");
    QTest::newRow("Arabic") << "ar" << QString::fromUtf8("الترجمة: مطوّرو Ternio");
}

void HowToPlayTest::theAboutBoxCreditsTheTranslators() {
    QFETCH(QString, language);
    QFETCH(QString, credit);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/ternio_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto backToEnglish =
        qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QStringList lines = AboutText(QString()).split('\n');
    QCOMPARE(lines.last(), credit);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[2], QString::fromUtf8("Copyright © 2026 The Ternio developers"));
}

// Right to left, every line of the About box starts from the right: a line laid out by its own
// first letter would put the Latin name and copyright at the left, the rest at the right.
void HowToPlayTest::theAboutBoxReadsFromItsLanguagesSide_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("Urdu") << "ur" << true;
    QTest::newRow("Hebrew") << "he" << true;
    QTest::newRow("Arabic") << "ar" << true;
    QTest::newRow("Hindi") << "hi" << false;
    QTest::newRow("German") << "de" << false;
}

void HowToPlayTest::theAboutBoxReadsFromItsLanguagesSide() {
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/ternio_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto backToEnglish =
        qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QStringList lines = AboutText(QStringLiteral("https://games.test/ternio"),
                                        rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
                                  .split('\n');
    QCOMPARE(lines.size(), 5);
    for (const QString& line : lines) {
        QVERIFY2(line.isRightToLeft() == rightToLeft, qPrintable(line));
    }
    QCOMPARE(lines[2].right(38), QString::fromUtf8("Copyright © 2026 The Ternio developers"));
}

QTEST_MAIN(HowToPlayTest)
#include "tst_howtoplay.moc"
