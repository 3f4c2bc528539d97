# The summary of a network run: one row per job of what is on disk now (ok, failed and why,
# stale, missing input, not run), with the statistics of each report, written as summary.tsv
# when a run starts and at its end. Used by the Snakefile. Standard library only, so that any Python 3 that
# runs Snakemake runs it.

import csv
import math
import os
import re

from dovra_steps import job_state, log_file, write_atomically

SUMMARY_COLUMNS = ("job", "status", "step", "exit_status", "stop_code", "epochs",
                   "north_mean_m", "north_sd_m", "east_mean_m", "east_sd_m",
                   "up_mean_m", "up_sd_m", "reference", "message")


def _mean_and_sd(values):
    """Mean and standard deviation (n - 1), two passes with exact sums, as dovra-report does."""
    n = len(values)
    mean = math.fsum(values) / n
    sd = math.sqrt(math.fsum((v - mean) ** 2 for v in values) / (n - 1)) if n > 1 else 0.0
    return mean, sd


def report_statistics(csv_path):
    """Epochs and the mean and standard deviation of north, east and up (metres) of the CSV
    table that dovra-report wrote, or None when it cannot be read."""
    try:
        with open(csv_path, newline="", encoding="utf-8") as table:
            rows = list(csv.DictReader(table))
        columns = {axis: [float(row[axis + "_m"]) for row in rows]
                   for axis in ("north", "east", "up")}
    except (OSError, KeyError, ValueError, TypeError):
        return None
    result = {"epochs": len(rows)}
    if rows:
        for axis, values in columns.items():
            result[axis] = _mean_and_sd(values)
    return result


STOP_LINE = re.compile(r"Return code\s+(\d{5})")
RECORD_ERROR = re.compile(r"run-time error \d+: .*")


def error_line(log_path):
    """The line that says why a step failed: dovra's run-time error with its reason, or the last
    line the program wrote."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as text:
            lines = [line.strip() for line in text.read().replace("\r", "").split("\n")]
    except OSError:
        return ""
    lines = [line for line in lines if line]
    for index, line in enumerate(lines):
        if RECORD_ERROR.match(line):
            reason = lines[index + 1] if index + 1 < len(lines) else ""
            return line + (" " + reason if reason.startswith("- ") else "")
    return lines[-1] if lines else ""


def stop_code(log_path):
    try:
        with open(log_path, encoding="utf-8", errors="replace") as text:
            found = STOP_LINE.findall(text.read())
    except OSError:
        return None
    return int(found[-1]) if found else None


def job_summary(job, job_dir, settings):
    """One row of the summary: what is on disk for `job` now (see dovra_steps.job_state; the
    statistics only of a job whose every step belongs to today's inputs)."""
    row = dict.fromkeys(SUMMARY_COLUMNS, "")
    row["job"] = job.name
    row["reference"] = "table" if job.reference else "mean"
    state = job_state(job, job_dir, settings)
    row.update(status=state.status, step=state.step, message=state.message)
    ended = state.ended
    if state.status == "failed" and ended is not None and not ended.killed() and ended.started:
        log = log_file(job_dir, state.step)
        row["exit_status"] = str(ended.exit_status)
        code = stop_code(log) if state.step == "dovra" else None
        row["stop_code"] = str(code) if code is not None else ""
        row["message"] = error_line(log)
    if state.status != "ok":
        return row
    statistics = report_statistics(os.path.join(job_dir, "report.csv"))
    if statistics is None:
        row.update(status="not-run", step="report", message="report.csv missing or unreadable")
        return row
    row.update(status="ok", exit_status="0", epochs=str(statistics["epochs"]))
    for axis in ("north", "east", "up"):
        if axis in statistics:
            # + 0.0 turns a negative zero into zero, so that a mean of -0.00001 prints 0.0000.
            row[axis + "_mean_m"] = f"{round(statistics[axis][0], 4) + 0.0:.4f}"
            row[axis + "_sd_m"] = f"{statistics[axis][1]:.4f}"
    return row


def write_summary(jobs, jobs_dir, path, settings):
    """Writes the summary table of all jobs (tab-separated) under a temporary name and renames
    it; returns the rows."""
    rows = [job_summary(job, os.path.join(jobs_dir, job.name), settings) for job in jobs]
    lines = ["\t".join(SUMMARY_COLUMNS)]
    lines += ["\t".join(str(row[column]).replace("\t", " ").replace("\n", " ")
                        for column in SUMMARY_COLUMNS) for row in rows]
    write_atomically(path, "".join(line + "\n" for line in lines))
    return rows


def summary_counts(rows):
    """'7 jobs: 5 ok, 2 failed' and the like."""
    counts = {}
    for row in rows:
        counts[row["status"]] = counts.get(row["status"], 0) + 1
    parts = [f"{counts[status]} {status}" for status in
             ("ok", "failed", "stale", "missing-input", "not-run") if status in counts]
    return f"{len(rows)} jobs: " + ", ".join(parts)
