#!/bin/sh
# Start-up of the main window against plain dialogs of the same size, each program
# ending at its first paint: wall time, CPU time and peak memory of every program, and
# the main window's ratios to each floor, measured in one run with the programs taking
# turns (measure_startup.py). The floors: an empty dialog, one with a single CJK label,
# and one with CJK controls in the window's font (the floor the window is held to).
# Measured offscreen and under X: $DISPLAY when set, otherwise a private Xvfb on
# $XVFB_DISPLAY (default :11), stopped again at the end.
#
#   bench/startup/run_startup_bench.sh [build-dir] [rounds]
set -eu
build=${1:-build}
rounds=${2:-40}
here=$(dirname "$0")
bare="$build/bench/startup/startup_bare_dialog"
form="$build/bench/startup/startup_main_window"
for p in "$bare" "$form"; do
    [ -x "$p" ] || { echo "missing $p: build with -DVALDRIN_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done

measure() {
    python3 "$here/measure_startup.py" "$rounds" --main main-window \
        empty-dialog="$bare" one-label-dialog="$bare --text" controls-dialog="$bare --controls" main-window="$form"
}

echo "== offscreen, $rounds rounds"
(export QT_QPA_PLATFORM=offscreen; measure)

if [ -z "${DISPLAY:-}" ]; then
    display=${XVFB_DISPLAY:-:11}
    Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid"' EXIT
    export DISPLAY="$display"
    sleep 1
fi
echo "== X display $DISPLAY, $rounds rounds"
(unset QT_QPA_PLATFORM; measure)
