// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "translations/TextLanguage.h"

namespace ternio {

namespace {

// Where the build puts the compiled translations, among the program's resources.
const QString kBuiltIn = QStringLiteral(":/i18n");

// The names a locale's translation may have, best first: for each language the person reads,
// in their order, its language and region ("pt_BR"), then its language alone ("pt"). Qt's own
// search shortens "pt-Latn-BR" to "pt" before it tries "pt_BR", which would give a Brazilian
// the Portuguese of Portugal.
//
// Chinese has a file for each of its written forms, named after the region whose standard it
// follows: Traditional characters (Hant) as written in Taiwan, Simplified (Hans) as in mainland
// China. Hong Kong and Macau reach the first, Singapore the second.
QStringList Candidates(const QLocale& locale) {
    QStringList names;
    for (const QString& language : locale.uiLanguages()) {
        const QStringList parts = language.split(QLatin1Char('-'));
        const QString& code = parts.first();
        if (parts.size() > 1 && parts.last().size() != 4) {  // four letters name a script
            names << code + QLatin1Char('_') + parts.last();
        }
        if (code == QLatin1String("zh") && parts.contains(QLatin1String("Hant"))) {
            names << QStringLiteral("zh_TW");
        } else if (code == QLatin1String("zh") && parts.contains(QLatin1String("Hans"))) {
            names << QStringLiteral("zh_CN");
        }
        names << code;
    }
    names.removeDuplicates();
    return names;
}

/// The file of the first candidate that exists, as "<name>_<candidate>"; empty if none does.
QString Find(const QLocale& locale, const QString& name, const QString& folder) {
    for (const QString& candidate : Candidates(locale)) {
        QString base = name + QLatin1Char('_') + candidate;
        if (QFile::exists(folder + QLatin1Char('/') + base + QStringLiteral(".qm"))) {
            return base;
        }
    }
    return {};
}

bool Load(QTranslator& translator, const QLocale& locale, const QString& name,
          const QString& folder) {
    const QString base = Find(locale, name, folder);
    return !base.isEmpty() && translator.load(base, folder);
}

/// The translator installed, or null where the person's languages have no file.
const QTranslator* Install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (Load(*translator, QLocale::system(), name, folder)) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace

void LoadTranslations() {
    // Installed last, Qt's own translation is asked first; the game's own captions for Qt's
    // buttons serve only the languages Qt's translations lack.
    if (const QTranslator* game = Install(QStringLiteral("ternio"), kBuiltIn)) {
        SetTextLanguage(QLocale(game->language()));
    }
    Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString BuiltInTranslation(const QLocale& locale) {
    return Find(locale, QStringLiteral("ternio"), kBuiltIn);
}

QString TranslateEarly(const char* context, const char* text) {
    QTranslator translator;
    if (Load(translator, QLocale::system(), QStringLiteral("ternio"), kBuiltIn)) {
        QString translated = translator.translate(context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

}  // namespace ternio
