// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The program's widget style: Fusion everywhere, so that controls are drawn in the colours the
// layout gives them whatever the desktop, with plain text buttons in the message boxes.
#pragma once

#include <QProxyStyle>

namespace ternio {

class TernioStyle final : public QProxyStyle {
    Q_OBJECT

  public:
    TernioStyle();

    /// The message boxes' buttons carry no icons. Looking those icons up in the installed icon
    /// themes is most of the cost of the first message box a program shows.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

    /// Every caption the style draws (the message boxes' buttons among them) keeps its words
    /// shaped whole under an access key's underline.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

}  // namespace ternio
