// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Build tool: writes the icon for the desktop theme, as PNG files, the scalable SVG and the
// symbolic SVG.
// Usage: ternio_icon_export <output folder> <icon name>. The sizes are the program's own.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>

#include "ui/desktop/TernioIcon.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : ternio::TernioIconSizes()) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path =
            root.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!root.mkpath(folder) || !ternio::RenderTernioIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString scalable = QStringLiteral("scalable/apps");
    QFile svg(root.filePath(scalable + QLatin1Char('/') + name + QStringLiteral(".svg")));
    if (!root.mkpath(scalable) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    QTextStream(&svg) << ternio::TernioIconSvg();
    const QString symbolic = QStringLiteral("symbolic/apps");
    QFile symbolicSvg(
        root.filePath(symbolic + QLatin1Char('/') + name + QStringLiteral("-symbolic.svg")));
    if (!root.mkpath(symbolic) || !symbolicSvg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(symbolicSvg.fileName()));
        return 1;
    }
    QTextStream(&symbolicSvg) << ternio::TernioSymbolicIconSvg();
    return 0;
}
