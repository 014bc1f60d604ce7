#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# The layer check on small trees that hold the project's own layer map: each case puts one
# file with one include into a tree, and the check must pass it, or refuse it with the line
# it prints. Usage: layercheck.sh <source tree>
set -euo pipefail
source_tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check_case <name> <file> <include line> <expected status> <expected message or "">
check_case() {
    local name=$1 file=$2 line=$3 status=$4 message=$5 tree="$work/$1" actual=0
    mkdir -p "$tree/tools" "$tree/$(dirname "$file")"
    cp "$source_tree/tools/layers" "$tree/tools/layers"
    # The headers the includes name, so that each resolves to a real file.
    for header in game/Board.h opponent/Opponent.h translations/Languages.h \
        ui/desktop/Fonts.h ui/controls/Layout.h ui/access/Announcer.h ui/windows/Window.h \
        app/Startup.h testdoubles/Fakes.h bench/Tree.h tests/support/Session.h; do
        mkdir -p "$tree/$(dirname "$header")"
        echo "#pragma once" >"$tree/$header"
    done
    printf '%s\n' "// $name" "$line" >"$tree/$file"
    "$source_tree/tools/check-layers" "$tree" >"$tree.out" 2>&1 || actual=$?
    if [ "$actual" -ne "$status" ]; then
        echo "FAIL $name: status $actual, wanted $status"; cat "$tree.out"
        failures=$((failures + 1))
    elif [ -n "$message" ] && ! grep -qF -- "$message" "$tree.out"; then
        echo "FAIL $name: wanted the line: $message"; cat "$tree.out"
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

check_case rules_include_window game/Rules.cpp '#include "ui/windows/Window.h"' 1 \
    'game/Rules.cpp:2: #include "ui/windows/Window.h" points up: layer game may not include layer ui/windows'
check_case desktop_includes_controls ui/desktop/Fonts.cpp '#include "ui/controls/Layout.h"' 1 \
    'ui/desktop/Fonts.cpp:2: #include "ui/controls/Layout.h" points up: layer ui/desktop may not include layer ui/controls'
check_case desktop_reaches_controls_by_relative_path ui/desktop/Fonts.cpp '#include "../controls/Layout.h"' 1 \
    'ui/desktop/Fonts.cpp:2: #include "../controls/Layout.h" points up: layer ui/desktop may not include layer ui/controls'
check_case opponent_includes_translations opponent/Opponent.cpp '#include "translations/Languages.h"' 1 \
    'points sideways: layer opponent may not include layer translations'
check_case access_skips_to_rules ui/access/Announcer.cpp '  #  include "game/Board.h"' 1 \
    'points down past the layers its row names: layer ui/access may not include layer game'
check_case product_includes_test_doubles ui/windows/Window.cpp '#include "testdoubles/Fakes.h"' 1 \
    'points sideways: layer ui/windows may not include layer testdoubles'
check_case program_includes_test_support app/main.cpp '#include "tests/support/Session.h"' 1 \
    'points up: layer app may not include layer tests'
check_case file_outside_every_layer ui/Loose.cpp '#include "ui/desktop/Fonts.h"' 1 \
    'ui/Loose.cpp: lies in no layer'
check_case controls_include_desktop ui/controls/Layout.cpp '#include "ui/desktop/Fonts.h"' 0 ''
check_case windows_include_rules ui/windows/Window.cpp '#include "game/Board.h"' 0 ''
check_case own_folder_by_bare_name ui/access/Speech.cpp '#include "Announcer.h"' 0 ''
check_case generated_file ui/windows/Window.cpp '#include "Window.moc"' 0 ''
check_case tests_include_bench tests/game/tst_tree.cpp '#include "bench/Tree.h"' 0 ''
check_case commented_out_include game/Rules.cpp '// #include "ui/windows/Window.h"' 0 ''
# A map whose row names a layer above it has a circle in it, and no tree keeps to it.
mkdir -p "$work/circle/tools" "$work/circle/game"
printf 'game : opponent\nopponent : game\n' >"$work/circle/tools/layers"
status=0
"$source_tree/tools/check-layers" "$work/circle" >"$work/circle.out" 2>&1 || status=$?
if [ "$status" -eq 2 ] && grep -qF 'names game, which is not below it in the map' "$work/circle.out"; then
    echo "PASS map_with_a_circle"
else
    echo "FAIL map_with_a_circle: status $status, wanted 2"; cat "$work/circle.out"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
