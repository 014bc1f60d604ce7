// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/controls/CommandButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QSignalBlocker>

#include "ui/controls/ControlOutline.h"
#include "ui/desktop/AccessKeyText.h"

namespace ternio {

namespace {

// How long an access key shows its button pressed, as Qt's own buttons do.
constexpr int kAccessKeyPressMs = 100;
constexpr int kFocusInset = 3;

bool IsPlainEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

CommandButton::CommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    m_accessKeyRelease.setSingleShot(true);
    m_accessKeyRelease.setInterval(kAccessKeyPressMs);
    connect(&m_accessKeyRelease, &QTimer::timeout, this, [this] {
        setDown(false);
        click();
    });
    // An assistive technology presses a button as an access key does, clicking a moment later;
    // each press decides anew.
    connect(this, &QPushButton::pressed, this, [this] { m_dropAnimatedClick = m_underBox; });
}

bool CommandButton::event(QEvent* event) {
    // A box opened over the window: a click still to come is the person's answer to what was
    // on the screen before, and is dropped; so is one asked for while the box is open.
    if (event->type() == QEvent::WindowBlocked) {
        m_underBox = true;
        CancelAccessKeyPress();
        m_dropAnimatedClick = true;
    } else if (event->type() == QEvent::WindowUnblocked) {
        m_underBox = false;
    }
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        if (isEnabled() && !m_underBox && !m_accessKeyRelease.isActive()) {
            setDown(true);
            m_accessKeyRelease.start();
        }
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        CancelAccessKeyPress();
        m_dropAnimatedClick = true;
    }
    QPushButton::changeEvent(event);
}

// The toolkit's own delayed click (an assistive technology's press) ends here; a dropped one
// goes up without a click.
void CommandButton::timerEvent(QTimerEvent* event) {
    if (m_dropAnimatedClick || !isEnabled()) {
        m_dropAnimatedClick = false;
        const QSignalBlocker unheard(this);
        QPushButton::timerEvent(event);
        return;
    }
    QPushButton::timerEvent(event);
}

void CommandButton::CancelAccessKeyPress() {
    if (m_accessKeyRelease.isActive()) {
        m_accessKeyRelease.stop();
        setDown(false);
    }
}

// Enter works as Space does: down on the press, clicked on the release. Some platform themes
// make Qt's button do the same with Enter; pressing on the press and clicking on a timer, as a
// dialog's default button does, would then click twice.
void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEnter(*event) && isEnabled() && !isDefault()) {
        if (!event->isAutoRepeat()) {
            setDown(true);
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    if (IsPlainEnter(*event) && !isDefault()) {
        if (!event->isAutoRepeat() && isDown()) {
            setDown(false);
            click();
        }
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, palette().color(QPalette::Button));
    painter.setPen(kControlOutline);
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    if (isDown()) {
        // Pressed: a second line inside the border, and the caption a pixel down and right.
        painter.drawRect(face.adjusted(1, 1, -2, -2));
    }
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(kDisabledCaption));
    painter.setFont(font());
    const QRect caption = isDown() ? face.translated(1, 1) : face;
    DrawAccessKeyText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                      text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(
            face.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}

}  // namespace ternio
