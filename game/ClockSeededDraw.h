// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game's real first-mover draw: a Mersenne Twister reseeded from the clock.
#pragma once

#include <cstdint>
#include <random>

#include "game/FirstMoverDraw.h"

namespace ternio {

class ClockSeededDraw final : public FirstMoverDraw {
  public:
    /// Seeds from the nanosecond clocks and a per-process reseed count, so that two reseeds in
    /// the same clock tick still start different sequences.
    void Reseed() override;
    float NextUniform() override;

  private:
    std::mt19937 m_engine;
};

/// Maps 32 random bits to [0, 1) in single precision. Only the top 24 bits are used, which a
/// float holds exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
[[nodiscard]] float UniformFromBits(std::uint32_t bits);

}  // namespace ternio
