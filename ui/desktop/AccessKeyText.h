// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Captions whose "&" marks an access key, drawn as one shaped run with the key's letter
// underlined beneath it. The toolkit's own way underlines the letter as a run of its own, and in
// scripts whose letters join (Arabic, Persian) that tears the word apart: "أنهِ" would come out
// as three isolated letters.
#pragma once

#include <QString>

class QPainter;
class QRect;

namespace ternio {

/// Draws the text as QPainter::drawText does with these flags (alignment, Qt::TextShowMnemonic
/// or Qt::TextHideMnemonic, ...), in the painter's font, pen and layout direction; with
/// Qt::TextShowMnemonic, the access key's letter is underlined without splitting its word.
void DrawAccessKeyText(QPainter& painter, const QRect& rect, int flags, const QString& text);

}  // namespace ternio
