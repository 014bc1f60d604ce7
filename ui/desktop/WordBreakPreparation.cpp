// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
#include "ui/desktop/WordBreakPreparation.h"

#include <dlfcn.h>

#include <array>
#include <cstring>

#include "ui/desktop/StartupThread.h"

namespace ternio {

namespace {

StartupThread& TheLoading() {
    static StartupThread loading;
    return loading;
}

// The library the toolkit opens by name for Thai; opened here first, it stays loaded, and the
// toolkit's own opening finds it with its dictionary already read.
void LoadThaiWordBreaker() {
    void* library = dlopen("libthai.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return;  // the toolkit then breaks Thai lines by its own rules, as it would anyway
    }
    using FindBreaks = int (*)(const unsigned char* text, int* positions, size_t count);
    auto* findBreaks = reinterpret_cast<FindBreaks>(dlsym(library, "th_brk"));
    if (findBreaks == nullptr) {
        return;
    }
    // The first call reads the dictionary into the library's shared breaker. "สวัสดี", in
    // TIS-620, the encoding the call reads.
    static constexpr std::array<unsigned char, 7> kWord{0xca, 0xc7, 0xd1, 0xca, 0xb4, 0xd5, 0};
    std::array<int, kWord.size()> positions{};
    findBreaks(kWord.data(), positions.data(), positions.size());
}

}  // namespace

void StartLoadingWordBreaks(const Language& language) {
    if (std::strcmp(language.script, "Thai") == 0) {
        TheLoading().Start(LoadThaiWordBreaker);
    }
}

void WaitForWordBreaks() {
    TheLoading().Wait();
}

}  // namespace ternio
