// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/windows/QuitQuestion.h"

namespace ternio {

QuitQuestion::CloseRequest QuitQuestion::CloseRequested(bool boxOpen) {
    // Tested before the state, so an open box holds back even a Confirmed window, and the state
    // stays as it was.
    if (boxOpen) {
        // The box belongs to the window, and is still being shown.
        return CloseRequest::Refuse;
    }
    switch (m_state) {
        case State::Confirmed:
            return CloseRequest::Grant;
        case State::Waiting:
            return CloseRequest::Refuse;
        case State::Unasked:
            break;
    }
    // A second request now finds Waiting and gets a plain Refuse, so one later call is asked for,
    // not two.
    m_state = State::Waiting;
    return CloseRequest::RefuseAndAskLater;
}

bool QuitQuestion::AskLaterStillWanted() const {
    return m_state == State::Waiting;
}

bool QuitQuestion::QuitPressed(bool boxOpen) {
    if (!boxOpen) {
        return true;
    }
    // Back in Unasked, AskLaterStillWanted turns false and the next close request can ask afresh.
    if (m_state == State::Waiting) {
        m_state = State::Unasked;
    }
    return false;
}

bool QuitQuestion::Answered(bool yes) {
    if (yes) {
        m_state = State::Confirmed;
        return true;
    }
    // A No after a Yes leaves Confirmed standing.
    if (m_state == State::Waiting) {
        m_state = State::Unasked;
    }
    return false;
}

}  // namespace ternio
