#!/bin/sh
# Whole-process timings of valdrin-cli's reports, in one session:
#   1. valdrin-cli --report x.pdf against report_pdf_floor (one A4 page, one CJK line,
#      the same Qt path), median of RUNS runs each, alternating;
#   2. a batch of ROWS realistic rows with --report-dir (PDF and HTML), against the same
#      batch without reports, per report.
#
#   bench/report/run_report_bench.sh [build-dir] [runs] [rows]
set -eu
build=${1:-build}
runs=${2:-30}
rows=${3:-1000}
root=$(cd "$(dirname "$0")/../.." && pwd)
cli="$build/src/cli/valdrin-cli"
floor="$build/bench/report/report_pdf_floor"
for p in "$cli" "$floor"; do
    [ -x "$p" ] || { echo "missing $p: build with -DVALDRIN_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$root/tests/cli/make_batch.sh" "$rows" | awk -F, 'NR == 1 { print "mark," $0; next } { print "KZ" NR - 1 "," $0 }' \
    > "$work/columns.csv"

python3 - "$cli" "$floor" "$work" "$runs" "$rows" <<'PY'
import os, shutil, statistics, subprocess, sys, time
cli, floor, work, runs, rows = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5])

def timed(args):
    start = time.perf_counter()
    status = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    if status >= 64:  # 1 to 3: a batch with insufficient rows, which still have reports
        sys.exit(f"{' '.join(args)}: status {status}")
    return time.perf_counter() - start

def fresh(folder):
    path = os.path.join(work, folder)
    shutil.rmtree(path, ignore_errors=True)
    os.mkdir(path)
    return path

pdf = os.path.join(work, "r.pdf")
single = {"floor": [], "report": [], "plain": []}
for _ in range(3):  # warm-up
    timed([floor, pdf]); timed([cli, "--report", pdf])
for _ in range(runs):
    single["floor"].append(timed([floor, pdf]))
    single["report"].append(timed([cli, "--report", pdf]))
    single["plain"].append(timed([cli]))
m = {k: statistics.median(v) * 1000 for k, v in single.items()}
print(f"single run, median of {runs} (ms): floor {m['floor']:.1f}, valdrin-cli --report x.pdf {m['report']:.1f} "
      f"-> {m['report'] / m['floor']:.2f}x the floor; valdrin-cli without a report {m['plain']:.1f}")

csv = os.path.join(work, "columns.csv")
batch = {"none": [], "pdf": [], "html": []}
for _ in range(3):
    batch["none"].append(timed([cli, "--batch", csv]))
    batch["pdf"].append(timed([cli, "--batch", csv, "--report-dir", fresh("pdf")]))
    batch["html"].append(timed([cli, "--batch", csv, "--report-dir", fresh("html"), "--report-format", "html"]))
b = {k: statistics.median(v) for k, v in batch.items()}
written = len(os.listdir(os.path.join(work, "pdf")))
print(f"batch of {rows} rows ({written} reports), median of 3 (s): no reports {b['none']:.2f}, "
      f"PDF {b['pdf']:.2f} ({(b['pdf'] - b['none']) / written * 1000:.1f} ms per report), "
      f"HTML {b['html']:.2f} ({(b['html'] - b['none']) / written * 1000:.2f} ms per report)")
PY
