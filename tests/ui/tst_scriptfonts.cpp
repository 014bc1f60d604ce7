// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// One text in each script the game's languages are written in, drawn in each of the layout's
// faces as the program picks them for the language: a single font draws the whole text, the
// Latin X, O and name among its letters, and it is the font asked for.
#include <QtTest>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "tests/ui/DrawingFonts.h"
#include "ui/desktop/Fonts.h"

using namespace ternio;

class ScriptFontsTest : public QObject {
    Q_OBJECT

  private slots:
    void oneFontDrawsTheText_data();
    void oneFontDrawsTheText();
    void latinFontsBorrowForOtherScripts();
};

void ScriptFontsTest::oneFontDrawsTheText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    const QList<std::pair<const char*, const char*>> rows{
        {"cs", "Příliš žluťoučký kůň úpěl ďábelské ódy – Ternio"},
        {"hu", "Árvíztűrő tükörfúrógép, „X“ vagy „O“"},
        {"lv", "Ģērbj ķēniņu, Ternio — X vai O"},
        {"tr", "Ternio'ya hoş geldiniz! İğneli ağaç"},
        {"ru", "Добро пожаловать в Ternio! «X» или «O»"},
        {"uk", "Ласкаво просимо до Ternio! Ґаніок їжі"},
        {"bg", "Добре дошли в Ternio! Щъркел"},
        {"ar", "مرحبًا بك في Ternio! اختر X أو O"},
        {"fa", "به Ternio خوش آمدید! X یا O را برگزینید، پچژگ"},
        {"he", "ברוכים הבאים ל־Ternio! בחרו X או O"},
        {"zh_CN", "欢迎来到 Ternio！选择“X”或“O”"},
        {"zh_TW", "歡迎來到 Ternio！選擇「X」或「O」"},
        {"ja", "Ternio へようこそ！「X」か「O」を選んでください"},
        {"ko", "Ternio에 오신 것을 환영합니다! X 또는 O를 고르세요"}};
    for (const auto& [language, text] : rows) {
        QTest::newRow(language) << QString::fromLatin1(language) << QString::fromUtf8(text);
    }
}

void ScriptFontsTest::oneFontDrawsTheText() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    for (const Face face : {Face::Comic, Face::HeavySans, Face::WindowDefault}) {
        const QFont font = MakeFont({face, 12.0}, LanguageNamed(language));
        const QString family = QFontInfo(font).family();
        QCOMPARE(family, font.family());  // installed, not a substitute
        QCOMPARE(testing::DrawingFamilies(text, font), QStringList{family});

        // Drawn, the text leaves ink.
        QImage picture(600, 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.drawText(picture.rect(), Qt::AlignCenter, text);
        painter.end();
        bool inked = false;
        for (int y = 0; y < picture.height() && !inked; ++y) {
            for (int x = 0; x < picture.width() && !inked; ++x) {
                inked = picture.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        QVERIFY2(inked, qPrintable(family));
    }
}

// The check above can fail: the Latin comic face lacks Cyrillic and Turkish letters, so a
// text in them is drawn partly in another font.
void ScriptFontsTest::latinFontsBorrowForOtherScripts() {
    const QFont latinComic = MakeFont({Face::Comic, 12.0}, English());
    QCOMPARE(testing::DrawingFamilies(QStringLiteral("Ternio"), latinComic).size(), 1);
    QCOMPARE(testing::DrawingFamilies(QString::fromUtf8("Добро пожаловать"), latinComic).size(), 2);
    QCOMPARE(testing::DrawingFamilies(QString::fromUtf8("İğne"), latinComic).size(), 2);
}

QTEST_MAIN(ScriptFontsTest)
#include "tst_scriptfonts.moc"
