// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "game/ClockSeededDraw.h"

#include <atomic>
#include <chrono>

namespace ternio {

namespace {

std::uint64_t NanosecondsOf(auto timePoint) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(timePoint.time_since_epoch()).count());
}

std::uint32_t Low(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}
std::uint32_t High(std::uint64_t value) {
    return static_cast<std::uint32_t>(value >> 32U);
}

}  // namespace

void ClockSeededDraw::Reseed() {
    static std::atomic<std::uint64_t> reseedCount{0};
    const std::uint64_t wall = NanosecondsOf(std::chrono::system_clock::now());
    const std::uint64_t steady = NanosecondsOf(std::chrono::steady_clock::now());
    const std::uint64_t count = ++reseedCount;
    std::seed_seq seed{Low(wall), High(wall), Low(steady), High(steady), Low(count), High(count)};
    m_engine.seed(seed);
}

float ClockSeededDraw::NextUniform() {
    return UniformFromBits(static_cast<std::uint32_t>(m_engine()));
}

float UniformFromBits(std::uint32_t bits) {
    constexpr float kScale = 1.0F / 16777216.0F;  // 2^-24
    return static_cast<float>(bits >> 8U) * kScale;
}

}  // namespace ternio
