// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Translators get whole sentences and give them back whole: every message of every language is
// translated, keeps its arguments, the toolkit's own texts are the toolkit's words, and the code
// never re-cases a translated text or puts one translated text inside another.
#include <QtTest>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  ///< the translation's state: empty when finished
};

QList<Message> ReadMessages(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    return messages;
}

/// A space a line may break at: any but the no-break ones.
bool IsBreakableSpace(QChar c) {
    return c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F) && c != QChar(0x2007);
}

/// Where the translation writes one of the source's digit groups ("7 8 9"): the digits in its
/// order, in any script's digits, with at most a few signs or a short word between them (a
/// comma, "و"); what lies between each two of them.
QList<QStringList> DigitGroups(const QString& text, const QList<int>& group) {
    QList<qsizetype> digits;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isDigit()) {
            digits << at;
        }
    }
    constexpr qsizetype kMostBetween = 4;
    QList<QStringList> found;
    for (qsizetype first = 0; first + group.size() <= digits.size(); ++first) {
        QStringList between;
        bool matches = true;
        for (qsizetype index = 0; index < group.size() && matches; ++index) {
            const qsizetype at = digits[first + index];
            matches = text[at].digitValue() == group[index];
            if (matches && index > 0) {
                const qsizetype previous = digits[first + index - 1];
                matches = at - previous - 1 <= kMostBetween;
                between << text.mid(previous + 1, at - previous - 1);
            }
        }
        if (matches) {
            found << between;
        }
    }
    return found;
}

QSet<QString> Arguments(const QString& text) {
    QSet<QString> arguments;
    static const QRegularExpression kArgument(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& match : kArgument.globalMatch(text)) {
        arguments << match.captured();
    }
    return arguments;
}

}  // namespace

class SentencesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyMessageIsTranslatedWhole_data();
    void everyMessageIsTranslatedWhole();
    void toolkitTextsAreTheToolkitsOwn_data();
    void toolkitTextsAreTheToolkitsOwn();
    void noTranslatedTextIsRecasedOrNested();
    void noLineBreaksADigitGroupOrAShortWord_data();
    void noLineBreaksADigitGroupOrAShortWord();
};

void SentencesTest::everyMessageIsTranslatedWhole_data() {
    QTest::addColumn<QString>("path");
    for (const QString& language : QStringLiteral(TERNIO_LANGUAGES).split(',')) {
        QTest::newRow(qPrintable(language))
            << QStringLiteral(TERNIO_SOURCE_DIR "/translations/ternio_%1.ts").arg(language);
    }
}

void SentencesTest::everyMessageIsTranslatedWhole() {
    QFETCH(QString, path);
    const QList<Message> messages = ReadMessages(path);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    QStringList faults;
    for (const Message& message : messages) {
        const QString where = message.context + QLatin1String(": ") + message.source;
        if (!message.type.isEmpty() || message.translation.isEmpty()) {
            faults << QStringLiteral("not translated (%1): %2").arg(message.type, where);
        } else if (Arguments(message.translation) != Arguments(message.source)) {
            faults << QStringLiteral("other arguments: %1 -> %2").arg(where, message.translation);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The toolkit's own texts (the boxes' buttons, the layout direction) say what the toolkit's
// translation says, where it has one; the direction is the language's.
void SentencesTest::toolkitTextsAreTheToolkitsOwn_data() {
    everyMessageIsTranslatedWhole_data();
}

void SentencesTest::toolkitTextsAreTheToolkitsOwn() {
    QFETCH(QString, path);
    const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
    QTranslator toolkit;
    const bool hasOwn = toolkit.load(QStringLiteral("qtbase_") + language,
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    int compared = 0;
    for (const Message& message : ReadMessages(path)) {
        if (message.context == QLatin1String("QGuiApplication")) {
            QCOMPARE(message.source, QStringLiteral("QT_LAYOUT_DIRECTION"));
            QCOMPARE(message.translation, QLocale(language).textDirection() == Qt::RightToLeft
                                              ? QStringLiteral("RTL")
                                              : QStringLiteral("LTR"));
            ++compared;
        }
        if (message.context != QLatin1String("QPlatformTheme") || !hasOwn) {
            continue;
        }
        const QString own = toolkit.translate("QPlatformTheme", qPrintable(message.source));
        if (!own.isEmpty()) {
            QCOMPARE(message.translation, own);
        }
    }
    QCOMPARE(compared, 1);
}

// Read off the program's sources: a translated text followed by a change of case, or an
// argument list that translates another text.
void SentencesTest::noTranslatedTextIsRecasedOrNested() {
    static const QRegularExpression kRecased(QStringLiteral(
        R"re(\b(tr|translate|TranslateEarly)\((?:[^;]|\n)*?\)\s*\.(toLower|toUpper|toCaseFolded)\()re"));
    static const QRegularExpression kNested(QStringLiteral(
        R"re(\.arg\((?:[^;]|\n)*?\b(tr|translate|TranslateEarly|LayoutText|CellName)\()re"));
    QStringList faults;
    int files = 0;
    for (const char* folder : {"game", "opponent", "ui", "app", "translations"}) {
        QDirIterator sources(QStringLiteral(TERNIO_SOURCE_DIR "/") + QLatin1String(folder),
                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile file(sources.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            const QString code = QString::fromUtf8(file.readAll());
            for (const QRegularExpression* pattern : {&kRecased, &kNested}) {
                const QRegularExpressionMatch match = pattern->match(code);
                if (match.hasMatch()) {
                    faults << file.fileName() + QLatin1String(": ") + match.captured();
                }
            }
        }
    }
    QVERIFY(files > 20);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The help box wraps its lines: a group of digits written as one ("7 8 9", the keypad's row)
// stays on one line, in every language; and in the languages whose typography keeps a one-
// letter word (a preposition, a conjunction) with the next, so does each.
void SentencesTest::noLineBreaksADigitGroupOrAShortWord_data() {
    everyMessageIsTranslatedWhole_data();
}

void SentencesTest::noLineBreaksADigitGroupOrAShortWord() {
    QFETCH(QString, path);
    const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
    const bool oneLetterWordsBind = QStringList{"pl", "cs", "sk"}.contains(language);
    static const QRegularExpression kShortWordBreak(QStringLiteral(R"((?:^|\s)(\p{L}) )"),
                                                    QRegularExpression::MultilineOption);
    QStringList faults;
    int groups = 0;
    for (const Message& message : ReadMessages(path)) {
        for (const QList<int>& group : {QList<int>{7, 8, 9}, QList<int>{1, 2, 3}}) {
            QStringList digits;
            for (const int digit : group) {
                digits << QString::number(digit);
            }
            if (!message.source.contains(digits.join(QLatin1Char(' ')))) {
                continue;
            }
            const QList<QStringList> found = DigitGroups(message.translation, group);
            if (found.isEmpty()) {
                faults << QStringLiteral("no %1 in: %2").arg(digits.join(' '), message.translation);
            }
            for (const QStringList& between : found) {
                ++groups;
                for (const QString& gap : between) {
                    if (std::any_of(gap.begin(), gap.end(), IsBreakableSpace)) {
                        faults << QStringLiteral("%1 may break at a space in: %2")
                                      .arg(digits.join(' '), message.translation);
                        break;
                    }
                }
            }
        }
        if (oneLetterWordsBind && message.context == QLatin1String("Help")) {
            for (const QRegularExpressionMatch& match :
                 kShortWordBreak.globalMatch(message.translation)) {
                faults << QStringLiteral("a line may break after \"%1\" in: %2")
                              .arg(match.captured(1), message.translation);
            }
        }
    }
    QVERIFY(groups >= 2);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(SentencesTest)
#include "tst_sentences.moc"
