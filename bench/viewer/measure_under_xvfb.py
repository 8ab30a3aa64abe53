#!/usr/bin/env python3
"""The viewer in the real event loop on a private Xvfb display: the scenario's ticks and paints
a second and its CPU share (inside the window probe), the CPU share and peak memory of the real
quadrel program while its scenario runs, and the start-up to the first paint with the peak
memory of the viewer next to a bare QMainWindow with a menu and a status bar."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(
    0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e")
)
from harness import Viewer, XServer  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def probe_lines(output):
    return dict(line.split("=", 1) for line in output.decode().split() if "=" in line)


def scenario_in_probe(args, x, folder):
    output = subprocess.run(
        [args.probe, "viewer", "scenario", str(args.seconds)],
        cwd=folder,
        env=x.env,
        capture_output=True,
        timeout=args.seconds + 30,
        check=True,
    ).stdout
    values = probe_lines(output)
    if int(values["figure_edges"]) == 0:
        raise RuntimeError("the probe's window has no figure: Figures/ did not load")
    print(
        f"scenario in the probe over {values['seconds']} s: {values['ticks_per_second']} ticks/s, "
        f"{values['paints_per_second']} paints/s, CPU share {float(values['cpu_share']):.1%}"
    )


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime and stime


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(r"VmHWM:\s+(\d+)", status.read()).group(1))


def scenario_in_program(args, out_dir):
    viewer = Viewer(args.quadrel, out_dir, "bench-scenario", figures=args.figures)
    try:
        viewer.click_canvas(20, 20)
        time.sleep(0.5)
        pids = {"quadrel": viewer.process.pid, "Xvfb": viewer.x.process.pid}
        start = {name: cpu_seconds(pid) for name, pid in pids.items()}
        began = time.monotonic()
        time.sleep(args.seconds)
        wall = time.monotonic() - began
        for name, pid in pids.items():
            print(
                f"CPU share of {name} while the scenario runs: {(cpu_seconds(pid) - start[name]) / wall:.1%}"
            )
        print(
            f"peak memory of quadrel with the scenario running: {peak_memory_kib(viewer.process.pid) / 1024:.1f} MiB"
        )
    finally:
        viewer.close()


def start_up(args, x, folder, kind):
    """Median time from starting the process to the end of its first paint, and peak memory."""
    times, peaks = [], []
    for _ in range(args.runs):
        began = time.monotonic_ns()
        run = subprocess.run(
            ["/usr/bin/time", "-v", args.probe, kind, "startup"],
            cwd=folder,
            env=x.env,
            capture_output=True,
            timeout=60,
            check=True,
        )
        times.append((int(probe_lines(run.stdout)["first_paint_ns"]) - began) / 1e6)
        peaks.append(
            int(re.search(rb"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1))
        )
    print(
        f"start-up to the first paint, {kind}: median {statistics.median(times):.1f} ms "
        f"(min {min(times):.1f}, max {max(times):.1f}, {args.runs} runs); "
        f"peak memory {statistics.median(peaks) / 1024:.1f} MiB"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--quadrel", required=True)
    parser.add_argument("--figures", required=True)
    parser.add_argument("--seconds", type=float, default=5)
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()
    args.probe, args.quadrel = os.path.abspath(args.probe), os.path.abspath(args.quadrel)

    folder = tempfile.mkdtemp(prefix="quadrel-bench-")
    shutil.copytree(args.figures, os.path.join(folder, "Figures"))
    x = XServer()
    try:
        scenario_in_probe(args, x, folder)
        start_up(args, x, folder, "viewer")
        start_up(args, x, folder, "bare")
    finally:
        x.close()
    scenario_in_program(args, folder)
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
