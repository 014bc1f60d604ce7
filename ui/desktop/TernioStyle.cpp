// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/TernioStyle.h"

#include <QPainter>
#include <QStyleFactory>

#include "ui/desktop/AccessKeyText.h"

namespace ternio {

TernioStyle::TernioStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TernioStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// As the base style draws a text, with the access key's underline drawn apart from the text.
void TernioStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                               const QPalette& palette, bool enabled, const QString& text,
                               QPalette::ColorRole textRole) const {
    if (text.isEmpty()) {
        return;
    }
    const QPen savedPen = painter->pen();
    if (textRole != QPalette::NoRole) {
        painter->setPen(QPen(palette.brush(textRole), savedPen.widthF()));
    }
    if (!enabled && proxy()->styleHint(SH_EtchDisabledText) != 0) {
        const QPen pen = painter->pen();
        painter->setPen(palette.light().color());
        DrawAccessKeyText(*painter, rect.adjusted(1, 1, 1, 1), flags, text);
        painter->setPen(pen);
    }
    DrawAccessKeyText(*painter, rect, flags, text);
    painter->setPen(savedPen);
}

}  // namespace ternio
