// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Thai word breaking loaded ahead of the first Thai text: only in a Thai session, and the very
// breaker the toolkit then finds its Thai line breaks with.
#include <QtTest>

#include <dlfcn.h>
#include <QTextBoundaryFinder>

#include "translations/Languages.h"
#include "ui/desktop/WordBreakPreparation.h"

using namespace ternio;

namespace {

bool WordBreakerLoaded() {
    void* library = dlopen("libthai.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library != nullptr) {
        dlclose(library);
    }
    return library != nullptr;
}

}  // namespace

class WordBreaksTest : public QObject {
    Q_OBJECT

  private slots:
    // In this order: once loaded, the library stays for the rest of the process.
    void otherScriptsLoadNothing_data();
    void otherScriptsLoadNothing();
    void thaiLoadsTheBreakerTheToolkitBreaksLinesWith();
};

void WordBreaksTest::otherScriptsLoadNothing_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : {"en", "hi", "ur", "ja", "vi"}) {
        QTest::newRow(code) << QString::fromLatin1(code);
    }
}

void WordBreaksTest::otherScriptsLoadNothing() {
    QFETCH(QString, code);
    StartLoadingWordBreaks(LanguageNamed(code));
    WaitForWordBreaks();
    QVERIFY(!WordBreakerLoaded());
}

void WordBreaksTest::thaiLoadsTheBreakerTheToolkitBreaksLinesWith() {
    StartLoadingWordBreaks(LanguageNamed(QStringLiteral("th")));
    WaitForWordBreaks();
    QVERIFY(WordBreakerLoaded());
    // "Press OK to begin": a line may break between the words กด ตกลง เพื่อ เริ่ม, which no
    // space separates, and nowhere inside one.
    const QString text = QStringLiteral("กดตกลงเพื่อเริ่ม");
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QList<qsizetype> breaks;
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < text.size();
         at = lines.toNextBoundary()) {
        breaks << at;
    }
    QCOMPARE(breaks, (QList<qsizetype>{2, 6, 11}));
}

QTEST_APPLESS_MAIN(WordBreaksTest)
#include "tst_wordbreaks.moc"
