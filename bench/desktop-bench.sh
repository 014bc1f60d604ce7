#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# Start-up, memory and idle cost of the real game against the toolkit's floor, under Xvfb
# with openbox. Usage: desktop-bench.sh <build folder> [runs]
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-31}
idle_seconds=10

work=$(mktemp -d)
server_pid=""
wm_pid=""
game_pid=""
floor_pid=""
cleanup() {
    for pid in $game_pid $floor_pid $wm_pid $server_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The window titles and the cells' centres, from the program's layout and title tables.
eval "$("$build/bench/ternio_layout_facts")"

# Waits up to ten seconds for a command to succeed.
wait_for() {
    for _ in $(seq 100); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "timed out waiting for: $*" >&2
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server_pid=$!
wait_for test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

echo "== start-up until the first paint, ternio against the floor"
"$build/bench/ternio_startup_bench" "$runs" "$build/app/ternio_startup_probe" \
    "$build/bench/ternio_floor"

# Context switches of all the process's threads: each is a wake-up from sleep or a preemption.
switches() {
    local total=0 task
    for task in /proc/"$1"/task/*/status; do
        total=$((total + $(awk '/ctxt_switches/ {sum += $2} END {print sum}' "$task")))
    done
    echo "$total"
}
# CPU time used so far by all the process's threads, in nanoseconds.
cpu_nanoseconds() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }

# The idle cost does not depend on the language; the window titles waited for are English.
LANG=C LANGUAGE= LC_ALL= LC_MESSAGES= "$build/app/ternio" >/dev/null 2>&1 &
game_pid=$!
wait_for xdotool search --onlyvisible --name "$welcome_title"
xdotool key Return
wait_for xdotool search --onlyvisible --name "$new_game_title"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "$new_game_title")" key Return
wait_for xdotool search --onlyvisible --name "$game_title"
sleep 1

"$build/bench/ternio_floor" --stay >/dev/null 2>&1 &
floor_pid=$!
sleep 1

echo "== idle for $idle_seconds s: a game running (ternio) and the floor's window"
game_before=$(switches "$game_pid")
floor_before=$(switches "$floor_pid")
sleep "$idle_seconds"
game_wakeups=$(($(switches "$game_pid") - game_before))
floor_wakeups=$(($(switches "$floor_pid") - floor_before))
echo "wake-ups: ternio $game_wakeups, floor $floor_wakeups"

# Clicking every cell in turn finishes any game: occupied cells and a finished board ignore it.
window=$(xdotool search --onlyvisible --name "$game_title")
read -r left top < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {print x, $4}')
for cell in 0 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((left + cell_x[cell])) $((top + cell_y[cell])) click 1
    sleep 0.1
done
sleep 1

echo "== idle for $idle_seconds s with the result banner flashing"
cpu_before=$(cpu_nanoseconds "$game_pid")
flash_before=$(switches "$game_pid")
sleep "$idle_seconds"
cpu=$(($(cpu_nanoseconds "$game_pid") - cpu_before))
flash_wakeups=$(($(switches "$game_pid") - flash_before))
awk -v ns="$cpu" -v s="$idle_seconds" -v w="$flash_wakeups" \
    'BEGIN { printf "cpu: %.3f %% of one core (%.1f ms), wake-ups %d\n", 100 * ns / (s * 1e9), ns / 1e6, w }'
