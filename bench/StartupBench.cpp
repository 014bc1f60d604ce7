// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Times the start of two programs up to their first painted window, alternating them, and
// reports medians and the ratio of the first to the second for time and peak memory.
// Usage: ternio_startup_bench <runs> <program> <floor program>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    double peakMegabytes;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the program, reads its "painted <ns>" line and collects its peak resident memory.
bool Measure(const std::string& program, Sample& sample) {
    int output[2];
    if (pipe(output) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::array<char*, 2> argv{const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const long long start = MonotonicNanoseconds();
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return false;
    }
    std::string line;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(output[0], buffer, sizeof buffer)) > 0) {
        line.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return false;
    }
    long long painted = 0;
    if (std::sscanf(line.c_str(), "painted %lld", &painted) != 1) {
        return false;
    }
    sample.milliseconds = static_cast<double>(painted - start) / 1e6;
    sample.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <runs> <program> <floor program>\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::array<std::string, 2> programs{argv[2], argv[3]};
    if (runs < 1) {
        std::fprintf(stderr, "runs must be at least 1\n");
        return 2;
    }
    std::array<std::vector<double>, 2> times;
    std::array<std::vector<double>, 2> memory;
    Sample warmUp{};
    for (const std::string& program : programs) {
        // One run of each first, so that every measured run finds the file caches warm.
        if (!Measure(program, warmUp)) {
            std::fprintf(stderr, "%s did not report its first paint\n", program.c_str());
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (int turn = 0; turn < 2; ++turn) {
            const std::size_t which =
                static_cast<std::size_t>((run + turn) % 2);  // alternate order
            Sample sample{};
            if (!Measure(programs[which], sample)) {
                std::fprintf(stderr, "%s did not report its first paint\n",
                             programs[which].c_str());
                return 1;
            }
            times[which].push_back(sample.milliseconds);
            memory[which].push_back(sample.peakMegabytes);
        }
    }
    const double time0 = Median(times[0]);
    const double time1 = Median(times[1]);
    const double memory0 = Median(memory[0]);
    const double memory1 = Median(memory[1]);
    std::printf("runs each: %d, alternating\n", runs);
    std::printf("%-10s %22s %22s\n", "", "first paint (median)", "peak memory (median)");
    std::printf("%-10s %19.1f ms %19.1f MiB\n", "ternio", time0, memory0);
    std::printf("%-10s %19.1f ms %19.1f MiB\n", "floor", time1, memory1);
    std::printf("%-10s %22.3f %22.3f\n", "ratio", time0 / time1, memory0 / memory1);
    // Each run measures both programs back to back, so the ratio within a run is less exposed
    // to the machine's load changing over the whole series.
    std::vector<double> pairedTimes;
    for (std::size_t run = 0; run < times[0].size(); ++run) {
        pairedTimes.push_back(times[0][run] / times[1][run]);
    }
    std::printf("%-10s %22.3f\n", "per run", Median(pairedTimes));
    return 0;
}
