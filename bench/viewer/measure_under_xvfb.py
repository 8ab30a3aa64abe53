#!/usr/bin/env python3
"""The viewer in the real event loop on a private Xvfb display: the scenario's ticks and paints
a second and its CPU share (inside the window probe), the CPU share and peak memory of the real
quadrel program while its scenario runs, and the start-up to the settled picture with the peak
memory of the viewer next to the bare floor, a QMainWindow with the five menus and a status bar
of five panes. The start-ups run interleaved in one Xvfb, in the staged install (its icon theme
found as an installed one is), and their medians are compared."""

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
DATA_DIRS = os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share"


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
    viewer = Viewer(args.quadrel, out_dir, "bench-scenario", figures=os.path.join(out_dir, "Figures"))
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


def start_once(args, x, stage, kind):
    """Milliseconds from starting the probe to its first paint and to its settled picture, its
    paint count and its peak memory in KiB."""
    env = dict(
        x.env,
        XDG_DATA_DIRS=os.pathsep.join([os.path.join(stage, "share"), DATA_DIRS]),
        XDG_RUNTIME_DIR=args.runtime_dir,
    )
    began = time.monotonic_ns()
    probe = subprocess.Popen(
        [args.probe, kind, "startup"],
        cwd=os.path.join(stage, "share", "quadrel"),
        env=env,
        stdout=subprocess.PIPE,
    )
    output = probe.stdout.read()
    _, status, usage = os.wait4(probe.pid, 0)
    probe.returncode = os.waitstatus_to_exitcode(status)
    if probe.returncode != 0:
        raise RuntimeError(f"the {kind} probe ended with status {probe.returncode}")
    values = probe_lines(output)
    to_ms = lambda name: (int(values[name]) - began) / 1e6  # noqa: E731
    return to_ms("first_paint_ns"), to_ms("settled_ns"), int(values["paints"]), usage.ru_maxrss


def start_up(args, x, stage):
    """The viewer's and the floor's start-ups, interleaved, each round in the other order."""
    kinds = ("viewer", "bare")
    runs = {kind: [] for kind in kinds}
    for round_ in range(args.runs):
        for kind in kinds if round_ % 2 == 0 else reversed(kinds):
            runs[kind].append(start_once(args, x, stage, kind))
    median = {kind: statistics.median(run[1] for run in runs[kind]) for kind in kinds}
    for kind in kinds:
        first, settled, paints, peaks = zip(*runs[kind])
        print(
            f"start-up, {kind}: settled picture median {median[kind]:.1f} ms "
            f"(min {min(settled):.1f}, max {max(settled):.1f}), first paint median "
            f"{statistics.median(first):.1f} ms, {statistics.median(paints):g} paints, "
            f"{args.runs} runs; peak memory {statistics.median(peaks) / 1024:.1f} MiB"
        )
    print(f"start-up to the settled picture, viewer / floor: {median['viewer'] / median['bare']:.3f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--quadrel", required=True)
    parser.add_argument("--stage", required=True, help="the prefix the build is installed in")
    parser.add_argument("--seconds", type=float, default=5)
    parser.add_argument("--runs", type=int, default=15, help="start-ups of each, at least 12")
    parser.add_argument("--start-up-only", action="store_true")
    args = parser.parse_args()
    if args.runs < 12:
        parser.error("the medians need at least 12 start-ups each")
    args.probe, args.quadrel = os.path.abspath(args.probe), os.path.abspath(args.quadrel)
    args.stage = os.path.abspath(args.stage)

    folder = tempfile.mkdtemp(prefix="quadrel-bench-")
    args.runtime_dir = tempfile.mkdtemp(prefix="quadrel-bench-runtime-")  # made private
    shutil.copytree(
        os.path.join(args.stage, "share", "quadrel", "Figures"), os.path.join(folder, "Figures")
    )
    x = XServer()
    try:
        start_up(args, x, args.stage)
        if not args.start_up_only:
            scenario_in_probe(args, x, folder)
    finally:
        x.close()
    if not args.start_up_only:
        scenario_in_program(args, folder)
    shutil.rmtree(folder, ignore_errors=True)
    shutil.rmtree(args.runtime_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
