# The network workflow's own vocabulary: the job table, the command of each step, the status a
# step leaves behind, the failures that are not worth retrying, and the summary of all jobs.
# Used by the Snakefile, by run_step.py on the node that runs a step, and by summary.py.
# Standard library only, so that any Python 3 that runs Snakemake runs it.

import csv
import json
import math
import os
import re
import shlex
import shutil

# The steps of one job, in order, and the file each one leaves in the job's log/ folder.
STEPS = ("merge", "dovra", "report")

# Columns of the job table. `job` is required; a job is either merged from two observation
# files (`base`, `rover`) or prepared (`tarsel`, an existing tarsel.out used as it is); either
# way it needs orbits: `orbit` (SP3 files) or, for a merged job, `nav` (broadcast ephemerides).
COLUMNS = ("job", "base", "rover", "orbit", "nav", "merge_options", "reference", "tarsel")

# A job name becomes a directory name and a Slurm job name.
JOB_NAME = re.compile(r"^[A-Za-z0-9][A-Za-z0-9._-]*$")
REFERENCE = re.compile(r"^\s*[-+0-9.eE]+\s*,\s*[-+0-9.eE]+\s*,\s*[-+0-9.eE]+\s*$")

SUMMARY_COLUMNS = ("job", "status", "step", "exit_status", "stop_code", "epochs",
                   "north_mean_m", "north_sd_m", "east_mean_m", "east_sd_m",
                   "up_mean_m", "up_sd_m", "reference", "message")


class TableError(Exception):
    """A job table that cannot be used; the text names the file and the line."""


class Job:
    """One baseline-day of the table: its input files (absolute paths) and options."""

    def __init__(self, name, line, base=None, rover=None, orbit=(), nav=(), merge_options=(),
                 reference=None, tarsel=None):
        self.name = name
        self.line = line
        self.base = base
        self.rover = rover
        self.orbit = list(orbit)
        self.nav = list(nav)
        self.merge_options = list(merge_options)
        self.reference = reference
        self.tarsel = tarsel

    @property
    def prepared(self):
        return self.tarsel is not None

    def input_files(self):
        """Every file the job reads from outside its directory, in the order of the table."""
        if self.prepared:
            return [self.tarsel] + self.orbit
        return [self.base, self.rover] + self.orbit + self.nav


def read_job_table(path):
    """Reads a tab-separated job table: a header line naming the columns, then one job per line;
    blank lines and lines starting with '#' are skipped. Relative paths are taken from the
    table's own folder. Several orbit or navigation files are separated by spaces."""
    folder = os.path.dirname(os.path.abspath(path))

    def file_path(text):
        return os.path.normpath(os.path.join(folder, os.path.expanduser(text)))

    try:
        with open(path, newline="", encoding="utf-8") as table:
            lines = table.read().splitlines()
    except OSError as error:
        raise TableError(f"{path}: cannot read the job table: {error.strerror}") from None
    header = None
    jobs = []
    names = set()
    for number, text in enumerate(lines, start=1):
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        cells = [cell.strip() for cell in text.split("\t")]
        where = f"{path}:{number}"
        if header is None:
            header = cells
            unknown = [name for name in header if name not in COLUMNS]
            if unknown:
                raise TableError(f"{where}: unknown column '{unknown[0]}' (columns: "
                                 + ", ".join(COLUMNS) + ")")
            if "job" not in header:
                raise TableError(f"{where}: the header has no 'job' column")
            continue
        if len(cells) > len(header):
            raise TableError(f"{where}: {len(cells)} cells for {len(header)} columns")
        row = dict(zip(header, cells + [""] * (len(header) - len(cells))))
        name = row.get("job", "")
        if not JOB_NAME.match(name):
            raise TableError(f"{where}: job name '{name}' is not letters, digits, '.', '_', '-'")
        if name in names:
            raise TableError(f"{where}: job '{name}' appears twice")
        names.add(name)
        base, rover, tarsel = row.get("base", ""), row.get("rover", ""), row.get("tarsel", "")
        orbit, nav = row.get("orbit", "").split(), row.get("nav", "").split()
        try:
            options = shlex.split(row.get("merge_options", ""))
        except ValueError as error:
            raise TableError(f"{where}: merge_options: {error}") from None
        reference = row.get("reference", "") or None
        if reference is not None and not REFERENCE.match(reference):
            raise TableError(f"{where}: reference '{reference}' is not X,Y,Z in metres")
        if tarsel:
            if base or rover or nav or options:
                raise TableError(f"{where}: a job with 'tarsel' takes no base, rover, nav or "
                                 "merge_options")
            if len(orbit) != 1:
                raise TableError(f"{where}: a job with 'tarsel' needs exactly one orbit file")
        else:
            if not base or not rover:
                raise TableError(f"{where}: job '{name}' needs 'base' and 'rover' (or 'tarsel')")
            if not orbit and not nav:
                raise TableError(f"{where}: job '{name}' needs 'orbit' or 'nav' files")
        jobs.append(Job(name, number,
                        base=file_path(base) if base else None,
                        rover=file_path(rover) if rover else None,
                        orbit=[file_path(f) for f in orbit], nav=[file_path(f) for f in nav],
                        merge_options=options,
                        reference=reference.replace(" ", "") if reference else None,
                        tarsel=file_path(tarsel) if tarsel else None))
    if header is None:
        raise TableError(f"{path}: the job table has no header line")
    return jobs


def tool_path(bindir, name):
    """The program `name` from `bindir`, or as found on PATH when no folder is configured."""
    return os.path.join(bindir, name) if bindir else name


def step_command(job, step, bindir="", plot=True):
    """The command line of a step, run inside the job's directory."""
    if step == "merge":
        if job.prepared:
            return ["sh", "-c", 'cp -- "$1" tarsel.out && cp -- "$2" orbit.sp3', "stage",
                    job.tarsel, job.orbit[0]]
        command = [tool_path(bindir, "dovra-merge")]
        for orbit in job.orbit:
            command += ["--orbit", orbit]
        for nav in job.nav:
            command += ["--nav", nav]
        return command + job.merge_options + [job.base, job.rover]
    if step == "dovra":
        return [tool_path(bindir, "dovra")]
    if step == "report":
        command = [tool_path(bindir, "dovra-report"), "--csv", "report.csv"]
        command += ["--svg", "report.svg"] if plot else ["--no-plot"]
        if job.reference:
            command += ["--reference", job.reference]
        return command + ["dovra.out"]
    raise ValueError(step)


def step_outputs(step, plot=True):
    """The files a step writes in the job's directory."""
    if step == "merge":
        return ["tarsel.out", "orbit.sp3"]
    if step == "dovra":
        return ["dovra.out", "dovra.lst"]
    return ["report.txt", "report.csv"] + (["report.svg"] if plot else [])


def log_file(job_dir, step):
    return os.path.join(job_dir, "log", step + ".log")


def status_file(job_dir, step):
    return os.path.join(job_dir, "log", step + ".status")


# --- What a finished step says ---------------------------------------------------------------

def read_status(path):
    """The status a step left (a dict), or None when it has not finished or cannot be read."""
    try:
        with open(path, encoding="utf-8") as text:
            return json.load(text)
    except (OSError, ValueError):
        return None


def failure_is_final(status):
    """True when the step ran to its own end and rejected its input: the program exited with
    a status of its own (a usage or input error, a stop code). Such a failure repeats as long
    as the command and its inputs stay the same. A signal (a time limit, a cancelled or lost
    node) or a program that could not be started is worth another try."""
    return (status is not None and status.get("exit_status") not in (None, 0)
            and status.get("signal") is None and status.get("started", False))


def _newest_mtime(paths):
    newest = 0.0
    for path in paths:
        try:
            newest = max(newest, os.stat(path).st_mtime)
        except OSError:
            pass
    return newest


def _program_mtime(program):
    found = shutil.which(program) if program else None
    return _newest_mtime([found]) if found else 0.0


def held_failure(job, job_dir, bindir="", plot=True):
    """The status of the step at which `job` failed for good, or None. A job is held (not run
    again) when its first failed step failed finally (see failure_is_final), every earlier step
    succeeded with today's command, the failed step's command is today's, and that failure is
    newer than the job's inputs, the files the step read and the program itself."""
    read = list(job.input_files())
    for step in STEPS:
        status = read_status(status_file(job_dir, step))
        command = step_command(job, step, bindir, plot)
        if status is None or status.get("command") != command:
            return None
        if status.get("exit_status") != 0:
            if not failure_is_final(status):
                return None
            failed_at = os.stat(status_file(job_dir, step)).st_mtime
            if failed_at < max(_newest_mtime(read), _program_mtime(command[0])):
                return None
            return dict(status, step=step)
        read += [os.path.join(job_dir, name) for name in step_outputs(step, plot)]
    return None


# --- The summary of all jobs -----------------------------------------------------------------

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


def job_summary(job, job_dir, plot=True):
    """One row of the summary: what is on disk for `job` now."""
    row = dict.fromkeys(SUMMARY_COLUMNS, "")
    row["job"] = job.name
    row["reference"] = "table" if job.reference else "mean"
    missing = [path for path in job.input_files() if not os.path.isfile(path)]
    if missing:
        row.update(status="missing-input", step="merge", message="no such file: " + missing[0])
        return row
    for step in STEPS:
        status = read_status(status_file(job_dir, step))
        if status is None:
            row.update(status="not-run", step=step)
            return row
        if status.get("exit_status") != 0:
            log = log_file(job_dir, step)
            row.update(status="failed", step=step)
            if status.get("signal") is not None:
                row["message"] = f"ended by signal {status['signal']}"
            elif not status.get("started", False):
                row["message"] = status.get("error", "")
            else:
                row["exit_status"] = str(status["exit_status"])
                code = stop_code(log) if step == "dovra" else None
                row["stop_code"] = str(code) if code is not None else ""
                row["message"] = error_line(log)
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


def write_summary(jobs, jobs_dir, path, plot=True):
    """Writes the summary table of all jobs (tab-separated) under a temporary name and renames
    it; returns the rows."""
    rows = [job_summary(job, os.path.join(jobs_dir, job.name), plot) for job in jobs]
    temporary = path + ".tmp"
    with open(temporary, "w", newline="", encoding="utf-8") as table:
        table.write("\t".join(SUMMARY_COLUMNS) + "\n")
        for row in rows:
            cells = [str(row[column]).replace("\t", " ").replace("\n", " ")
                     for column in SUMMARY_COLUMNS]
            table.write("\t".join(cells) + "\n")
    os.replace(temporary, path)
    return rows


def summary_counts(rows):
    """'7 jobs: 5 ok, 2 failed' and the like."""
    counts = {}
    for row in rows:
        counts[row["status"]] = counts.get(row["status"], 0) + 1
    parts = [f"{counts[status]} {status}" for status in
             ("ok", "failed", "missing-input", "not-run") if status in counts]
    return f"{len(rows)} jobs: " + ", ".join(parts)
