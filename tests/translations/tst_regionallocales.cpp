// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which built-in translation each locale reaches: a region's locale its language's file,
// European Portuguese its own and Brazilian Portuguese its own, and English locales none.
#include <QtTest>

#include <QLocale>

#include "translations/Translations.h"

class RegionalLocalesTest : public QObject {
    Q_OBJECT

  private slots:
    void localeReachesItsLanguage_data();
    void localeReachesItsLanguage();
};

void RegionalLocalesTest::localeReachesItsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");  // empty: English
    const QList<std::pair<const char*, const char*>> rows{{"C", ""},
                                                          {"en_US", ""},
                                                          {"en_GB", ""},
                                                          {"de_DE", "ternio_de"},
                                                          {"de_AT", "ternio_de"},
                                                          {"de_CH", "ternio_de"},
                                                          {"es_ES", "ternio_es"},
                                                          {"es_MX", "ternio_es"},
                                                          {"es_AR", "ternio_es"},
                                                          {"fr_FR", "ternio_fr"},
                                                          {"fr_CA", "ternio_fr"},
                                                          {"fr_BE", "ternio_fr"},
                                                          {"it_IT", "ternio_it"},
                                                          {"it_CH", "ternio_it"},
                                                          {"nl_NL", "ternio_nl"},
                                                          {"nl_BE", "ternio_nl"},
                                                          {"pl_PL", "ternio_pl"},
                                                          {"pt_PT", "ternio_pt"},
                                                          {"pt_AO", "ternio_pt"},
                                                          {"pt_BR", "ternio_pt_BR"}};
    for (const auto& [locale, file] : rows) {
        QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromLatin1(file);
    }
}

void RegionalLocalesTest::localeReachesItsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, file);
    QCOMPARE(ternio::BuiltInTranslation(QLocale(locale)), file);
}

QTEST_GUILESS_MAIN(RegionalLocalesTest)
#include "tst_regionallocales.moc"
