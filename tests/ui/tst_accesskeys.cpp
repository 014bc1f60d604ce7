// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// An access key's underline never splits a word: each caption is drawn exactly as it is without
// its "&" (the same glyphs, the same advance), and the underline comes on top, under one letter.
// In Arabic and Persian, whose letters join, an underline drawn as a run of its own would show
// the word as isolated letters.
#include <QtTest>

#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "testdoubles/FixedDraw.h"
#include "tests/ui/InstalledLanguage.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "ui/desktop/Application.h"
#include "ui/windows/frmTernio.h"

using namespace ternio;

namespace {

/// Where two pictures of one button differ.
QRect Difference(const QImage& one, const QImage& other) {
    QRect differs;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                differs |= QRect(x, y, 1, 1);
            }
        }
    }
    return differs;
}

/// What is wrong with the button's caption against the same caption without its "&".
QString UnderlineFault(QPushButton& button) {
    const QString caption = button.text();
    const QImage withKey = button.grab().toImage();
    button.setText(QString(caption).remove(QLatin1Char('&')));
    const QImage withoutKey = button.grab().toImage();
    button.setText(caption);
    if (withKey.size() != withoutKey.size()) {
        return QStringLiteral("\"%1\": the button changed its size").arg(caption);
    }
    const QRect differs = Difference(withKey, withoutKey);
    const int lineWidth = std::max(1, button.fontMetrics().lineWidth());
    const int captionWidth = button.fontMetrics().horizontalAdvance(QString(caption).remove('&'));
    if (differs.isEmpty()) {
        return QStringLiteral("\"%1\": no underline").arg(caption);
    }
    if (differs.height() > lineWidth + 1 || differs.width() > captionWidth) {
        return QStringLiteral(
                   "\"%1\": drawn otherwise than without its access key, over %2 by "
                   "%3 px, not only in one letter's underline")
            .arg(caption)
            .arg(differs.width())
            .arg(differs.height());
    }
    return {};
}

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void underlinesKeepEachWordWhole_data();
    void underlinesKeepEachWordWhole();
};

void AccessKeysTest::initTestCase() {
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
}

void AccessKeysTest::underlinesKeepEachWordWhole_data() {
    QTest::addColumn<QString>("language");
    // The scripts whose letters join, and a Latin one, where the underline has always been.
    for (const char* language : {"ar", "fa", "de"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

void AccessKeysTest::underlinesKeepEachWordWhole() {
    QFETCH(QString, language);
    const testing::InstalledLanguage installed(language);
    QVERIFY(installed.IsLoaded());
    QStringList faults;

    // The game's own buttons.
    testing::ScriptedBoxes::Log log;
    frmTernio game(testing::PersonPlays(kMarkX), std::make_unique<testdoubles::FixedDraw>(),
                   std::make_unique<testing::ScriptedBoxes>(log), installed.Row());
    for (const char* name : {"cmdQuit", "cmdPlayAgain"}) {
        auto* button = game.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(button->text().contains('&'));
        if (QString fault = UnderlineFault(*button); !fault.isEmpty()) {
            faults << fault;
        }
    }

    // The message box's own, in the toolkit's words, drawn by the program's style.
    QMessageBox question(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    for (const QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No}) {
        auto* button = qobject_cast<QPushButton*>(question.button(which));
        QVERIFY2(button->text().contains('&'), qPrintable(button->text()));
        if (QString fault = UnderlineFault(*button); !fault.isEmpty()) {
            faults << fault;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(AccessKeysTest)
#include "tst_accesskeys.moc"
