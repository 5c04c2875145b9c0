#!/bin/sh
# Times the start-up of the main window against an empty dialog of the same size:
# both programs end at their first paint; hyperfine reports each one's median. A
# dialog with a single CJK label is timed as well: the floor for any window with text.
#
#   bench/startup/run_startup_bench.sh [build-dir] [runs]
#
# Uses QT_QPA_PLATFORM=offscreen or $DISPLAY when set, otherwise starts a private Xvfb
# on $XVFB_DISPLAY (default :11) and stops it again.
set -eu
build=${1:-build}
runs=${2:-40}
bare="$build/bench/startup/startup_bare_dialog"
form="$build/bench/startup/startup_main_window"
for p in "$bare" "$form"; do
    [ -x "$p" ] || { echo "missing $p: build with -DVALDRIN_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done

xvfb_pid=
if [ "${QT_QPA_PLATFORM:-}" != offscreen ] && [ -z "${DISPLAY:-}" ]; then
    display=${XVFB_DISPLAY:-:11}
    Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid"' EXIT
    export DISPLAY="$display"
    sleep 1
fi

json=$(mktemp)
hyperfine -N --warmup 5 --runs "$runs" --export-json "$json" \
    -n bare-dialog "$bare" -n one-label-dialog "$bare --text" -n main-window "$form"
python3 - "$json" <<'PY'
import json, sys
r = {x["command"]: x["median"] * 1000 for x in json.load(open(sys.argv[1]))["results"]}
b, t, f = r["bare-dialog"], r["one-label-dialog"], r["main-window"]
print(f"median ms: empty dialog {b:.1f}, dialog with one CJK label {t:.1f}, main window {f:.1f}; "
      f"main window / empty dialog {f / b:.2f}, main window / one-label dialog {f / t:.2f}")
PY
rm -f "$json"
