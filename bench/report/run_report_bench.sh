#!/bin/sh
# Whole-process timings of valdrin-cli's PDF reports, as ratios measured in one session.
# The machine may be shared and loaded: every figure is a median of per-round ratios,
# where a round runs each program once, one right after the other (in an order that
# turns from round to round), so that a busy moment weighs on both sides of a ratio.
# CPU time (user + system, from wait4) is given beside wall time; peak memory too.
#
#   1. valdrin-cli --report x.pdf against report_pdf_floor with one face, with one line
#      in each of the report's four faces, and with the very subsets the report embeds
#      (every character it drew, in the face it drew it in; the report's check marks
#      come from a fifth face, DejaVu Sans), and against BASELINE's valdrin-cli, when
#      given;
#   2. a batch of ROWS realistic rows with --report-dir, per report: the batch with PDF
#      reports less the same batch without reports, divided by the reports written
#      (against BASELINE's too), and the same with --report-format html; each with one
#      process rendering (--jobs 1) and with one worker per core (--jobs JOBS, the cores
#      this shell may use unless JOBS is set), whose ratio is the throughput gained.
#
#   bench/report/run_report_bench.sh [build-dir] [rounds] [rows] [batch-rounds] [BASELINE]
#
# BASELINE is another build's valdrin-cli (with its PDF module where it looks for it),
# e.g. the build before a change, for before/after ratios.
set -eu
build=${1:-build}
rounds=${2:-30}
rows=${3:-200}
batch_rounds=${4:-3}
baseline=${5:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
cli="$build/src/cli/valdrin-cli"
floor="$build/bench/report/report_pdf_floor"
for p in "$cli" "$floor" ${baseline:+"$baseline"}; do
    [ -x "$p" ] || { echo "missing $p: build with -DVALDRIN_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$root/tests/cli/make_batch.sh" "$rows" | awk -F, 'NR == 1 { print "mark," $0; next } { print "KZ" NR - 1 "," $0 }' \
    > "$work/columns.csv"

python3 - "$cli" "$floor" "$work" "$rounds" "$batch_rounds" "$baseline" <<'PY'
import os, re, shutil, statistics, subprocess, sys, time
cli, floor, work, rounds, batch_rounds, baseline = sys.argv[1:7]
rounds, batch_rounds = int(rounds), int(batch_rounds)

def run(args):
    """Wall and CPU seconds and peak memory (MiB) of one run of args."""
    start = time.perf_counter()
    child = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code < 0 or code >= 64:  # 1 to 3: a batch with insufficient rows, which still have reports
        sys.exit(f"{' '.join(args)}: status {code}")
    return {"wall": wall, "cpu": usage.ru_utime + usage.ru_stime, "mem": usage.ru_maxrss / 1024}

def rounds_of(programs, n, before=lambda: None):
    """n rounds of every program once, the order turned by one each round."""
    names = list(programs)
    runs = {name: [] for name in names}
    for r in range(n):
        order = names[r % len(names):] + names[:r % len(names)]
        for name in order:
            before()
            runs[name].append(run(programs[name]))
    return runs

def quartiles(values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else values * 3
    return q[0], statistics.median(values), q[-1]

def ratio(runs, a, b, key):
    lo, mid, hi = quartiles([x[key] / y[key] for x, y in zip(runs[a], runs[b])])
    return f"{mid:.2f} ({lo:.2f}-{hi:.2f})"

def ms(runs, name, key):
    return f"{statistics.median(x[key] for x in runs[name]) * 1000:.1f}"

def drawn_characters(path):
    """The characters each embedded font of a PDF written by Qt maps its glyphs to, from
    the fonts' ToUnicode maps: {font name: characters}."""
    pdf = open(path, "rb").read()
    objects = {int(m[1]): m[2] for m in re.finditer(rb"(?m)^(\d+) 0 obj\n(.*?)endobj", pdf, re.S)}
    fonts = {}
    for body in objects.values():
        if not body.startswith(b"<< /Type /Font\n/Subtype /Type0"):
            continue
        cmap = objects[int(re.search(rb"/ToUnicode (\d+) 0 R", body)[1])]
        codes = set()
        for lo, hi, dst in re.findall(rb"<([0-9A-F]+)> <([0-9A-F]+)> (\[[^\]]*\]|<[0-9A-F]+>)", cmap):
            if dst.startswith(b"["):
                codes.update(int(d, 16) for d in re.findall(rb"<([0-9A-F]+)>", dst))
            else:
                codes.update(range(int(dst[1:-1], 16), int(dst[1:-1], 16) + int(hi, 16) - int(lo, 16) + 1))
        codes.update(int(d, 16) for d in re.findall(rb"(?m)^<[0-9A-F]{4}> <([0-9A-F]+)>$", cmap))
        fonts[re.search(rb"/BaseFont /(\S+)", body)[1].decode()] = "".join(chr(c) for c in sorted(codes) if c > 32)
    return fonts

pdf = os.path.join(work, "r.pdf")
run([cli, "--report", pdf])
faces = drawn_characters(pdf)
text = os.path.join(work, "drawn.txt")
with open(text, "w", encoding="utf-8") as out:  # spaced, so that no two characters shape together
    for bold in (False, True):
        out.write(" ".join("".join(chars for font, chars in faces.items() if ("Bold" in font) == bold)) + "\n")
single = {
    "floor, 1 face": [floor, pdf],
    "floor, 4 faces": [floor, pdf, "--four-faces"],
    "floor, subsets": [floor, pdf, "--text", text],
    "report": [cli, "--report", pdf],
    "no report": [cli],
}
if baseline:
    single["baseline report"] = [baseline, "--report", pdf]
rounds_of(single, 1)  # warm-up: the files in the page cache
runs = rounds_of(single, rounds)
print(f"single run, {rounds} rounds: median ms (wall / CPU / peak MiB); ratio: median of per-round ratios (quartiles)")
for name in single:
    mem = statistics.median(x["mem"] for x in runs[name])
    print(f"  {name:16} {ms(runs, name, 'wall'):>7} / {ms(runs, name, 'cpu'):>7} / {mem:5.1f}")
pairs = [("report", "floor, subsets"), ("report", "floor, 4 faces"), ("report", "floor, 1 face"),
         ("floor, subsets", "floor, 4 faces"), ("floor, 4 faces", "floor, 1 face")]
if baseline:
    pairs.append(("report", "baseline report"))
for a, b in pairs:
    print(f"  {a} / {b}: wall {ratio(runs, a, b, 'wall')}, CPU {ratio(runs, a, b, 'cpu')}")

if batch_rounds == 0:
    sys.exit(0)
csv = os.path.join(work, "columns.csv")
folder = os.path.join(work, "reports")
def fresh():
    shutil.rmtree(folder, ignore_errors=True)
    os.mkdir(folder)
jobs = os.environ.get("JOBS") or str(len(os.sched_getaffinity(0)))
batch = {
    "no reports": [cli, "--batch", csv],
    "PDF": [cli, "--batch", csv, "--report-dir", folder, "--jobs", "1"],
    f"PDF, {jobs} jobs": [cli, "--batch", csv, "--report-dir", folder, "--jobs", jobs],
    "HTML": [cli, "--batch", csv, "--report-dir", folder, "--report-format", "html", "--jobs", "1"],
    f"HTML, {jobs} jobs": [cli, "--batch", csv, "--report-dir", folder, "--report-format", "html", "--jobs", jobs],
}
if baseline:
    batch["baseline PDF"] = [baseline, "--batch", csv, "--report-dir", folder]
fresh()
run(batch["PDF"])
written = len(os.listdir(folder))
runs = rounds_of(batch, batch_rounds, fresh)
per = {name: [{k: (x[k] - y[k]) / written for k in ("wall", "cpu")} for x, y in zip(runs[name], runs["no reports"])]
       for name in batch if name != "no reports"}
print(f"batch of {len(open(csv).readlines()) - 1} rows ({written} reports), {batch_rounds} rounds: "
      f"median ms per report (wall / CPU) over the batch without reports")
for name in per:
    print(f"  {name:16} {ms(per, name, 'wall'):>7} / {ms(per, name, 'cpu'):>7}")
for kind in ("PDF", "HTML"):
    print(f"  throughput, {kind} with {jobs} jobs / {kind} with 1: wall {ratio(per, kind, f'{kind}, {jobs} jobs', 'wall')}, "
          f"CPU {ratio(per, f'{kind}, {jobs} jobs', kind, 'cpu')} (CPU: {jobs} jobs / 1)")
if baseline:
    print(f"  PDF / baseline PDF: wall {ratio(per, 'PDF', 'baseline PDF', 'wall')}, "
          f"CPU {ratio(per, 'PDF', 'baseline PDF', 'cpu')}")
PY
