// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// An option button that is selected by a click anywhere on it, not only on its circle and text.
#pragma once

#include <QRadioButton>

namespace ternio {

class OptionButton final : public QRadioButton {
    Q_OBJECT

  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace ternio
