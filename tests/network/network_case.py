# The small network the workflow tests run: one base and four rovers simulated by dovra-sim on
# two days, RINEX 2 files named by day of year, the job table written by dovra-jobs, two
# prepared jobs, and the results every run must give. Shared by the local test and the Slurm
# script, which differ only in how Snakemake runs the steps.

import csv
import os
import re
import shutil
import subprocess
import sys
import time

DAYS = (("2024-03-10", "070"), ("2024-03-11", "071"))
# Rovers as offsets from the base at 47 N, 8 E, 500 m (degrees, metres); ROV4 has no file on
# the second day, and ROV3's file of that day is broken.
ROVERS = (("ROV1", 0.036, 0.072, 540.0), ("ROV2", -0.020, 0.050, 470.0),
          ("ROV3", 0.010, -0.060, 610.0), ("ROV4", 0.050, 0.010, 505.0))
SPAN_EPOCHS = 241  # 2 hours at 30 s
BROKEN_JOB, BROKEN_FILE = "rov3_2024071", "rov30710.24o"
MISSING_JOB, MISSING_FILE = "rov4_2024071", "rov40710.24o"
CROWDED_JOB = "crowded"  # 14 satellites at an epoch: dovra stops with code 39483
OK_JOBS = ("rov1_2024070", "rov2_2024070", "rov3_2024070", "rov4_2024070", "rov1_2024071",
           "rov2_2024071", "plain")


class CheckFailed(Exception):
    pass


def check(condition, text):
    if not condition:
        raise CheckFailed(text)


def run(command):
    process = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    check(process.returncode == 0, f"{' '.join(command)}: exit status {process.returncode}\n"
          + process.stderr)
    return process


def truth_position(path):
    values = {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            key, sep, value = line.partition("=")
            if sep and not line.startswith("#"):
                values[key.strip()] = value.strip()
    return ",".join(values["station2_" + axis] for axis in "xyz")


def build_network(tools, root):
    """Simulates the network's files into root/data and writes root/jobs.tsv; returns the
    rovers' true positions and the good content of the broken file."""
    data = os.path.join(root, "data")
    os.makedirs(data)
    truths = {}
    for date, doy in DAYS:
        for index, (name, dlat, dlon, height) in enumerate(ROVERS):
            if name == "ROV4" and doy == "071":
                continue
            scenario = os.path.join(root, "sim", f"{name}{doy}")
            os.makedirs(scenario)
            run([tools["dovra-sim"], "--date", date, "--span", "2h", "--rinex", "2",
                 "--name1", "BASE", "--name2", name, "--seed", doy,
                 "--station2", f"{47 + dlat},{8 + dlon},{height}", scenario])
            shutil.copy(os.path.join(scenario, f"{name.lower()}{doy}0.24o"), data)
            if index == 0:
                shutil.copy(os.path.join(scenario, f"base{doy}0.24o"), data)
                shutil.copy(os.path.join(scenario, "orbit.sp3"), os.path.join(data, f"sim{doy}.sp3"))
            truths[name] = truth_position(os.path.join(scenario, "truth.txt"))
    broken = os.path.join(data, BROKEN_FILE)
    with open(broken, encoding="utf-8") as text:
        good = text.read()
    with open(broken, "w", encoding="utf-8") as text:
        text.write("".join(good.splitlines(keepends=True)[:4]))  # the header cut short

    for name, options in (("plain", []), (CROWDED_JOB, ["--satellites", "32",
                                                        "--max-satellites", "32", "--mask", "0"])):
        os.makedirs(os.path.join(root, "prepared", name))
        run([tools["dovra-sim"], "--span", "2h"] + options + [os.path.join(root, "prepared", name)])

    table = os.path.join(root, "jobs.tsv")
    command = [sys.executable, tools["dovra-jobs"], "--base", "BASE",
               "--rovers", ",".join(rover[0] for rover in ROVERS),
               "--first", DAYS[0][0], "--last", DAYS[-1][0], "--data", data,
               "--orbit", "sim{doy}.sp3", "--output", table]
    for name, truth in truths.items():
        command += ["--reference", f"{name}={truth}"]
    run(command)
    # Two prepared jobs (an existing tarsel.out, no merge) in a column of their own.
    with open(table, encoding="utf-8") as text:
        lines = text.read().splitlines()
    plain = os.path.join(root, "prepared", "plain")
    crowded = os.path.join(root, "prepared", CROWDED_JOB)
    lines[0] += "\ttarsel"
    lines.append(f"plain\t\t\t{plain}/orbit.sp3\t\t\t{truth_position(plain + '/truth.txt')}"
                 f"\t{plain}/tarsel.out")
    lines.append(f"{CROWDED_JOB}\t\t\t{crowded}/orbit.sp3\t\t\t\t{crowded}/tarsel.out")
    with open(table, "w", encoding="utf-8") as text:
        text.write("\n".join(lines) + "\n")
    return good


def read_summary(root):
    with open(os.path.join(root, "summary.tsv"), newline="", encoding="utf-8") as table:
        return {row["job"]: row for row in csv.DictReader(table, delimiter="\t")}


def report_mean(report_text, axis):
    """The mean of an axis in dovra-report's printed table."""
    match = re.search(rf"^\s*{axis}\s+(-?\d+\.\d+)", report_text, re.MULTILINE)
    check(match is not None, f"no '{axis}' line in report.txt")
    return float(match.group(1))


def check_results(root, ok_jobs, failed_jobs):
    """Every good job's files and summary row; the failures named in `failed_jobs`."""
    summary = read_summary(root)
    expected = set(ok_jobs) | set(failed_jobs) | {MISSING_JOB}
    check(set(summary) == expected, f"summary jobs {sorted(summary)}")
    for job in ok_jobs:
        row, folder = summary[job], os.path.join(root, "jobs", job)
        check(row["status"] == "ok", f"{job}: {row}")
        for name in ("tarsel.out", "orbit.sp3", "dovra.out", "dovra.lst", "report.txt",
                     "report.csv", "report.svg"):
            check(os.path.getsize(os.path.join(folder, name)) > 0, f"{job}: {name} empty")
        with open(os.path.join(folder, "dovra.lst"), encoding="utf-8") as listing:
            check("End of Processing" in listing.read(), f"{job}: dovra.lst has no normal end")
        with open(os.path.join(folder, "dovra.out"), encoding="utf-8") as result:
            check(sum(1 for _ in result) == SPAN_EPOCHS, f"{job}: dovra.out lines")
        check(row["epochs"] == str(SPAN_EPOCHS), f"{job}: epochs {row['epochs']}")
        check(row["reference"] == "table", f"{job}: reference {row['reference']}")
        with open(os.path.join(folder, "report.txt"), encoding="utf-8") as report:
            report_text = report.read()
        for axis in ("north", "east", "up"):
            mean, sd = float(row[axis + "_mean_m"]), float(row[axis + "_sd_m"])
            # Half a metre of code noise: the mean of 241 epochs is well inside 0.5 m of the
            # truth, and the scatter of one epoch between a decimetre and a few metres.
            check(abs(mean) < 0.5, f"{job}: {axis} mean {mean}")
            check(0.1 < sd < 3.0, f"{job}: {axis} sd {sd}")
            check(abs(mean - report_mean(report_text, axis)) <= 0.00051,
                  f"{job}: {axis} mean {mean} differs from the report's")
    if BROKEN_JOB in failed_jobs:
        row = summary[BROKEN_JOB]
        check(row["status"] == "failed" and row["step"] == "merge", f"{BROKEN_JOB}: {row}")
        check(row["exit_status"] == "1", f"{BROKEN_JOB}: exit status {row['exit_status']}")
        check(BROKEN_FILE in row["message"], f"{BROKEN_JOB}: message {row['message']}")
        check(not os.path.exists(os.path.join(root, "jobs", BROKEN_JOB, "tarsel.out")),
              f"{BROKEN_JOB}: a tarsel.out was left")
    if CROWDED_JOB in failed_jobs:
        row = summary[CROWDED_JOB]
        check(row["status"] == "failed" and row["step"] == "dovra", f"{CROWDED_JOB}: {row}")
        check(row["stop_code"] == "39483" and row["exit_status"] == str(39483 % 256),
              f"{CROWDED_JOB}: {row}")
        check(row["message"] == "Return code 39483", f"{CROWDED_JOB}: {row['message']}")
        check(row["reference"] == "mean", f"{CROWDED_JOB}: reference {row['reference']}")
    row = summary[MISSING_JOB]
    check(row["status"] == "missing-input" and MISSING_FILE in row["message"],
          f"{MISSING_JOB}: {row}")


def check_series(root, stations):
    """The series folder holds exactly the files of `stations` (the job stations with two ok
    days)."""
    names = sorted(name for name in os.listdir(os.path.join(root, "series"))
                   if name.endswith((".csv", ".txt", ".svg")))
    check(names == sorted(f"{station}{suffix}" for station in stations
                          for suffix in (".series.csv", ".series.svg", ".trend.txt")),
          f"series/ holds {names}")


def job_files(root):
    """Modification times of every file in the job directories, by path from jobs/."""
    times = {}
    jobs = os.path.join(root, "jobs")
    for folder, _, names in os.walk(jobs):
        for name in names:
            path = os.path.join(folder, name)
            times[os.path.relpath(path, jobs)] = os.stat(path).st_mtime_ns
    return times


def changed_jobs(before, after):
    """The jobs with a file added, removed or rewritten."""
    return sorted({path.split(os.sep)[0] for path in set(before) | set(after)
                   if before.get(path) != after.get(path)})


def run_workflow(snakemake_command, root, config=()):
    """One run of the workflow (snakemake_command ends with --config and its items); returns
    its exit status and its output."""
    command = snakemake_command + list(config)
    process = subprocess.run(command, cwd=root, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True)
    with open(os.path.join(root, "snakemake-runs.log"), "a", encoding="utf-8") as log:
        log.write(f"$ {' '.join(command)}\n{process.stdout}\n")
    return process.returncode, process.stdout


def run_case(tools, root, snakemake_command, grouped=False):
    """Builds the network in root and runs the workflow four times, checking each run;
    snakemake_command must end with its --config items. Returns the seconds of each run.
    Grouped (several jobs in one cluster task), a failed job takes the results of its group's
    other jobs of that run with it, so the first run is followed by others that complete
    them."""
    good = build_network(tools, root)
    seconds = []

    def timed(config=()):
        begin = time.monotonic()
        result = run_workflow(snakemake_command, root, config)
        seconds.append(time.monotonic() - begin)
        return result

    # First run: every job runs; the broken and the crowded job fail, the others go on.
    status, output = timed()
    check(status != 0, "the first run succeeded in spite of two failing jobs:\n" + output)
    # Grouped, each failure takes its group's other jobs of that run with it, and a group's
    # task stops at its first failure: runs are repeated until one submits no group, at most
    # one more than the failing jobs and one that finds nothing left to do.
    for _ in range(3 if grouped else 0):
        if "group job" not in output:
            break
        status, output = timed()
    check_results(root, OK_JOBS, (BROKEN_JOB, CROWDED_JOB))
    check_series(root, ("rov1", "rov2"))

    # Second run: nothing is stale, and the two final failures are not tried again; held
    # failures make the run's exit status non-zero.
    before = job_files(root)
    status, output = timed()
    check(status != 0, "second run succeeded with two jobs held:\n" + output)
    check("Nothing to be done" in output, "second run did something:\n" + output)
    check(changed_jobs(before, job_files(root)) == [], "second run changed job files")
    check_results(root, OK_JOBS, (BROKEN_JOB, CROWDED_JOB))

    # Resuming: the broken file replaced by a good one, only its job runs.
    time.sleep(0.01)
    with open(os.path.join(root, "data", BROKEN_FILE), "w", encoding="utf-8") as text:
        text.write(good)
    before = job_files(root)
    status, output = timed(["strict=false"])
    check(status == 0, "resuming run:\n" + output)
    check(changed_jobs(before, job_files(root)) == [BROKEN_JOB],
          f"resuming run changed {changed_jobs(before, job_files(root))}")
    check_results(root, OK_JOBS + (BROKEN_JOB,), (CROWDED_JOB,))
    check_series(root, ("rov1", "rov2", "rov3"))

    # retry_failed: the crowded job is run again and fails again, alone.
    before = job_files(root)
    status, output = timed(["retry_failed=true"])
    check(status != 0, "retry run succeeded:\n" + output)
    check(changed_jobs(before, job_files(root)) == [CROWDED_JOB],
          f"retry run changed {changed_jobs(before, job_files(root))}")
    check_results(root, OK_JOBS + (BROKEN_JOB,), (CROWDED_JOB,))
    return seconds
