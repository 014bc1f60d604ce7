// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace ternio {

namespace {

// Where the build puts the compiled translations, among the program's resources.
const QString kBuiltIn = QStringLiteral(":/i18n");

void Install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

void LoadTranslations() {
    Install(QStringLiteral("ternio"), kBuiltIn);
    Install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString TranslateEarly(const char* context, const char* text) {
    QTranslator translator;
    if (translator.load(QLocale::system(), QStringLiteral("ternio"), QStringLiteral("_"),
                        kBuiltIn)) {
        QString translated = translator.translate(context, text);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}

}  // namespace ternio
