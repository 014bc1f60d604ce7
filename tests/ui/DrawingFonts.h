// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Which fonts the toolkit draws a text in: the font asked for, and any it borrows letters from
// where that one lacks them.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

namespace ternio::testing {

/// The families of the fonts that draw the text on one line in the given font.
inline QStringList DrawingFamilies(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (!families.contains(run.rawFont().familyName())) {
            families << run.rawFont().familyName();
        }
    }
    return families;
}

}  // namespace ternio::testing
