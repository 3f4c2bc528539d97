#!/usr/bin/env python3
# A moving network through the workflow: five rovers, each with its own velocity, and one base
# simulated by dovra-sim on one day a month over two years (25 days, 10 minutes at 30 s a day);
# dovra-jobs writes the table (the base's coordinate from a station list), the workflow runs
# every job and writes each station's series, and each station's velocity from dovra-series
# must match the simulated one within its stated uncertainty. A second run must leave the
# series as it is; a job made stale must be left out of it, and written in again once rerun.
#
#   series_test.py --bindir BUILD_DIR --workflow SOURCE/workflow [--keep DIR]
#                  [--profile DIR [--group N]]
#
# Exits 77 (skipped) when snakemake is not installed.

import argparse
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
REFERENCE_EPOCH = "2024-01-01"
BASE = (47.0, 8.0, 500.0)
# Rovers: offset from the base (degrees, metres of height) and velocity east, north, up (mm/yr).
ROVERS = (("ROV1", 0.036, 0.072, 540.0, (20.0, 15.0, -2.0)),
          ("ROV2", -0.020, 0.050, 470.0, (-30.0, 10.0, 5.0)),
          ("ROV3", 0.010, -0.060, 610.0, (0.0, 40.0, 0.0)),
          ("ROV4", 0.050, 0.010, 505.0, (45.0, -25.0, 10.0)),
          ("ROV5", -0.040, -0.030, 520.0, (-10.0, -35.0, -8.0)))
SIGMA = 0.01  # m of code noise: daily means to a few millimetres, velocities to 1-3 mm/yr
# The velocity must be within this many of its stated standard deviations of the truth (the
# deviation is the white-noise one; docs/series.md), and the deviation itself small enough
# that the check means something.
DEVIATIONS = 3.0
LARGEST_DEVIATION = 5.0  # mm/yr


def days():
    """The 15th of every month from January 2024 to January 2026: 25 days over two years."""
    return [datetime.date(2024 + month // 12, month % 12 + 1, 15) for month in range(25)]


def fail(text):
    print("FAILED: " + text)
    sys.exit(1)


def run(command, cwd=None):
    process = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True)
    if process.returncode != 0:
        fail(f"{' '.join(command)}: exit status {process.returncode}\n{process.stdout}")
    return process.stdout


def truth_value(path, key):
    with open(path, encoding="utf-8") as text:
        for line in text:
            name, sep, value = line.partition("=")
            if sep and name.strip() == key:
                return value.strip()
    fail(f"{path}: no {key}")
    return None


def simulate(sim, day, rover, seed, scenario, sigma=SIGMA):
    """One day of one rover (and the base) into the folder `scenario`."""
    name, dlat, dlon, height, velocity = rover
    os.makedirs(os.path.dirname(scenario), exist_ok=True)
    run([sim, "--date", day.isoformat(), "--span", "10m", "--interval", "30", "--rinex", "2",
         "--name1", "BASE", "--name2", name, "--seed", seed, "--sigma", str(sigma),
         "--station1", ",".join(str(value) for value in BASE),
         "--station2", f"{BASE[0] + dlat},{BASE[1] + dlon},{height}",
         "--velocity", ",".join(str(value) for value in velocity),
         "--reference-epoch", REFERENCE_EPOCH, scenario])


def build_network(sim, jobs_program, root):
    """The simulated files in root/data, the base's station list and root/jobs.tsv."""
    data = os.path.join(root, "data")
    os.makedirs(data)
    for day in days():
        doy = day.strftime("%j")
        yy = day.strftime("%y")
        for index, rover in enumerate(ROVERS):
            name = rover[0]
            scenario = os.path.join(root, "sim", f"{name}{day:%Y%j}")
            # One seed a day: the seed draws the orbits and clocks as well, and the day's orbit
            # and base file are the first rover's. So the rovers' noise of a day is the same
            # draw, and their velocities' errors are alike (within the tolerance below).
            simulate(sim, day, rover, day.strftime("%Y%j"), scenario)
            shutil.copy(os.path.join(scenario, f"{name.lower()}{doy}0.{yy}o"), data)
            if index == 0:
                shutil.copy(os.path.join(scenario, f"base{doy}0.{yy}o"), data)
                shutil.copy(os.path.join(scenario, "orbit.sp3"),
                            os.path.join(data, f"sim{day:%Y%j}.sp3"))
    first = os.path.join(root, "sim", f"ROV1{days()[0]:%Y%j}", "truth.txt")
    stations = os.path.join(root, "stations.txt")
    with open(stations, "w", encoding="utf-8") as text:
        text.write("# name x y z (m), the base, which does not move\n")
        text.write("BASE " + " ".join(truth_value(first, f"station1_{axis}") for axis in "xyz")
                   + "\n")
    run([sys.executable, jobs_program, "--base", "BASE",
         "--rovers", ",".join(rover[0] for rover in ROVERS),
         "--first", days()[0].isoformat(), "--last", days()[-1].isoformat(), "--data", data,
         "--orbit", "sim{yyyy}{doy}.sp3", "--missing", "skip", "--stations", stations,
         "--output", os.path.join(root, "jobs.tsv")])


TREND_LINE = re.compile(r"^(north|east|up)\s+(-?\d+\.\d+)\s+(\d+\.\d+)\s", re.MULTILINE)


def check_velocities(root):
    """Each station's dovra-series velocity against the simulated one."""
    for name, _, _, _, (east, north, up) in ROVERS:
        path = os.path.join(root, "series", f"{name.lower()}.trend.txt")
        if not os.path.exists(path):
            fail(f"no {path}")
        with open(path, encoding="utf-8") as text:
            trend = text.read()
        if f"Days                {len(days())} " not in trend:
            fail(f"{path}: not {len(days())} days:\n{trend}")
        found = {axis: (float(value), float(sd)) for axis, value, sd in TREND_LINE.findall(trend)}
        for axis, truth in (("north", north), ("east", east), ("up", up)):
            if axis not in found:
                fail(f"{path}: no {axis} velocity:\n{trend}")
            value, sd = found[axis]
            if not 0 < sd <= LARGEST_DEVIATION or abs(value - truth) > DEVIATIONS * sd:
                fail(f"{name} {axis}: {value} +- {sd} mm/yr, simulated {truth}:\n{trend}")
            print(f"{name} {axis:5}: {value:8.2f} +- {sd:5.2f} mm/yr (simulated {truth:6.1f})")


def series_files(root):
    folder = os.path.join(root, "series")
    return {name: os.stat(os.path.join(folder, name)).st_mtime_ns for name in os.listdir(folder)
            if name.endswith((".csv", ".txt", ".svg"))}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bindir", required=True, help="folder of the built programs")
    parser.add_argument("--workflow", required=True, help="the workflow/ folder")
    parser.add_argument("--keep", help="build the network in this folder and keep it")
    parser.add_argument("--cores", default="2", help="cores of the local executor")
    parser.add_argument("--profile", help="run through this Snakemake profile (a cluster)")
    parser.add_argument("--group", type=int, help="jobs per cluster task (group components)")
    args = parser.parse_args()
    bindir, workflow = os.path.abspath(args.bindir), os.path.abspath(args.workflow)
    snakemake = shutil.which("snakemake")
    if snakemake is None:
        print("snakemake is not installed (Debian: apt-get install snakemake): skipped")
        return SKIPPED
    root = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="dovra-series-")
    if args.keep:
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(root)
    os.environ.setdefault("XDG_CACHE_HOME", os.path.join(root, "cache"))
    begin = time.monotonic()
    build_network(os.path.join(bindir, "dovra-sim"), os.path.join(workflow, "dovra-jobs"), root)
    executor = ["--profile", os.path.abspath(args.profile)] if args.profile else ["--cores",
                                                                                    args.cores]
    if args.group:
        executor += ["--group-components", f"baseline={args.group}"]
    command = [snakemake, "-s", os.path.join(workflow, "Snakefile")] + executor + [
        "--keep-going", "--config", "jobs=jobs.tsv", f"bindir={bindir}", "plot=false"]
    output = run(command, cwd=root)
    if "5 stations written" not in output:
        fail("the run wrote no series of 5 stations:\n" + output)
    check_velocities(root)

    # Nothing changed: the series stays as it is.
    before = series_files(root)
    output = run(command, cwd=root)
    if "5 stations, up to date" not in output or series_files(root) != before:
        fail("a run with nothing to do wrote the series again:\n" + output)

    # One day's rover file simulated again with more noise (the same seed: the same orbits):
    # while its job is stale (its merge left out of the run) the series is written without
    # that day; once it has run again, with it.
    day = days()[3]
    scenario = os.path.join(root, "sim", "again")
    simulate(os.path.join(bindir, "dovra-sim"), day, ROVERS[0], day.strftime("%Y%j"), scenario,
             sigma=2 * SIGMA)
    rover_file = f"{ROVERS[0][0].lower()}{day:%j}0.{day:%y}o"
    shutil.copy(os.path.join(scenario, rover_file), os.path.join(root, "data", rover_file))
    stale_job = f"rov1_{day:%Y%j}"
    output = run(command + ["strict=false", "--omit-from", "merge"], cwd=root)
    links = os.listdir(os.path.join(root, "series", "jobs"))
    with open(os.path.join(root, "series", "rov1.trend.txt"), encoding="utf-8") as text:
        trend = text.read()
    if (f"{stale_job}: stale" not in output or stale_job in links or len(links) != 124
            or f"Days                {len(days()) - 1} " not in trend):
        fail(f"the series read a stale job's results ({stale_job}):\n{output}\n{trend}")
    output = run(command, cwd=root)
    if "5 stations written" not in output or stale_job not in os.listdir(
            os.path.join(root, "series", "jobs")):
        fail("a changed result did not write the series again:\n" + output)
    check_velocities(root)
    if not args.keep:
        shutil.rmtree(root, ignore_errors=True)
    print(f"network of {len(ROVERS)} rovers over {len(days())} days: "
          f"{time.monotonic() - begin:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
