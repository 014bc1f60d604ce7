// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace ternio {

namespace {

// Where the build puts the compiled translations, among the program's resources.
const QString kBuiltIn = QStringLiteral(":/i18n");
// The translators this code installed, so that loading again replaces them.
const QString kInstalled = QStringLiteral("ternio-translation");

QString BuiltInFile(const QString& code) {
    return QStringLiteral("%1/ternio_%2.qm").arg(kBuiltIn, code);
}

// The names one entry of the person's list may reach, best first: its language and region
// ("pt_BR"), then its language alone ("pt"). Qt's own search shortens "pt-Latn-BR" to "pt"
// before it tries "pt_BR", which would give a Brazilian the Portuguese of Portugal.
//
// Chinese has a file for each of its written forms, named after the region whose standard it
// follows: Traditional characters (Hant) as written in Taiwan, Simplified (Hans) as in mainland
// China. Hong Kong and Macau reach the first, Singapore the second.
//
// A locale written in another script than its language's file reaches no file of the
// language: Punjabi in Pakistan is written in the Arabic script (Shahmukhi), whose readers the
// Gurmukhi file does not serve, so the next language of the person's list is asked. Serbian
// is the exception: its readers read both of its alphabets, and a Latin-script Serbian locale
// reads the Cyrillic file, as the desktop's own translations do where they have no Latin one.
QStringList Candidates(const QString& entry) {
    const QStringList parts = entry.split(QLatin1Char('-'));
    const QString& code = parts.first();
    const QLocale asked(entry);
    const QLocale written(code);
    if (code != QLatin1String("sr") && code != QLatin1String("zh") &&
        asked.language() == written.language() && asked.script() != written.script()) {
        return {};
    }
    QStringList names;
    if (parts.size() > 1 && parts.last().size() != 4) {  // four letters name a script
        names << code + QLatin1Char('_') + parts.last();
    }
    if (code == QLatin1String("zh") && parts.contains(QLatin1String("Hant"))) {
        names << QStringLiteral("zh_TW");
    } else if (code == QLatin1String("zh") && parts.contains(QLatin1String("Hans"))) {
        names << QStringLiteral("zh_CN");
    }
    names << code;
    return names;
}

void Install(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(kInstalled);
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

const Language& ChooseLanguage(const QStringList& preferences) {
    for (const QString& entry : preferences) {
        const QStringList names = Candidates(entry);
        // English is built in: an English entry means the game's own texts.
        if (!names.isEmpty() && names.last() == QLatin1String("en")) {
            return English();
        }
        for (const QString& name : names) {
            if (QFile::exists(BuiltInFile(name))) {
                return LanguageNamed(name);
            }
        }
    }
    return English();
}

const Language& LoadTranslations() {
    return LoadTranslations(QLocale::system().uiLanguages());
}

const Language& LoadTranslations(const QStringList& preferences) {
    for (QTranslator* previous : QCoreApplication::instance()->findChildren<QTranslator*>(
             kInstalled, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    const Language& language = ChooseLanguage(preferences);
    if (&language == &English()) {
        return language;
    }
    // Installed last, Qt's own translation is asked first; the game's own captions for Qt's
    // buttons serve only the languages Qt's translations lack.
    const QString code = QString::fromLatin1(language.code);
    Install(BuiltInFile(code));
    Install(QStringLiteral("%1/qtbase_%2.qm")
                .arg(QLibraryInfo::path(QLibraryInfo::TranslationsPath), code));
    return language;
}

QString BuiltInTranslation(const QLocale& locale) {
    const Language& language = ChooseLanguage(locale.uiLanguages());
    return &language == &English() ? QString()
                                   : QStringLiteral("ternio_") + QLatin1String(language.code);
}

QString TranslateEarly(const char* context, const char* text) {
    const Language& language = ChooseLanguage(QLocale::system().uiLanguages());
    QTranslator translator;
    if (&language != &English() &&
        translator.load(BuiltInFile(QString::fromLatin1(language.code)))) {
        QString translated = translator.translate(context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

}  // namespace ternio
