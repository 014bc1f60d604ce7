// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/FirstPaintPreparation.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace ternio {

namespace {

QString TextOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        return frame->title();
    }
    return {};
}

}  // namespace

void PrepareFirstPaint(const QWidget& window) {
    // The glyphs are cached per font engine for every raster surface alike, so a scratch
    // picture of the window's size, in the window's pixel format, readies them for the
    // window's own paint.
    QImage scratch(window.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(window.devicePixelRatio());
    QPainter painter(&scratch);
    painter.setLayoutDirection(window.layoutDirection());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString text = TextOf(*widget);
        if (text.isEmpty() || widget->isHidden()) {
            continue;
        }
        painter.setFont(widget->font());
        painter.drawText(QRect(widget->mapTo(&window, QPoint()), widget->size()),
                         Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    }
}

}  // namespace ternio
