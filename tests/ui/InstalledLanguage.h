// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A language for the length of a test: the game's built-in translation and the toolkit's own,
// as a session in that language has them, and the fonts and direction that come with them.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "translations/Languages.h"

namespace ternio::testing {

class InstalledLanguage {
  public:
    explicit InstalledLanguage(const QString& language)
        : InstalledLanguage(language, QStringLiteral(":/i18n/ternio_") + language) {}
    /// The language with another catalogue of the game's texts in place of its own, such as
    /// one its translator has not finished.
    InstalledLanguage(const QString& language, const QString& catalogue) {
        m_loaded = m_game.load(catalogue);
        // The toolkit's catalogues lack a few languages, whose boxes take the game's words.
        (void)m_toolkit.load(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&m_game);
        // Installed last, asked first, as the program does.
        QCoreApplication::installTranslator(&m_toolkit);
        m_language = &LanguageNamed(language);
    }
    ~InstalledLanguage() {
        QCoreApplication::removeTranslator(&m_toolkit);
        QCoreApplication::removeTranslator(&m_game);
    }
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    /// The game's translation was found.
    [[nodiscard]] bool IsLoaded() const { return m_loaded; }
    /// What the windows are given for the language: its fonts, digits and key names.
    [[nodiscard]] const Language& Row() const { return *m_language; }

  private:
    QTranslator m_game;
    QTranslator m_toolkit;
    bool m_loaded = false;
    const Language* m_language = &English();
};

}  // namespace ternio::testing
