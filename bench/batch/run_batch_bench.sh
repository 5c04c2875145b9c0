#!/bin/sh
# Wall and CPU time of valdrin-cli --batch on ROWS realistic rows (tests/cli/make_batch.sh),
# CSV and --json output, against BASELINE's valdrin-cli (another build, e.g. the one
# before a change). The two programs run one right after the other, in an order that
# turns from round to round; each ratio is the median of the per-round ratios, so that a
# busy moment of a shared machine weighs on both sides of it.
#
#   bench/batch/run_batch_bench.sh BASELINE [build-dir] [rows] [rounds]
set -eu
baseline=${1:?usage: run_batch_bench.sh BASELINE [build-dir] [rows] [rounds]}
build=${2:-build}
rows=${3:-100000}
rounds=${4:-15}
root=$(cd "$(dirname "$0")/../.." && pwd)
cli="$build/src/cli/valdrin-cli"
for p in "$cli" "$baseline"; do
    [ -x "$p" ] || { echo "missing $p" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$root/tests/cli/make_batch.sh" "$rows" > "$work/rows.csv"

python3 - "$cli" "$baseline" "$work/rows.csv" "$rounds" <<'PY'
import os, statistics, subprocess, sys, time
cli, baseline, csv, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

def run(args):
    start = time.perf_counter()
    child = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) >= 64:
        sys.exit(f"{' '.join(args)}: status {os.waitstatus_to_exitcode(status)}")
    return time.perf_counter() - start, usage.ru_utime + usage.ru_stime

print(f"{os.path.basename(csv)}: {sum(1 for _ in open(csv, encoding='utf-8')) - 1} rows, {rounds} rounds "
      "(median s, wall / CPU; now / before: median of per-round ratios)")
for output, extra in (("CSV", []), ("--json", ["--json"])):
    runs = {"now": [], "before": []}
    for r in range(rounds):
        for name in (("now", "before") if r % 2 == 0 else ("before", "now")):
            runs[name].append(run([cli if name == "now" else baseline, "--batch", csv] + extra))
    med = {n: [statistics.median(x[k] for x in runs[n]) for k in (0, 1)] for n in runs}
    ratio = [statistics.median(a[k] / b[k] for a, b in zip(runs["now"], runs["before"])) for k in (0, 1)]
    print(f"  {output:7} before {med['before'][0]:.3f} / {med['before'][1]:.3f}, now {med['now'][0]:.3f} / "
          f"{med['now'][1]:.3f}, now / before wall {ratio[0]:.2f}, CPU {ratio[1]:.2f}")
PY
