// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// Test builds only, preloaded into the program (LD_PRELOAD): reports every change to the
// environment and how many threads the process has at that moment, as one line on standard
// error, "environment-watch: setenv NAME with N threads". glibc's setenv and unsetenv are safe
// only while no other thread can read the environment.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int ThreadCount() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    int threads = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "Threads:", 8) == 0) {
            threads = std::atoi(line + 8);
            break;
        }
    }
    std::fclose(status);
    return threads;
}

void Report(const char* call, const char* name) {
    std::fprintf(stderr, "environment-watch: %s %s with %d threads\n", call,
                 name != nullptr ? name : "(all)", ThreadCount());
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int setenv(const char* name, const char* value, int overwrite) {
    Report("setenv", name);
    static const auto next = Next<int (*)(const char*, const char*, int)>("setenv");
    return next(name, value, overwrite);
}

int unsetenv(const char* name) {
    Report("unsetenv", name);
    static const auto next = Next<int (*)(const char*)>("unsetenv");
    return next(name);
}

int putenv(char* assignment) {
    Report("putenv", assignment);
    static const auto next = Next<int (*)(char*)>("putenv");
    return next(assignment);
}

int clearenv() {
    Report("clearenv", nullptr);
    static const auto next = Next<int (*)()>("clearenv");
    return next();
}
}
