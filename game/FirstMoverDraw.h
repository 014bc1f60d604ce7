// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The source of the random draw that decides who moves first in each game.
#pragma once

namespace ternio {

class FirstMoverDraw {
  public:
    virtual ~FirstMoverDraw() = default;

    /// Starts a fresh sequence; called at the start of every game.
    virtual void Reseed() = 0;

    /// One uniform draw in [0, 1); never 1.
    virtual float NextUniform() = 0;

  protected:
    FirstMoverDraw() = default;
    FirstMoverDraw(const FirstMoverDraw&) = default;
    FirstMoverDraw& operator=(const FirstMoverDraw&) = default;
};

}  // namespace ternio
