// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A captioned frame around a group of option buttons: an etched line with the caption set
// into its top edge.
#pragma once

#include <QGroupBox>

namespace ternio {

/// Draws its own frame. The style's frame is drawn from an image, and the first image a Qt
/// program loads makes it load every image format plugin, which costs start-up time.
class FrameBox final : public QGroupBox {
    Q_OBJECT

  public:
    using QGroupBox::QGroupBox;

    /// Where the caption's line starts: the top edge, or below it by as much as the caption's
    /// marks rise above the font's ascent (the Arabic hamza and madda), so that none is cut.
    [[nodiscard]] int CaptionTop() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ternio
