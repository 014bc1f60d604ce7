// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The language a session gets and the fonts it is drawn in, each case the program started as
// it starts for a person: a process of its own under the session's environment, its
// translations loaded and its windows made as the program does. The first language of the
// person's list that the game speaks wins, English too; each face of each language is drawn in
// its family; where a language's fonts are hidden from fontconfig, the program names the
// package once and draws the texts in a font that has their letters.
#include <QtTest>

#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>

#include "testdoubles/FixedDraw.h"
#include "tests/ui/ScriptedBoxes.h"
#include "tests/ui/TestMarks.h"
#include "translations/Translations.h"
#include "ui/desktop/Application.h"
#include "ui/windows/HowToPlayBox.h"
#include "ui/windows/frmTernio.h"
#include "ui/windows/frmTernioWelcome.h"

using namespace ternio;

namespace {

const char* const kShowArgument = "--show-session";

/// What a process started under the environment shows: its welcome, Qt's Yes, and the family
/// each face is drawn in.
QMap<QString, QString> Shown(const QMap<QString, QString>& environment) {
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        session.remove(QString::fromLatin1(name));
    }
    for (auto variable = environment.begin(); variable != environment.end(); ++variable) {
        session.insert(variable.key(), variable.value());
    }
    session.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(session);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kShowArgument)});
    QMap<QString, QString> shown;
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        shown.insert(QStringLiteral("failure"), QString::fromUtf8(process.readAllStandardError()));
        return shown;
    }
    shown.insert(QStringLiteral("stderr"), QString::fromUtf8(process.readAllStandardError()));
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (line.contains('=')) {
            shown.insert(line.section('=', 0, 0), line.section('=', 1));
        }
    }
    return shown;
}

/// The welcome in the translation of the given language, read from its catalogue; English
/// when empty.
QString WelcomeIn(const QString& code) {
    QString english = QStringLiteral("Welcome to Ternio!");
    QTranslator translator;
    if (code.isEmpty() || !translator.load(QStringLiteral(":/i18n/ternio_%1.qm").arg(code))) {
        return english;
    }
    return translator.translate("Layout", "Welcome to Ternio!");
}

/// The child: starts as the program does and says what it shows.
int ShowSession(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const Language& language = LoadTranslations();
    SetUpApplication(QStringLiteral(TERNIO_APP_ID));
    frmTernioWelcome welcome(language);
    frmTernio game(testing::PersonPlays(kMarkX), nullptr, nullptr, language);
    const auto family = [](const QWidget* widget) { return QFontInfo(widget->font()).family(); };
    QTextStream out(stdout);
    out << "welcome=" << welcome.findChild<QLabel*>(QStringLiteral("Label1"))->text() << '\n'
        << "yes=" << QCoreApplication::translate("QPlatformTheme", "&Yes") << '\n'
        << "windows=" << family(welcome.findChild<QLabel*>(QStringLiteral("Label1"))) << '\n'
        << "buttons=" << family(game.findChild<QPushButton*>(QStringLiteral("cmdQuit"))) << '\n'
        << "banner=" << family(game.findChild<QLabel*>(QStringLiteral("lblWins"))) << '\n'
        << "scoreboard=" << family(game.findChild<QLabel*>(QStringLiteral("Label2"))) << '\n'
        << "marks=" << family(game.findChild<QLabel*>(QStringLiteral("lblBox(0)"))) << '\n';
    // Letters of the welcome its font lacks: drawn as boxes.
    const QLabel* label = welcome.findChild<QLabel*>(QStringLiteral("Label1"));
    int lacking = 0;
    for (const QChar letter : label->text()) {
        lacking += letter.isSpace() || label->fontMetrics().inFont(letter) ? 0 : 1;
    }
    out << "lacking=" << lacking << '\n';
    return 0;
}

}  // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void firstLanguageSpokenWins_data();
    void firstLanguageSpokenWins();
    void eachFaceInItsFamily_data();
    void eachFaceInItsFamily();
    void missingFontsAreNamedAndStoodInFor_data();
    void missingFontsAreNamedAndStoodInFor();
    void numbersAndKeysAsTheLanguageWritesThem_data();
    void numbersAndKeysAsTheLanguageWritesThem();
};

void LanguageChoiceTest::firstLanguageSpokenWins_data() {
    QTest::addColumn<QString>("language");  // LANGUAGE; unset where empty
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("shown");  // the translation shown; empty: English
    QTest::newRow("en_GB:de") << "en_GB:de"
                              << "en_US.UTF-8"
                              << "";
    QTest::newRow("en_GB:en:fr under fr_FR") << "en_GB:en:fr"
                                             << "fr_FR.UTF-8"
                                             << "";
    QTest::newRow("de:en_GB") << "de:en_GB"
                              << "en_US.UTF-8"
                              << "de";
    QTest::newRow("eo:de") << "eo:de"
                           << "en_US.UTF-8"
                           << "de";
    QTest::newRow("fy:nl:en") << "fy:nl:en"
                              << "en_US.UTF-8"
                              << "nl";
    QTest::newRow("rm:de_CH") << "rm:de_CH"
                              << "en_US.UTF-8"
                              << "de";
    QTest::newRow("xx:pt_BR") << "xx:pt_BR"
                              << "en_US.UTF-8"
                              << "pt_BR";
    QTest::newRow("xx:pt_PT") << "xx:pt_PT"
                              << "en_US.UTF-8"
                              << "pt";
    QTest::newRow("eo under fr_FR") << "eo"
                                    << "fr_FR.UTF-8"
                                    << "";
    QTest::newRow("LANG=C") << ""
                            << "C"
                            << "";
    QTest::newRow("LANG=C.UTF-8") << ""
                                  << "C.UTF-8"
                                  << "";
    QTest::newRow("empty, LANG=fr_FR") << ""
                                       << "fr_FR.UTF-8"
                                       << "fr";
    QTest::newRow("empty, LANG=en_GB") << ""
                                       << "en_GB.UTF-8"
                                       << "";
}

void LanguageChoiceTest::firstLanguageSpokenWins() {
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, shown);
    QMap<QString, QString> environment{{QStringLiteral("LANG"), lang}};
    if (!language.isEmpty()) {
        environment.insert(QStringLiteral("LANGUAGE"), language);
    }
    const QMap<QString, QString> session = Shown(environment);
    QVERIFY2(!session.contains(QStringLiteral("failure")),
             qPrintable(session.value(QStringLiteral("failure"))));
    QCOMPARE(session.value(QStringLiteral("welcome")), WelcomeIn(shown));
    // Qt's own texts come in the same language: English ones where the game speaks English.
    if (shown.isEmpty()) {
        QCOMPARE(session.value(QStringLiteral("yes")), QStringLiteral("&Yes"));
    } else {
        QVERIFY(session.value(QStringLiteral("yes")) != QStringLiteral("&Yes"));
    }
}

void LanguageChoiceTest::eachFaceInItsFamily_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("windows");  // the windows' texts and the buttons
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("scoreboard");
    const QString comic = QStringLiteral("Comic Neue");
    const QString lato = QStringLiteral("Lato");
    const QString dejavu = QStringLiteral("DejaVu Sans");
    for (const char* latin : {"ca", "cs", "da", "de", "es", "fi", "fr", "gd", "hr", "hu", "it",
                              "nb", "nl", "nn", "pl", "pt", "pt_BR", "sk", "sv"}) {
        QTest::newRow(latin) << QString::fromLatin1(latin) << comic << lato << lato;
    }
    QTest::newRow("en") << "en_US" << comic << lato << lato;
    for (const char* extended : {"lv", "tr"}) {
        QTest::newRow(extended) << QString::fromLatin1(extended) << "Comfortaa" << lato << lato;
    }
    for (const char* cyrillic : {"bg", "ru", "uk"}) {
        QTest::newRow(cyrillic) << QString::fromLatin1(cyrillic) << "Cantarell" << lato << lato;
    }
    for (const char* rightToLeft : {"ar", "fa", "he"}) {
        QTest::newRow(rightToLeft)
            << QString::fromLatin1(rightToLeft) << dejavu << dejavu << dejavu;
    }
    for (const auto& [language, face] :
         {std::pair{"ja", "Noto Sans CJK JP"}, std::pair{"ko", "Noto Sans CJK KR"},
          std::pair{"zh_CN", "Noto Sans CJK SC"}, std::pair{"zh_TW", "Noto Sans CJK TC"}}) {
        const QString family = QString::fromLatin1(face);
        QTest::newRow(language) << QString::fromLatin1(language) << family << family << family;
    }
}

void LanguageChoiceTest::eachFaceInItsFamily() {
    QFETCH(QString, language);
    QFETCH(QString, windows);
    QFETCH(QString, banner);
    QFETCH(QString, scoreboard);
    const QMap<QString, QString> session =
        Shown({{QStringLiteral("LANGUAGE"), language}, {QStringLiteral("LANG"), "en_US.UTF-8"}});
    QVERIFY2(!session.contains(QStringLiteral("failure")),
             qPrintable(session.value(QStringLiteral("failure"))));
    QCOMPARE(session.value(QStringLiteral("windows")), windows);
    QCOMPARE(session.value(QStringLiteral("buttons")), windows);
    QCOMPARE(session.value(QStringLiteral("banner")), banner);
    QCOMPARE(session.value(QStringLiteral("scoreboard")), scoreboard);
    // The marks are the game's pieces, alike in every language.
    QCOMPARE(session.value(QStringLiteral("marks")), QStringLiteral("Comic Neue"));
    // Every font was there: nothing said about missing ones.
    QVERIFY2(!session.value(QStringLiteral("stderr")).contains(QLatin1String("ternio: ")),
             qPrintable(session.value(QStringLiteral("stderr"))));
}

void LanguageChoiceTest::missingFontsAreNamedAndStoodInFor_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("hidden");  // families hidden; none: no fonts at all
    QTest::addColumn<QString>("package");
    QTest::addColumn<int>("lines");  // one for each missing family
    QTest::newRow("ja without Noto Sans CJK JP")
        << "ja" << QStringList{"Noto Sans CJK JP"} << "fonts-noto-cjk" << 1;
    QTest::newRow("ar without DejaVu Sans")
        << "ar" << QStringList{"DejaVu Sans"} << "fonts-dejavu-core" << 1;
    QTest::newRow("ru without Cantarell and Lato")
        << "ru" << QStringList{"Cantarell", "Lato"} << "fonts-cantarell fonts-lato" << 2;
    // The program finds the files of its own families.
    QTest::newRow("en, no fonts at all") << "en" << QStringList{} << "" << 0;
    QTest::newRow("ja, no fonts at all") << "ja" << QStringList{} << "fonts-noto-cjk" << 1;
}

void LanguageChoiceTest::missingFontsAreNamedAndStoodInFor() {
    QFETCH(QString, language);
    QFETCH(QStringList, hidden);
    QFETCH(QString, package);
    QFETCH(int, lines);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The system's configuration with the families rejected; or one that knows no folder.
    QString configuration = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    if (!hidden.isEmpty()) {
        configuration += QStringLiteral(
            "<include>/etc/fonts/fonts.conf</include>\n<selectfont>"
            "<rejectfont>\n");
        for (const QString& family : hidden) {
            configuration += QStringLiteral(
                                 "<pattern><patelt name=\"family\"><string>%1"
                                 "</string></patelt></pattern>\n")
                                 .arg(family);
        }
        configuration += QStringLiteral("</rejectfont></selectfont>\n");
    }
    configuration +=
        QStringLiteral("<cachedir>%1/cache</cachedir>\n</fontconfig>\n").arg(folder.path());
    QFile file(folder.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(configuration.toUtf8());
    file.close();

    const QMap<QString, QString> session =
        Shown({{QStringLiteral("LANGUAGE"), language},
               {QStringLiteral("LANG"), "en_US.UTF-8"},
               {QStringLiteral("FONTCONFIG_FILE"), file.fileName()}});
    QVERIFY2(!session.contains(QStringLiteral("failure")),
             qPrintable(session.value(QStringLiteral("failure"))));
    // Said once for each missing family, in the language, naming the packages.
    QStringList said;
    for (const QString& line : session.value(QStringLiteral("stderr")).split('\n')) {
        if (line.startsWith(QLatin1String("ternio: "))) {
            said << line;
        }
    }
    QCOMPARE(said.size(), lines);
    for (const QString& line : said) {
        QVERIFY2(line.contains(QStringLiteral("apt install ") + package), qPrintable(line));
    }
    if (language != QLatin1String("en")) {
        QVERIFY2(!said.first().contains(QLatin1String("is missing")), qPrintable(said.first()));
    }
    // Drawn in another font that has every letter, not as boxes.
    QVERIFY(!hidden.contains(session.value(QStringLiteral("windows"))));
    QVERIFY(!session.value(QStringLiteral("windows")).isEmpty());
    QCOMPARE(session.value(QStringLiteral("lacking")), QStringLiteral("0"));
}

void LanguageChoiceTest::numbersAndKeysAsTheLanguageWritesThem_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("quit");  // Ctrl+Q as the keyboard prints it
    QTest::newRow("fa") << "fa" << QString::fromUtf8("۰") << QString::fromUtf8("۱")
                        << QString::fromUtf8(TERNIO_VERSION)
                               .replace('1', QString::fromUtf8("۱"))
                               .replace('0', QString::fromUtf8("۰"))
                        << "Ctrl+Q";
    QTest::newRow("ar") << "ar"
                        << "0"
                        << "1" << TERNIO_VERSION << "Ctrl+Q";
    QTest::newRow("de") << "de"
                        << "0"
                        << "1" << TERNIO_VERSION << "Strg+Q";
    QTest::newRow("en") << "en"
                        << "0"
                        << "1" << TERNIO_VERSION << "Ctrl+Q";
}

// The rules count in Western digits; the window shows and says the scores in the language's,
// and the help box writes the version so and names the keys as the key caps do.
void LanguageChoiceTest::numbersAndKeysAsTheLanguageWritesThem() {
    QFETCH(QString, language);
    QFETCH(QString, zero);
    QFETCH(QString, one);
    QFETCH(QString, version);
    QFETCH(QString, quit);
    const Language& loaded = LoadTranslations({language});
    const auto backToEnglish = qScopeGuard([] { LoadTranslations({QStringLiteral("en")}); });
    testing::ScriptedBoxes::Log boxes;
    frmTernio game(testing::PersonPlays(kMarkX),
                   std::make_unique<testdoubles::FixedDraw>(testdoubles::kPersonOpens),
                   std::make_unique<testing::ScriptedBoxes>(boxes), loaded);
    game.Form_Load();
    game.show();
    const auto* played = game.findChild<QLabel*>(QStringLiteral("lblGamesPlayed"));
    QCOMPARE(played->text(), zero);
    QCOMPARE(game.findChild<QLabel*>(QStringLiteral("lblGamesWon"))->text(), zero);
    // The person wins along the top row.
    for (const int cell : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        if (played->text() != zero) {
            break;
        }
        auto* box = game.findChild<QLabel*>(QStringLiteral("lblBox(%1)").arg(cell));
        if (box->text().isEmpty()) {
            QTest::mouseClick(box, Qt::LeftButton);
        }
    }
    QCOMPARE(played->text(), one);
    const QString help = HowToPlayText(QString(), loaded);
    QVERIFY2(help.contains(version), qPrintable(help));
    QVERIFY2(help.contains(quit), qPrintable(help));
}

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], kShowArgument) == 0) {
        return ShowSession(argc, argv);
    }
    QApplication app(argc, argv);
    LanguageChoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagechoice.moc"
