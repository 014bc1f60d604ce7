// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// One text in each script the game's languages are written in, with its marks and the
// language's digits, drawn in each of the layout's faces as the program picks them for the
// language: a single font draws the whole text, the Latin X, O and name among its letters, and
// it is the font asked for; where the family has no Latin letters (Kannada's), the Latin words
// come whole from the family the table pairs with it.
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
    void aLatinPartnerDrawsWholeWordsOnly();
    void theBoxesDrawTheTextInOneFont_data();
    void theBoxesDrawTheTextInOneFont();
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
        {"ko", "Ternio에 오신 것을 환영합니다! X 또는 O를 고르세요"},
        // The scripts of South and Southeast Asia, with their vowel signs above and below the
        // letters, conjuncts and stacked marks.
        {"hi", "Ternio में आपका स्वागत है! ‘X’ या ‘O’ चुनें — कृष्ण, ज्ञान, ट्रेन, हृदय"},
        {"mr", "Ternio मध्ये आपले स्वागत आहे! ‘X’ किंवा ‘O’ निवडा — ळ, ऱ्या, श्री"},
        {"bn", "Ternio-তে স্বাগতম! ‘X’ বা ‘O’ বেছে নিন — ক্ষ্ম, রূপ, কৃষ্ণ"},
        {"pa", "Ternio ਵਿੱਚ ਜੀ ਆਇਆਂ ਨੂੰ! ‘X’ ਜਾਂ ‘O’ ਚੁਣੋ — ਖ਼ੁਸ਼ੀ, ਪ੍ਰੇਮ"},
        {"gu", "Ternio માં આપનું સ્વાગત છે! ‘X’ અથવા ‘O’ પસંદ કરો — ક્ષ, શ્રી, દ્ધ"},
        {"kn", "Ternio ಗೆ ಸ್ವಾಗತ! ‘X’ ಅಥವಾ ‘O’ ಆಯ್ಕೆಮಾಡಿ, OK — ಕ್ಷ, ಶ್ರೀ, ಪ್ರೀತಿ"},
        {"ml", "Ternio-ലേക്ക് സ്വാഗതം! ‘X’ അല്ലെങ്കിൽ ‘O’ തിരഞ്ഞെടുക്കുക — ൾ ൻ ർ ൽ"},
        {"ta", "Ternio-க்கு வரவேற்கிறோம்! ‘X’ அல்லது ‘O’ தேர்ந்தெடுக்கவும் — க்ஷ ஸ்ரீ"},
        {"te", "Ternio కు స్వాగతం! ‘X’ లేదా ‘O’ ఎంచుకోండి: క్ష్మ, శ్రీ, ప్రే"},
        {"th", "ยินดีต้อนรับสู่ Ternio! เลือก ‘X’ หรือ ‘O’ — ปั้น ฟ้า ญี่ ฎู ฏุ๊"},
        {"ur", "Ternio میں خوش آمدید! ‘X’ یا ‘O’ چنیں: ٹھیک، ڈھول، ژالہ"},
        // Greek, Serbian's Cyrillic, and the Latin letters with marks that the comic face lacks
        // (Romanian's comma below, Lithuanian's ogonek, Vietnamese's stacked accents).
        {"el", "Καλώς ήρθατε στο Ternio! «X» ή «O» — ΐ ΰ ώ Ά"},
        {"sr", "Добродошли у Ternio! „X” или „O” — ђ ћ џ љ њ ј"},
        {"vi", "Chào mừng đến với Ternio! “X” hay “O” — Ẩ Ắ Ỗ ữ ặ"},
        {"ro", "Bun venit în Ternio! „X” sau „O” — ș ț Ș Ț ă â î"},
        {"lt", "Sveiki atvykę į Ternio! „X“ ar „O“ — ą č ę ė į š ų ū ž"},
        {"et", "Tere tulemast Ternio! „X“ või „O“ — õ ä ö ü š ž"},
        {"sl", "Dobrodošli v Ternio! »X« ali »O« — č š ž"},
        {"sw", "Karibu Ternio! “X” au “O” — ng’ombe"}};
    for (const auto& [language, text] : rows) {
        QTest::newRow(language) << QString::fromLatin1(language) << QString::fromUtf8(text);
    }
}

void ScriptFontsTest::oneFontDrawsTheText() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    // The scoreboard's numbers too, in the language's digits.
    const Language& row = LanguageNamed(language);
    QCOMPARE(QString::fromLatin1(row.code), language);
    text += QLatin1Char(' ') + row.WithDigits(QStringLiteral("0123456789"));
    for (const Face face : {Face::Comic, Face::HeavySans, Face::WindowDefault}) {
        const QFont font = MakeFont({face, 12.0}, row);
        const QString family = QFontInfo(font).family();
        QCOMPARE(family, font.family());  // installed, not a substitute
        const QString fault = testing::FontFault(text, font);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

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

// The Kannada family lends no Latin letter: alone, the name comes from a font fontconfig picks;
// with its partner, the name is the partner's, but a word of Latin and Kannada letters changes
// font inside.
void ScriptFontsTest::aLatinPartnerDrawsWholeWordsOnly() {
    const QFont paired = MakeFont({Face::Comic, 12.0}, LanguageNamed(QStringLiteral("kn")));
    QVERIFY(paired.families().contains(QStringLiteral("Navilu")) &&
            paired.families().contains(QStringLiteral("Comic Neue")));
    QVERIFY(testing::FontFault(QString::fromUtf8("Ternio ಗೆ ಸ್ವಾಗತ!"), paired).isEmpty());
    QVERIFY(!testing::FontFault(QString::fromUtf8("Ternioಗೆ ಸ್ವಾಗತ!"), paired).isEmpty());
    const QFont alone(QStringLiteral("Navilu"));
    QVERIFY(!testing::FontFault(QString::fromUtf8("Ternio ಗೆ ಸ್ವಾಗತ!"), alone).isEmpty());
}

// The boxes are drawn in the desktop's font, here the generic sans of a desktop without a theme.
// Where it lacks the language's letters, fontconfig would lend them text by text from whatever
// font claims the language (for Urdu a typewriter face that does not join its final letters):
// there the box takes the language's own plain face. Where the desktop's font draws the text
// alone, the box keeps it.
void ScriptFontsTest::theBoxesDrawTheTextInOneFont_data() {
    oneFontDrawsTheText_data();
}

void ScriptFontsTest::theBoxesDrawTheTextInOneFont() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    const QFont desktop(QStringLiteral("Sans Serif"), 9);
    const QFont font = BoxFont(desktop, LanguageNamed(language));
    const QString fault = testing::FontFault(text, font);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (testing::FontFault(text, desktop).isEmpty()) {
        QCOMPARE(font, desktop);
    }
}

QTEST_MAIN(ScriptFontsTest)
#include "tst_scriptfonts.moc"
