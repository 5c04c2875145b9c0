#!/bin/sh
# Times the start-up of the main window against an empty dialog of the same size:
# both programs end at their first paint; hyperfine reports each one's median.
#
#   bench/startup/run_startup_bench.sh [build-dir] [runs]
#
# Uses $DISPLAY when set, otherwise starts a private Xvfb on :11 and stops it again.
set -eu
build=${1:-build}
runs=${2:-40}
bare="$build/bench/startup/startup_bare_dialog"
form="$build/bench/startup/startup_form"
for p in "$bare" "$form"; do
    [ -x "$p" ] || { echo "missing $p: build with -DVALDRIN_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done

xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
    Xvfb :11 -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid"' EXIT
    export DISPLAY=:11
    sleep 1
fi

json=$(mktemp)
hyperfine --warmup 5 --runs "$runs" --export-json "$json" -n bare-dialog "$bare" -n valdrin-form "$form"
python3 - "$json" <<'PY'
import json, sys
r = {x["command"]: x["median"] * 1000 for x in json.load(open(sys.argv[1]))["results"]}
print(f"median bare dialog {r['bare-dialog']:.1f} ms, main window {r['valdrin-form']:.1f} ms, "
      f"ratio {r['valdrin-form'] / r['bare-dialog']:.2f}")
PY
rm -f "$json"
