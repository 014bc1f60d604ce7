// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// What is written of the languages outside their table agrees with it: the README's table of
// languages and its count, and the facts the table takes from elsewhere (Qt's catalogues for
// the boxes' buttons and the key names, the translations' direction, the digits).
#include <QtTest>

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include "translations/Languages.h"

using namespace ternio;

namespace {

QString FaceCell(const FaceFamily& face) {
    QString cell = QString::fromLatin1(face.family);
    if (face.weight == FontWeight::Bold) {
        cell += QStringLiteral(" Bold");
    } else if (face.weight == FontWeight::Black) {
        cell += QStringLiteral(" Black");
    }
    if (face.latin != nullptr) {
        cell += QStringLiteral(" + ") + QString::fromLatin1(face.latin);
    }
    return cell;
}

}  // namespace

class LanguageTableTest : public QObject {
    Q_OBJECT

  private slots:
    void readmeAgreesWithTheTable();
    void tableAgreesWithItsSources_data();
    void tableAgreesWithItsSources();
};

void LanguageTableTest::readmeAgreesWithTheTable() {
    QFile readme(QStringLiteral(TERNIO_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString whole = QString::fromUtf8(readme.readAll());
    const qsizetype start = whole.indexOf(QStringLiteral("## Languages"));
    QVERIFY(start >= 0);
    const QString text =
        whole.mid(start, whole.indexOf(QStringLiteral("\n## "), start + 1) - start);
    // | German | `de` | Sie | Comic Neue / Lato Black / Lato |
    static const QRegularExpression kRow(
        QStringLiteral(R"(^\| ([^|]+) \| `([a-zA-Z_]+)` \| [^|]+ \| ([^|]+) \|$)"),
        QRegularExpression::MultilineOption);
    QMap<QString, QString> rows;
    for (const QRegularExpressionMatch& row : kRow.globalMatch(text)) {
        rows.insert(row.captured(2), row.captured(1) + QStringLiteral(": ") + row.captured(3));
    }
    QMap<QString, QString> table;
    for (const Language& language : Languages()) {
        if (&language != &English()) {
            table.insert(QString::fromLatin1(language.code),
                         QStringLiteral("%1: %2 / %3 / %4")
                             .arg(QString::fromUtf8(language.name), FaceCell(language.windows),
                                  FaceCell(language.banner), FaceCell(language.scoreboard)));
        }
    }
    QCOMPARE(rows, table);
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral(R"(The game speaks (\d+) languages besides English)"))
            .match(text);
    QVERIFY(count.hasMatch());
    QCOMPARE(count.captured(1).toLongLong(), static_cast<qlonglong>(Languages().size()) - 1);
}

void LanguageTableTest::tableAgreesWithItsSources_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < Languages().size(); ++row) {
        QTest::newRow(Languages()[row].code) << static_cast<int>(row);
    }
}

void LanguageTableTest::tableAgreesWithItsSources() {
    QFETCH(int, row);
    const Language& language = Languages()[static_cast<std::size_t>(row)];
    const QString code = QString::fromLatin1(language.code);
    const bool english = &language == &English();

    // Qt's catalogue carries the boxes' buttons where the table says so.
    QTranslator qt;
    const bool hasCatalogue = qt.load(QStringLiteral("qtbase_") + code,
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool qtButtons =
        english || (hasCatalogue && !qt.translate("QPlatformTheme", "&Yes").isEmpty() &&
                    !qt.translate("QPlatformTheme", "&No").isEmpty());
    QCOMPARE(language.qtBoxButtons, qtButtons);

    // The Latin key names are there for a catalogue that names the keys otherwise.
    const QString alt = hasCatalogue ? qt.translate("QShortcut", "Alt") : QString();
    QCOMPARE(language.keyNames == KeyNames::latin, !alt.isEmpty() && alt != QLatin1String("Alt") &&
                                                       alt.front().script() != QChar::Script_Latin);

    // The translation is written in the table's direction.
    QTranslator game;
    if (!english) {
        QVERIFY(game.load(QStringLiteral(":/i18n/ternio_") + code));
        QCOMPARE(
            game.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
            language.direction == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));
    }

    // Zero to nine, in one script.
    const QString digits = QString::fromUtf16(language.digits);
    QCOMPARE(digits.size(), 10);
    for (int digit = 0; digit < 10; ++digit) {
        QCOMPARE(digits[digit].digitValue(), digit);
        QCOMPARE(digits[digit].script(), digits[0].script());
    }
}

QTEST_GUILESS_MAIN(LanguageTableTest)
#include "tst_languagetable.moc"
