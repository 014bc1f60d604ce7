// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game window's question before it closes: when it is asked, and when the window may go.
#pragma once

namespace ternio {

/// Only a Yes ends the game. A close request is never granted before a Yes; it is turned down and
/// the question is asked once the request has been handled, never inside it: while a close is
/// under way the toolkit takes every further close request as granted. Requests that come while
/// the question is waiting or open are folded into it, and nothing is asked over another box.
///
/// The window says what happened and does what the answer says; the decisions are made here,
/// without any toolkit type.
class QuitQuestion {
  public:
    enum class State {
        Unasked,    ///< nothing asked, or the last question was answered No
        Waiting,    ///< a close request has asked for the question, which comes next
        Confirmed,  ///< answered Yes: the window may close
    };

    /// What to do with a close request.
    enum class CloseRequest {
        Grant,
        Refuse,
        RefuseAndAskLater,  ///< refuse it, and call AskLaterStillWanted once it has been handled
    };

    /// A request to close the window; boxOpen tells whether a box is open over it, which owns
    /// the window until it has been answered.
    [[nodiscard]] CloseRequest CloseRequested(bool boxOpen);

    /// The later call a refused close request asked for: true when the question is still wanted
    /// (it has not been asked meanwhile), and the window should act as on Quit.
    [[nodiscard]] bool AskLaterStillWanted() const;

    /// Quit pressed, or the question a close request asked for: true when the question should
    /// be asked now. Over another box it is not asked, and a waiting close request is dropped.
    [[nodiscard]] bool QuitPressed(bool boxOpen);

    /// The question's answer: true when the window should close now.
    [[nodiscard]] bool Answered(bool yes);

    [[nodiscard]] State Current() const { return m_state; }

  private:
    State m_state = State::Unasked;
};

}  // namespace ternio
