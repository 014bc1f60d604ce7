// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// An option button drawn in its layout's colours under any colour scheme, and selected by a
// click anywhere on it, not only on its circle and text.
#pragma once

#include <QRadioButton>

namespace ternio {

/// The face in the Button colour of its own palette, the text in its WindowText colour, and a
/// round mark made for the light face: white with a dark ring, and a black dot when selected.
class OptionButton final : public QRadioButton {
    Q_OBJECT

  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ternio
