// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/TernioIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <array>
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
// Without the tile, the small sizes give the cross a halo of this grey, which keeps 3:1 with a
// black top bar (6.2:1), a dark title bar such as #31363B (3.6:1) and a white one (3.4:1),
// where the cross alone vanishes into the dark ones. It replaces the shadow there, and the
// cross moves into the middle.
const QColor kHaloColour(0x8c, 0x8c, 0x8c);
constexpr qreal kHaloWidth = 2.5;

// From this size up (menus, docks, software centres) the cross stands on a tile in the game's
// colours, so that it reads on dark and on light panels alike; title bars keep the bare cross.
constexpr int kSmallestTiledSize = 48;

// The tile, as rounded squares on the same grid, each inside the one before: a grey outline
// that stands out from dark and from light panels, a band of the game window's blue, and the
// welcome window's yellow under the cross.
struct TileLayer {
    qreal inset;
    qreal radius;
    QColor colour;
};
const std::array<TileLayer, 3> kTile{{
    {0.5, 6.0, QColor(128, 128, 128)},
    {2.0, 4.5, QColor(0, 0, 192)},
    {4.0, 3.0, QColor(255, 255, 0)},
}};
// The cross is drawn smaller, on the yellow square.
constexpr qreal kTiledCrossOffset = 4.0;
constexpr qreal kTiledCrossScale = (kGrid - 2 * kTiledCrossOffset) / kGrid;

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

QList<QPolygonF> CrossArms(qreal farInset = kEndInset + kShadowOffset) {
    const qreal near = kEndInset;
    const qreal far = kGrid - farInset;
    return {Arm({near, near}, {far, far}), Arm({far, near}, {near, far})};
}

QPainterPath CrossPath(QPointF offset, const QList<QPolygonF>& arms = CrossArms()) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF& arm : arms) {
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
        // The painter's device pixels decide, so a title bar at twice the density gets the
        // large drawing only where it has the pixels for it.
        PaintTernioIcon(*painter, square,
                        side * painter->device()->devicePixelRatioF() >= kSmallestTiledSize);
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
    // What a window hands the window system: every size of the theme, so that docks and
    // switchers need not scale. They are drawn and sent only once the first window has been
    // painted (see the application's set-up), so they cost the start nothing.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : TernioIconSizes()) {
            sizes.append(QSize(size, size));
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

void PaintTernioIcon(QPainter& painter, const QRectF& target, bool tiled) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / kGrid, target.height() / kGrid);
    painter.setPen(Qt::NoPen);
    if (tiled) {
        for (const TileLayer& layer : kTile) {
            QPainterPath square;
            const qreal side = kGrid - 2 * layer.inset;
            square.addRoundedRect(QRectF(layer.inset, layer.inset, side, side), layer.radius,
                                  layer.radius);
            painter.fillPath(square, layer.colour);
        }
        painter.translate(kTiledCrossOffset, kTiledCrossOffset);
        painter.scale(kTiledCrossScale, kTiledCrossScale);
        painter.fillPath(CrossPath({kShadowOffset, kShadowOffset}), kShadowColour);
        painter.fillPath(CrossPath({0.0, 0.0}), kCrossColour);
    } else {
        const QPainterPath cross = CrossPath({0.0, 0.0}, CrossArms(kEndInset));
        // The halo's own edge is not smoothed: a pixel half blended with the bar's colour would
        // lose the contrast the halo is there for.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(
            QPen(kHaloColour, 2 * kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(cross);
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(cross, kCrossColour);
    }
    painter.restore();
}

QImage RenderTernioIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintTernioIcon(painter, QRectF(0, 0, size, size), size >= kSmallestTiledSize);
    painter.end();
    return image;
}

QString TernioIconSvg() {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kGrid << "\" height=\"" << kGrid
        << "\" viewBox=\"0 0 " << kGrid << ' ' << kGrid << "\">\n";
    for (const TileLayer& layer : kTile) {
        out << "  <rect x=\"" << layer.inset << "\" y=\"" << layer.inset << "\" width=\""
            << kGrid - 2 * layer.inset << "\" height=\"" << kGrid - 2 * layer.inset << "\" rx=\""
            << layer.radius << "\" fill=\"" << layer.colour.name() << "\"/>\n";
    }
    out << "  <g transform=\"translate(" << kTiledCrossOffset << ' ' << kTiledCrossOffset
        << ") scale(" << kTiledCrossScale << ")\">\n";
    const auto writeArms = [&out](QPointF offset, const QColor& colour) {
        for (const QPolygonF& arm : CrossArms()) {
            out << "    <polygon fill=\"" << colour.name() << "\" points=\"";
            for (const QPointF& point : arm.translated(offset)) {
                out << QString::number(point.x(), 'f', 3) << ','
                    << QString::number(point.y(), 'f', 3) << ' ';
            }
            out << "\"/>\n";
        }
    };
    writeArms({kShadowOffset, kShadowOffset}, kShadowColour);
    writeArms({0.0, 0.0}, kCrossColour);
    out << "  </g>\n</svg>\n";
    return svg;
}

QString TernioSymbolicIconSvg() {
    // One colour, which the desktop replaces with its own (white on a dark top bar).
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 "
        << kGrid << ' ' << kGrid << "\">\n";
    for (const QPolygonF& arm : CrossArms(kEndInset)) {
        out << "  <polygon fill=\"#2e3436\" points=\"";
        for (const QPointF& point : arm) {
            out << QString::number(point.x(), 'f', 3) << ',' << QString::number(point.y(), 'f', 3)
                << ' ';
        }
        out << "\"/>\n";
    }
    out << "</svg>\n";
    return svg;
}

}  // namespace ternio
