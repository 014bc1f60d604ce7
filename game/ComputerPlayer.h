// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The computer's side of a game, as the turn flow sees it.
#pragma once

namespace ternio {

/// Implemented by the opponent; the turn flow calls it after each accepted move of the person
/// and at the start of a game the computer opens.
class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;

    /// Plays one cell, or ends the game. Refuses on a finished game or a full board: then it
    /// changes nothing and returns false.
    virtual bool ComputerMove() = 0;

  protected:
    ComputerPlayer() = default;
    ComputerPlayer(const ComputerPlayer&) = default;
    ComputerPlayer& operator=(const ComputerPlayer&) = default;
};

}  // namespace ternio
