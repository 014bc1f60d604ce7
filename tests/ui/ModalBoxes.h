// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Answers the real modal message boxes a test provokes, and notes what each one showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

namespace ternio::testing {

class ModalBoxes final : public QObject {
  public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QString context;  ///< what the test's probe said while the box was open
        int titleRoom;    ///< the box's width less the width of its title text
    };

    /// Polls for an open modal box and presses answer on it (or its only button).
    explicit ModalBoxes(QMessageBox::StandardButton answer = QMessageBox::Yes) : m_answer(answer) {
        connect(&m_poll, &QTimer::timeout, this, &ModalBoxes::Poll);
        m_poll.start(5);
    }

    /// Called while each box is open; its result is kept with the box.
    std::function<QString()> probe;
    std::vector<Seen> seen;
    void SetAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

  private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == m_lastAnswered) {
            return;
        }
        m_lastAnswered = box;
        const QMessageBox::StandardButton defaultButton =
            box->defaultButton() != nullptr ? box->standardButton(box->defaultButton())
                                            : QMessageBox::NoButton;
        seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                        defaultButton, probe ? probe() : QString(),
                        box->width() - box->fontMetrics().horizontalAdvance(box->windowTitle())});
        QAbstractButton* button = box->button(m_answer);
        if (button == nullptr) {
            button = box->buttons().value(0);
        }
        button->click();
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
    QPointer<QMessageBox> m_lastAnswered;
};

}  // namespace ternio::testing
