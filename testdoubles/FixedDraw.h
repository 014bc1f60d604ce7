// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// A first-mover draw that returns the values a test chooses.
#pragma once

#include <deque>

#include "game/FirstMoverDraw.h"

namespace ternio::testdoubles {

/// Draws below 0.5 let the computer open; 0.5 and above let the person open.
inline constexpr float kComputerOpens = 0.25F;
inline constexpr float kPersonOpens = 0.75F;

class FixedDraw final : public FirstMoverDraw {
  public:
    explicit FixedDraw(float value = kPersonOpens) : next(value) {}

    void Reseed() override { ++reseeds; }
    float NextUniform() override {
        ++draws;
        if (!queued.empty()) {
            const float value = queued.front();
            queued.pop_front();
            return value;
        }
        return next;
    }

    float next;                ///< returned when nothing is queued
    std::deque<float> queued;  ///< returned first, one per draw
    int reseeds = 0;
    int draws = 0;
};

}  // namespace ternio::testdoubles
