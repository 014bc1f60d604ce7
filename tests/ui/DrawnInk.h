// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Where a control's text leaves its ink: the text drawn as the control draws it, in a picture
// larger than the control on every side. A control's own picture ends at its edges, so ink that
// a font puts left of the text's start (the tonos of a Greek capital), right of its advance,
// above or below its line would be cut there unseen; here it is found.
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/controls/FrameBox.h"
#include "ui/desktop/AccessKeyText.h"

namespace ternio::testing {

/// A control's text, drawn black on white beyond its edges.
struct DrawnInk {
    /// The ink's bounds in the control's own coordinates; beyond 0 and its size where the ink
    /// crosses an edge, null where the text leaves none.
    QRect ink;
    /// The picture, the control's rectangle at (beyond, beyond).
    QImage picture;
    int beyond = 0;
    /// The ink reaches the picture's own edge, so it may reach further still.
    bool reachesPictureEdge = false;
};

/// How dark a pixel of black text on white must be to count as ink: a quarter of a pixel's
/// cover. The faint fringe a smoothed stroke leaves beside it is no letter's part, and is not
/// missed where an edge cuts it off.
constexpr int kInkDarkness = 64;

/// How dark a pixel is, 0 for white, 255 for black in its darkest channel.
inline int Darkness(QRgb pixel) {
    return 255 - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

/// The bounds of the picture's ink.
inline QRect InkBounds(const QImage& picture) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (Darkness(picture.pixel(x, y)) >= kInkDarkness) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

/// How far the picture reaches beyond the control: twice the font's line, more than any mark or
/// tail of a letter reaches from its line.
inline int PictureBeyond(const QWidget& control) {
    return 2 * QFontMetrics(control.font()).height();
}

/// The picture's ink, in the coordinates of the control it was drawn around.
inline DrawnInk Measured(QImage picture, int beyond) {
    DrawnInk drawn{InkBounds(picture), std::move(picture), beyond, false};
    if (!drawn.ink.isNull()) {
        drawn.reachesPictureEdge = drawn.ink.left() == 0 || drawn.ink.top() == 0 ||
                                   drawn.ink.right() == drawn.picture.width() - 1 ||
                                   drawn.ink.bottom() == drawn.picture.height() - 1;
        drawn.ink.translate(-beyond, -beyond);
    }
    return drawn;
}

/// Draws with a painter set up as a control's own: its font and direction, the origin at the
/// control's top left corner.
inline DrawnInk DrawnBeyondEdges(const QWidget& control,
                                 const std::function<void(QPainter&)>& draw) {
    const int beyond = PictureBeyond(control);
    QImage picture(control.size().grownBy({beyond, beyond, beyond, beyond}), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.translate(beyond, beyond);
        painter.setFont(control.font());
        painter.setLayoutDirection(control.layoutDirection());
        painter.setPen(Qt::black);
        draw(painter);
    }
    return Measured(std::move(picture), beyond);
}

/// A label's text: drawn by a label of its kind, alike but for the room beyond each edge, so that
/// the toolkit's own label code places it. The text keeps its place from the edges it is aligned
/// to and has the whole picture on the other sides: where a line is wider or taller than the
/// label's room for it, the label cuts it at that room, and the test would not see it.
inline DrawnInk LabelInk(const QLabel& label) {
    const int beyond = PictureBeyond(label);
    const Qt::Alignment alignment =
        QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    const QMargins own = label.contentsMargins();
    const auto side = [beyond](bool alignedTo, bool centred, int margin) {
        return alignedTo ? margin + beyond : centred ? margin : 0;
    };
    const bool across = (alignment & Qt::AlignHCenter) != 0;
    const bool down = (alignment & Qt::AlignVCenter) != 0;
    const QMargins margins(side((alignment & Qt::AlignLeft) != 0, across, own.left()),
                           side((alignment & Qt::AlignTop) != 0, down, own.top()),
                           side((alignment & Qt::AlignRight) != 0, across, own.right()),
                           side((alignment & Qt::AlignBottom) != 0, down, own.bottom()));
    QLabel copy;
    copy.setFont(label.font());
    copy.setLayoutDirection(label.layoutDirection());
    copy.setTextFormat(label.textFormat());
    copy.setAlignment(label.alignment());
    copy.setWordWrap(label.wordWrap());
    copy.setIndent(label.indent());
    copy.setMargin(label.margin());
    copy.setContentsMargins(margins);
    copy.setText(label.text());
    QPalette palette = copy.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    copy.setPalette(palette);
    copy.resize(label.size().grownBy({beyond, beyond, beyond, beyond}));
    QImage picture(copy.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    copy.render(&picture, {}, {}, QWidget::RenderFlags());
    return Measured(std::move(picture), beyond);
}

/// A command button's caption: centred on its face, its access key's letter underlined.
inline DrawnInk ButtonCaptionInk(const QAbstractButton& button) {
    return DrawnBeyondEdges(button, [&button](QPainter& painter) {
        DrawAccessKeyText(
            painter, button.rect(),
            Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::TextDontClip,
            button.text());
    });
}

/// A frame's caption: on its own ground 8 px in from the frame's starting end, 2 px wider than
/// the text on each side, its line starting at the ground's top, where the frame puts it.
inline DrawnInk FrameCaptionInk(const FrameBox& frame) {
    return DrawnBeyondEdges(frame, [&frame](QPainter& painter) {
        constexpr int kInset = 8;
        constexpr int kPadding = 2;
        const QFontMetrics metrics(frame.font());
        const QRect ground = QStyle::visualRect(
            frame.layoutDirection(), frame.rect(),
            QRect(kInset, frame.CaptionTop(),
                  metrics.horizontalAdvance(frame.title()) + 2 * kPadding, metrics.height()));
        painter.drawText(ground,
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                         frame.title());
    });
}

/// An option button's letter: 20 px from its mark's end (the mark and the gap beside it),
/// centred down the button.
inline DrawnInk OptionTextInk(const QAbstractButton& option) {
    return DrawnBeyondEdges(option, [&option](QPainter& painter) {
        constexpr int kTextStart = 20;
        const Qt::LayoutDirection direction = option.layoutDirection();
        const QRect area =
            QStyle::visualRect(direction, option.rect(),
                               QRect(kTextStart, 0, option.width() - kTextStart, option.height()));
        painter.drawText(area,
                         static_cast<int>(QStyle::visualAlignment(direction, Qt::AlignLeft)) |
                             Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         option.text());
    });
}

/// The ink of a control's text as the control itself shows it, cut by its edges: where its own
/// picture, in black on white, darkens when showText(true) shows the text that showText(false)
/// hid.
inline QRect ShownInk(QWidget& control, const std::function<void(bool shown)>& showText) {
    const QPalette own = control.palette();
    QPalette plain = own;
    for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Button}) {
        plain.setColor(ground, Qt::white);
    }
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText}) {
        plain.setColor(text, Qt::black);
    }
    control.setPalette(plain);
    const auto picture = [&control] {
        QImage image(control.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        control.render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
    };
    showText(false);
    const QImage hidden = picture();
    showText(true);
    const QImage shown = picture();
    control.setPalette(own);
    QRect ink;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (Darkness(shown.pixel(x, y)) - Darkness(hidden.pixel(x, y)) >= kInkDarkness) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

}  // namespace ternio::testing
