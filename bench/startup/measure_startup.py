#!/usr/bin/env python3
"""Runs start-up programs in turn, round after round, and reports for each its median
wall time, CPU time (user + system) and peak memory (maximum resident set size), and for
the main window its ratios to each floor: the medians of the ratios within a round.

    measure_startup.py ROUNDS NAME=COMMAND... --main NAME

Each round runs every program once, in an order rotated from round to round, so that a
change in the machine's load falls on all of them alike. Two rounds are run first and
not counted (the file cache)."""

import os
import shlex
import statistics
import subprocess
import sys
import time

WARM_UP = 2


def run(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{shlex.join(command)} failed with status {status}")
    return {"wall": wall * 1000, "cpu": (usage.ru_utime + usage.ru_stime) * 1000,
            "memory": usage.ru_maxrss / 1024}


def main():
    args = sys.argv[1:]
    main_name = args[args.index("--main") + 1]
    del args[args.index("--main"):args.index("--main") + 2]
    rounds = int(args[0])
    programs = dict(arg.split("=", 1) for arg in args[1:])
    names = list(programs)
    results = {name: [] for name in names}
    for r in range(WARM_UP + rounds):
        shift = r % len(names)
        for name in names[shift:] + names[:shift]:
            measured = run(shlex.split(programs[name]))
            if r >= WARM_UP:
                results[name].append(measured)

    def median(name, key):
        return statistics.median(m[key] for m in results[name])

    print(f"{'':24} {'wall ms':>8} {'CPU ms':>8} {'peak MiB':>9}")
    for name in names:
        print(f"{name:24} {median(name, 'wall'):8.1f} {median(name, 'cpu'):8.1f} {median(name, 'memory'):9.1f}")
    for floor in names:
        if floor == main_name:
            continue
        ratios = [statistics.median(a[key] / b[key] for a, b in zip(results[main_name], results[floor]))
                  for key in ("wall", "cpu", "memory")]
        print(f"{main_name} / {floor}: wall {ratios[0]:.2f}, CPU {ratios[1]:.2f}, peak memory {ratios[2]:.2f}")


if __name__ == "__main__":
    main()
