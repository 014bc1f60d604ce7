// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A command button drawn in its layout's colours under any colour scheme, which Enter presses
// as well as Space, as buttons do on every desktop.
#pragma once

#include <QPushButton>
#include <QTimer>

namespace ternio {

/// A flat face in the Button colour of its own palette, a thin border, the caption in its
/// ButtonText colour (grey while disabled, on the same face) and a dotted focus mark. The
/// desktop's scheme and style decide nothing of it: they would shade the face and could make
/// the caption white on yellow.
class CommandButton final : public QPushButton {
    Q_OBJECT

  public:
    CommandButton(const QString& text, QWidget* parent);

    /// The caption of a disabled button: still readable on a light face, but plainly not black.
    static constexpr QRgb kDisabledCaption = qRgb(96, 96, 96);

  protected:
    /// Qt's own button takes Enter only as a dialog's default button; these windows are no
    /// dialogs. A default button leaves Enter to its window, which presses it wherever the
    /// focus is.
    void keyPressEvent(QKeyEvent* event) override;
    /// Its access key, and an assistive technology's press, show it pressed for a moment, then
    /// click it; a button disabled in that moment is not clicked, even when it is enabled again
    /// before the moment is over, and neither is one whose window a box covers meanwhile.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void CancelAccessKeyPress();

    QTimer m_accessKeyRelease;
    /// A box is open over the button's window.
    bool m_underBox = false;
    /// Since the last press, a box has covered the window or the button has been disabled: the
    /// toolkit's delayed click that the press began (an assistive technology's) is dropped.
    bool m_dropAnimatedClick = false;
};

}  // namespace ternio
