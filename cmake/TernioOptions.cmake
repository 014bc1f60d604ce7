# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# Build settings every Ternio target links: the language level, warnings, and the optional
# sanitizer build. Kept in one interface target so that no flag is set globally.

option(TERNIO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TERNIO_WERROR "Treat compiler warnings as errors" OFF)

add_library(ternio_options INTERFACE)
target_compile_features(ternio_options INTERFACE cxx_std_20)
target_compile_options(ternio_options INTERFACE -Wall -Wextra -Wpedantic)
# The hardening Debian builds its packages with.
target_compile_options(ternio_options INTERFACE -fstack-protector-strong
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
target_link_options(ternio_options INTERFACE -Wl,-z,relro -Wl,-z,now)
if(TERNIO_WERROR)
    target_compile_options(ternio_options INTERFACE -Werror)
endif()
if(TERNIO_SANITIZE)
    set(_ternio_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_compile_options(ternio_options INTERFACE ${_ternio_sanitizers})
    target_link_options(ternio_options INTERFACE ${_ternio_sanitizers})
endif()
