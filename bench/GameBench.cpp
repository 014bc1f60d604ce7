// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Benchmarks of the computer's move on typical positions and of the whole game tree.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameTree.h"
#include "testdoubles/GameHarness.h"

namespace {

using ternio::testdoubles::GameHarness;

// One reply of the computer; the position is laid out again before each one.
void BM_ComputerMove(benchmark::State& state, const std::string& board) {
    GameHarness harness;
    // The benchmark's loop variable is never read: it only counts the iterations.
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        harness.SetBoard(board);
        harness.opponent.ComputerMove();
        benchmark::DoNotOptimize(harness.controls.cells);
    }
}

BENCHMARK_CAPTURE(BM_ComputerMove, opening_centre, std::string("........."));
BENCHMARK_CAPTURE(BM_ComputerMove, block, std::string("PP..C...."));
BENCHMARK_CAPTURE(BM_ComputerMove, own_win, std::string("PPCPC...."));
BENCHMARK_CAPTURE(BM_ComputerMove, first_free_cell, std::string("C.PPPCC.P"));
BENCHMARK_CAPTURE(BM_ComputerMove, full_board_tie, std::string("PCPCPCCP."));

// Every game a person can play, from both first movers.
void BM_GameTree(benchmark::State& state) {
    ternio::bench::TreeTotals personFirst;
    ternio::bench::TreeTotals computerFirst;
    // The benchmark's loop variable is never read: it only counts the iterations.
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        personFirst = ternio::bench::PlayWholeTree(false);
        computerFirst = ternio::bench::PlayWholeTree(true);
        benchmark::DoNotOptimize(personFirst);
        benchmark::DoNotOptimize(computerFirst);
    }
    const auto counter = [](std::int64_t value) {
        return benchmark::Counter(static_cast<double>(value));
    };
    state.counters["person_first_games"] = counter(personFirst.games);
    state.counters["person_first_wins"] = counter(personFirst.wins);
    state.counters["person_first_losses"] = counter(personFirst.losses);
    state.counters["person_first_ties"] = counter(personFirst.ties);
    state.counters["computer_first_games"] = counter(computerFirst.games);
    state.counters["computer_first_wins"] = counter(computerFirst.wins);
    state.counters["computer_first_losses"] = counter(computerFirst.losses);
    state.counters["computer_first_ties"] = counter(computerFirst.ties);
}

BENCHMARK(BM_GameTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
