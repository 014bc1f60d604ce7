// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/TernioIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <cmath>

namespace ternio {

namespace {

// The drawing lives on a 32-unit square. Each arm of the cross is widest at the centre and
// narrows towards its ends.
constexpr qreal kGrid = 32.0;
constexpr qreal kEndInset = 3.0;
constexpr qreal kEndWidth = 2.0;
constexpr qreal kMiddleWidth = 7.0;
constexpr qreal kShadowOffset = 2.0;
const QColor kCrossColour(0, 0, 0);
const QColor kShadowColour(128, 128, 128);
constexpr int kLargestWindowIcon = 48;

QPolygonF Arm(QPointF from, QPointF to) {
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length, along.x() / length);
    const QPointF middle = (from + to) / 2.0;
    const QPointF endHalf = across * (kEndWidth / 2.0);
    const QPointF middleHalf = across * (kMiddleWidth / 2.0);
    return QPolygonF({from + endHalf, middle + middleHalf, to + endHalf, to - endHalf,
                      middle - middleHalf, from - endHalf});
}

QList<QPolygonF> CrossArms() {
    const qreal near = kEndInset;
    const qreal far = kGrid - kEndInset - kShadowOffset;
    return {Arm({near, near}, {far, far}), Arm({far, near}, {near, far})};
}

QPainterPath CrossPath(QPointF offset) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF& arm : CrossArms()) {
        path.addPolygon(arm.translated(offset));
        path.closeSubpath();
    }
    return path;
}

class TernioIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        const QRectF square(rect.x() + (rect.width() - side) / 2.0,
                            rect.y() + (rect.height() - side) / 2.0, side, side);
        PaintTernioIcon(*painter, square);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Drawn afresh for each size and device pixel ratio: never a scaled copy of another size.
    // QIcon passes the size already in device pixels here.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        painter.end();
        image.setDevicePixelRatio(scale);
        return QPixmap::fromImage(image);
    }
    QIconEngine* clone() const override { return new TernioIconEngine; }
    // What a window hands the window system: every size offered is drawn and sent with each
    // window that appears, and the large ones cost the welcome window a tenth of its start.
    // Title bars, task bars and switchers show the small ones; larger sizes are still drawn
    // on demand.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : TernioIconSizes()) {
            if (size <= kLargestWindowIcon) {
                sizes.append(QSize(size, size));
            }
        }
        return sizes;
    }
    QString key() const override { return QStringLiteral("TernioIconEngine"); }
};

}  // namespace

QList<int> TernioIconSizes() {
    return {TERNIO_ICON_SIZES};
}

QIcon TernioIcon() {
    return QIcon(new TernioIconEngine);
}

void PaintTernioIcon(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / kGrid, target.height() / kGrid);
    painter.setPen(Qt::NoPen);
    painter.fillPath(CrossPath({kShadowOffset, kShadowOffset}), kShadowColour);
    painter.fillPath(CrossPath({0.0, 0.0}), kCrossColour);
    painter.restore();
}

QImage RenderTernioIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintTernioIcon(painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

QString TernioIconSvg() {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kGrid << "\" height=\"" << kGrid
        << "\" viewBox=\"0 0 " << kGrid << ' ' << kGrid << "\">\n";
    const auto writeArms = [&out](QPointF offset, const QColor& colour) {
        for (const QPolygonF& arm : CrossArms()) {
            out << "  <polygon fill=\"" << colour.name() << "\" points=\"";
            for (const QPointF& point : arm.translated(offset)) {
                out << QString::number(point.x(), 'f', 3) << ','
                    << QString::number(point.y(), 'f', 3) << ' ';
            }
            out << "\"/>\n";
        }
    };
    writeArms({kShadowOffset, kShadowOffset}, kShadowColour);
    writeArms({0.0, 0.0}, kCrossColour);
    out << "</svg>\n";
    return svg;
}

}  // namespace ternio
