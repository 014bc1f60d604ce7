// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which built-in translation each locale reaches: a region's locale its language's file,
// European Portuguese its own and Brazilian Portuguese its own, each Chinese locale the file of
// its written form, Norwegian the Bokmål file, and English locales none. Serbian in the Latin
// alphabet reads the Cyrillic file; Punjabi in the Arabic script (Pakistan's Shahmukhi) does
// not get the Gurmukhi file, which its readers cannot read.
#include <QtTest>

#include <QLocale>

#include "translations/Translations.h"

// Checks, one row at a time, which translation file name BuiltInTranslation gives for a locale.
// The data function lists locale names with the expected names, and the test function then runs
// for each row, turning the locale name into a QLocale and comparing the answer with the row. The
// rows share no state, so their order has no effect on the outcome. The table is written by hand
// and is not compared with the program's own list of languages, so a new language is covered here
// once a row is added for it.
class RegionalLocalesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs the two slots by name: the one ending in _data is called first to fill the
    // table and is not run as a test itself. Both have to stay private slots, and renaming one
    // means renaming the other, or the test finds no rows to fetch from.
    void localeReachesItsLanguage_data();
    void localeReachesItsLanguage();
};

// Several regions of one language stand side by side to show that the region makes no difference
// there (de_DE, de_AT and de_CH all expect ternio_de), while pt and zh show where it does: pt_AO
// expects ternio_pt but pt_BR expects ternio_pt_BR.
void RegionalLocalesTest::localeReachesItsLanguage_data() {
    // The column's name and type are what QFETCH asks for below, so a change here has to be made
    // there too.
    QTest::addColumn<QString>("locale");
    // A bare name with no folder and no suffix, spelled exactly as the function returns it, since
    // the comparison also minds upper and lower case.
    QTest::addColumn<QString>("file");  // empty: English
    // Some rows hold rules that are easy to break. no_NO expects the same file as nb_NO, but nn_NO
    // has its own. zh_HK and zh_MO name no script, yet expect the file of zh_TW and not that of
    // zh_CN. pa_PK also names no script and must come out like pa_Arab_PK, so the region alone has
    // to decide it, whereas pa_IN and pa_Guru_IN both expect ternio_pa. sr_Latn comes without a
    // region as well as with one.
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
                                                          {"pt_BR", "ternio_pt_BR"},
                                                          {"ar_EG", "ternio_ar"},
                                                          {"ar_SA", "ternio_ar"},
                                                          {"ar_MA", "ternio_ar"},
                                                          {"bg_BG", "ternio_bg"},
                                                          {"ca_ES", "ternio_ca"},
                                                          {"ca_AD", "ternio_ca"},
                                                          {"cs_CZ", "ternio_cs"},
                                                          {"da_DK", "ternio_da"},
                                                          {"fa_IR", "ternio_fa"},
                                                          {"fa_AF", "ternio_fa"},
                                                          {"fi_FI", "ternio_fi"},
                                                          {"gd_GB", "ternio_gd"},
                                                          {"he_IL", "ternio_he"},
                                                          {"hr_HR", "ternio_hr"},
                                                          {"hr_BA", "ternio_hr"},
                                                          {"hu_HU", "ternio_hu"},
                                                          {"ja_JP", "ternio_ja"},
                                                          {"ko_KR", "ternio_ko"},
                                                          {"lv_LV", "ternio_lv"},
                                                          {"nb_NO", "ternio_nb"},
                                                          {"no_NO", "ternio_nb"},
                                                          {"nn_NO", "ternio_nn"},
                                                          {"ru_RU", "ternio_ru"},
                                                          {"ru_UA", "ternio_ru"},
                                                          {"ru_KZ", "ternio_ru"},
                                                          {"sk_SK", "ternio_sk"},
                                                          {"sv_SE", "ternio_sv"},
                                                          {"sv_FI", "ternio_sv"},
                                                          {"tr_TR", "ternio_tr"},
                                                          {"tr_CY", "ternio_tr"},
                                                          {"uk_UA", "ternio_uk"},
                                                          {"zh_CN", "ternio_zh_CN"},
                                                          {"zh_SG", "ternio_zh_CN"},
                                                          {"zh_TW", "ternio_zh_TW"},
                                                          {"zh_HK", "ternio_zh_TW"},
                                                          {"zh_MO", "ternio_zh_TW"},
                                                          {"hi_IN", "ternio_hi"},
                                                          {"bn_BD", "ternio_bn"},
                                                          {"bn_IN", "ternio_bn"},
                                                          {"ur_PK", "ternio_ur"},
                                                          {"ur_IN", "ternio_ur"},
                                                          {"id_ID", "ternio_id"},
                                                          {"ms_MY", "ternio_ms"},
                                                          {"ms_SG", "ternio_ms"},
                                                          {"vi_VN", "ternio_vi"},
                                                          {"th_TH", "ternio_th"},
                                                          {"mr_IN", "ternio_mr"},
                                                          {"te_IN", "ternio_te"},
                                                          {"ta_IN", "ternio_ta"},
                                                          {"ta_LK", "ternio_ta"},
                                                          {"gu_IN", "ternio_gu"},
                                                          {"kn_IN", "ternio_kn"},
                                                          {"ml_IN", "ternio_ml"},
                                                          {"pa_IN", "ternio_pa"},
                                                          {"pa_Guru_IN", "ternio_pa"},
                                                          {"pa_PK", ""},
                                                          {"pa_Arab_PK", ""},
                                                          {"sw_KE", "ternio_sw"},
                                                          {"sw_TZ", "ternio_sw"},
                                                          {"fil_PH", "ternio_fil"},
                                                          {"el_GR", "ternio_el"},
                                                          {"el_CY", "ternio_el"},
                                                          {"ro_RO", "ternio_ro"},
                                                          {"ro_MD", "ternio_ro"},
                                                          {"lt_LT", "ternio_lt"},
                                                          {"et_EE", "ternio_et"},
                                                          {"sl_SI", "ternio_sl"},
                                                          {"sr_RS", "ternio_sr"},
                                                          {"sr_ME", "ternio_sr"},
                                                          {"sr_Latn_RS", "ternio_sr"},
                                                          {"sr_Latn", "ternio_sr"}};
    // The locale name serves twice, as the row's tag and as its first value. A failure therefore
    // names the locale, and one row can be run alone by giving its tag after the function's name.
    // Keep each locale to one row so that a tag stays unambiguous.
    for (const auto& [locale, file] : rows) {
        // Values fill the columns in the order they were added. Both are strings, so swapping them
        // would still compile and pass Qt's type check.
        QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromLatin1(file);
    }
}

// A failed comparison returns from this call only, so the remaining rows are still tried and one
// run reports every locale that goes wrong.
void RegionalLocalesTest::localeReachesItsLanguage() {
    // QFETCH declares a local variable named after the column.
    QFETCH(QString, locale);
    QFETCH(QString, file);
    // The locale is built from the row and not taken from the system, so the argument is the same
    // on every machine. QLocale falls back to the C locale for a name it cannot read, so a
    // misspelled locale would test the C row's case again instead of its own.
    QCOMPARE(ternio::BuiltInTranslation(QLocale(locale)), file);
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc output is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(RegionalLocalesTest)
#include "tst_regionallocales.moc"
