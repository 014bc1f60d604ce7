// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Build tool: adds the translations of the desktop entry and of the AppStream metadata, from
// the program's own translations, to the English files.
// Usage: ternio_desktop_l10n <desktop in> <desktop out> <metainfo in> <metainfo out> <lang>...
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/DesktopTexts.h"
#include "translations/Languages.h"

namespace {

struct Language {
    QString code;
    std::unique_ptr<QTranslator> translator;
};

// The marked text the English line is, with the number of languages for its %1; null where
// none is.
const char* MarkedText(const QString& text, int languages) {
    for (const char* marked : ternio::kDesktopTexts) {
        const QString source = QString::fromUtf8(marked);
        if (text == (source.contains(QLatin1String("%1")) ? source.arg(languages) : source)) {
            return marked;
        }
    }
    return nullptr;
}

// A marked text in the language, its %1 the number of languages in the language's digits.
QString Translated(const Language& language, const char* marked, int languages) {
    QString translated = language.translator->translate("Desktop", marked);
    if (!translated.contains(QLatin1String("%1"))) {
        return translated;
    }
    return translated.arg(ternio::LanguageNamed(language.code).Number(languages));
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

// The metadata's keywords in one language, from the desktop entry's search words.
QStringList KeywordLines(const QString& indent, const QString& words, const QString& language) {
    QStringList lines;
    for (const QString& word : words.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        lines << QStringLiteral("%1<keyword xml:lang=\"%2\">%3</keyword>")
                     .arg(indent, language, Escaped(word.trimmed()));
    }
    return lines;
}

// Adds "Key[lang]=..." after each translatable key of the desktop entry, and an element with
// xml:lang after each translatable element of the metadata (one a line in the template). The
// metadata's keywords, the desktop entry's search words one a line, get theirs before the end
// of the list.
bool Translate(const QString& in, const QString& out, const std::vector<Language>& languages,
               bool metainfo, QString& problem) {
    QFile source(in);
    QFile target(out);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        problem = QStringLiteral("cannot read %1 or write %2").arg(in, out);
        return false;
    }
    static const QRegularExpression kKey(QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$"));
    static const QRegularExpression kElement(
        QStringLiteral("^(\\s*)<(summary|p|li|caption)>(.*)</\\2>$"));
    static const QRegularExpression kKeyword(QStringLiteral("^(\\s*)<keyword>(.*)</keyword>$"));
    static const QRegularExpression kKeywordsEnd(QStringLiteral("^\\s*</keywords>$"));
    const QString keywords = QString::fromUtf8(ternio::kKeywords);
    QStringList englishKeywords;
    QString keywordIndent;
    QStringList lines;
    for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
        if (metainfo) {
            if (const QRegularExpressionMatch keyword = kKeyword.match(line); keyword.hasMatch()) {
                keywordIndent = keyword.captured(1);
                englishKeywords << keyword.captured(2) + QLatin1Char(';');
            } else if (kKeywordsEnd.match(line).hasMatch()) {
                if (englishKeywords.join(QString()) != keywords) {
                    problem = QStringLiteral("the keywords are not the desktop entry's: %1")
                                  .arg(englishKeywords.join(QString()));
                    return false;
                }
                for (const Language& language : languages) {
                    const QString translated =
                        language.translator->translate("Desktop", ternio::kKeywords);
                    if (!translated.isEmpty()) {
                        lines << KeywordLines(keywordIndent, translated, language.code);
                    }
                }
            }
        }
        lines << line;
        const QRegularExpressionMatch key = metainfo ? QRegularExpressionMatch() : kKey.match(line);
        const QRegularExpressionMatch element =
            metainfo ? kElement.match(line) : QRegularExpressionMatch();
        if (!key.hasMatch() && !element.hasMatch()) {
            continue;
        }
        const QString text = metainfo ? element.captured(3) : key.captured(2);
        // English and every translation.
        const int count = static_cast<int>(languages.size()) + 1;
        const char* marked = MarkedText(text, count);
        if (marked == nullptr) {
            problem = QStringLiteral("not marked for translation: %1").arg(text);
            return false;
        }
        for (const Language& language : languages) {
            const QString translated = Translated(language, marked, count);
            if (translated.isEmpty()) {
                continue;
            }
            lines << (metainfo ? QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                                     .arg(element.captured(1), element.captured(2), language.code,
                                          Escaped(translated))
                               : QStringLiteral("%1[%2]=%3")
                                     .arg(key.captured(1), language.code, translated));
        }
    }
    target.write(lines.join('\n').toUtf8());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s <desktop in> <desktop out> <metainfo in> <metainfo out> "
                     "<language>...\n",
                     argv[0]);
        return 2;
    }
    std::vector<Language> languages;
    for (int arg = 5; arg < argc; ++arg) {
        Language language{QString::fromLatin1(argv[arg]), std::make_unique<QTranslator>()};
        if (!language.translator->load(QStringLiteral(":/i18n/ternio_%1.qm").arg(language.code))) {
            std::fprintf(stderr, "no translation for %s\n", argv[arg]);
            return 1;
        }
        languages.push_back(std::move(language));
    }
    QString problem;
    if (!Translate(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), languages,
                   false, problem) ||
        !Translate(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), languages,
                   true, problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}
