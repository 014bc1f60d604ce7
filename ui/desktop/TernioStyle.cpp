// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/TernioStyle.h"

#include <QStyleFactory>

namespace ternio {

TernioStyle::TernioStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int TernioStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace ternio
