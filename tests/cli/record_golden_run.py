#!/usr/bin/env python3
"""Records what a golden run gives, as golden_run_test.cpp expects it.

    tests/cli/record_golden_run.py build/src/cli/valdrin-cli CASE...

runs valdrin-cli with data/golden_runs/CASE.args and writes CASE.status, CASE.stdout,
CASE.stderr and CASE.<file> for every file the run wrote into {dir}, with the scratch
folder, the golden folder and the report times written as {dir}, {data} and {time}.
Check every byte of what it wrote before you keep it.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "golden_runs")
OWN = ("args", "status", "stdout", "stderr")


def comparable(data: bytes, scratch: str) -> bytes:
    data = data.replace(scratch.encode(), b"{dir}").replace((HERE + "/").encode(), b"{data}/")
    return re.sub(rb"\d{4}-\d\d-\d\d \d\d:\d\d", b"{time}", data)


def record(program: str, case: str) -> None:
    with open(os.path.join(HERE, case + ".args"), "rb") as f:
        lines = f.read().split(b"\n")[:-1]
    for name in os.listdir(HERE):
        if name.startswith(case + ".") and name[len(case) + 1:] not in ("args",):
            os.remove(os.path.join(HERE, name))
    with tempfile.TemporaryDirectory() as scratch:
        args = [a.replace(b"{dir}", scratch.encode()).replace(b"{data}/", (HERE + "/").encode()) for a in lines]
        run = subprocess.run([program.encode()] + args, capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
        with open(os.path.join(HERE, case + ".status"), "w") as f:
            f.write(f"{run.returncode}\n")
        for name, data in (("stdout", run.stdout), ("stderr", run.stderr)):
            if data:
                with open(os.path.join(HERE, f"{case}.{name}"), "wb") as f:
                    f.write(comparable(data, scratch))
        for name in sorted(os.listdir(scratch)):
            with open(os.path.join(scratch, name), "rb") as src, open(os.path.join(HERE, f"{case}.{name}"), "wb") as dst:
                dst.write(comparable(src.read(), scratch))


if __name__ == "__main__":
    for case in sys.argv[2:]:
        record(sys.argv[1], case)
