# The network workflow's configuration, job table and the functions its rules use; included
# by the Snakefile. See docs/network.md.

import os
import sys

from snakemake.common import Mode
from snakemake.utils import validate

sys.path.insert(0, f"{workflow.basedir}/scripts")
import dovra_jobs_table as table
import dovra_series as series
import dovra_steps as steps
import dovra_summary as summary


# --config gives text; the schema wants true and false as booleans, and refuses anything else.
BOOLEANS = {"true": True, "yes": True, "on": True, "false": False, "no": False, "off": False}
for key in ("plot", "keep_merged", "retry_failed", "strict", "series", "series_seasonal"):
    if isinstance(config.get(key), str):
        config[key] = BOOLEANS.get(config[key].strip().lower(), config[key])
validate(config, "../config/config.schema.json")

PLANNING = workflow.mode == Mode.default


START_DIR = steps.start_directory(PLANNING)


def from_start(path):
    return os.path.join(START_DIR, os.path.expanduser(path)) if path else ""


JOB_TABLE = from_start(config["jobs"])
BINDIR = from_start(config["bindir"] or "")
JOBS_DIR = config["jobs_dir"]
SUMMARY = config["summary"]
SETTINGS = steps.Settings(bindir=BINDIR, plot=config["plot"],
                          keep_merged=config["keep_merged"], attempts=config["attempts"])
SERIES = series.SeriesSettings(folder=config["series_dir"], bindir=BINDIR, plot=config["plot"],
                               seasonal=config["series_seasonal"])
RUNNER = [sys.executable, f"{workflow.basedir}/scripts/run_step.py"]
JOB_SCHEMA = f"{workflow.basedir}/config/jobs.schema.json"


def check_row(row):
    try:
        validate(row, JOB_SCHEMA, set_default=False)
    except WorkflowError as error:
        lines = str(error).splitlines()
        reason = next((line for line in lines if line.strip() and "Error" not in line), lines[0])
        raise ValueError(reason.strip()) from None


try:
    JOBS = table.read_job_table(JOB_TABLE, check_row)
except table.TableError as error:
    raise WorkflowError(str(error))
BY_NAME = {job.name: job for job in JOBS}


def job_dir(name):
    return os.path.join(JOBS_DIR, name)


def runnable(job):
    """Jobs whose inputs all exist and that are not held at a failure."""
    if job.missing_inputs():
        return False
    return config["retry_failed"] or steps.held_failure(job, job_dir(job.name), SETTINGS) is None


# A job name is one path component; the input functions look it up in the table.
wildcard_constraints:
    job="[^/]+",


STEP_SHELL = ("{params.runner:q} {params.step:q} --log {log.out:q} --status {log.status:q}"
              " --threads {threads} -- {params.command:q}")


def step_params(step):
    """The params of a step's rule: how run_step.py is called, the command, the rerun key."""

    def runner_options(wildcards):
        job = BY_NAME[wildcards.job]
        folder = job_dir(job.name)
        options = ["--dir", folder]
        for path in steps.step_inputs(job, folder, step, SETTINGS.plot):
            options += ["--input", path]
        for name in steps.step_outputs(step, SETTINGS.plot):
            options += ["--output", name]
        for path in steps.cleared_files(folder, step):
            options += ["--clear", path]
        if step == "report":
            options += ["--stdout", os.path.join(folder, "report.txt")]
        return options

    return {
        "runner": RUNNER,
        "step": runner_options,
        "command": lambda wildcards: steps.step_command(BY_NAME[wildcards.job], step, BINDIR,
                                                        SETTINGS.plot),
        "rerun": lambda wildcards: steps.rerun_key(BY_NAME[wildcards.job], step,
                                                   job_dir(wildcards.job), BINDIR, SETTINGS.plot),
    }


def step_logs(step):
    return {"out": f"{JOBS_DIR}/{{job}}/log/{step}.log",
            "status": f"{JOBS_DIR}/{{job}}/log/{step}.status"}


def step_benchmark(step):
    return f"{JOBS_DIR}/{{job}}/log/{step}.benchmark.tsv"


def all_reports(wildcards):
    """The report files of every runnable job. A function, so that the table's files are looked
    at only where the whole workflow is planned, not again in each cluster task."""
    return [f"{JOBS_DIR}/{job.name}/{name}" for job in JOBS if runnable(job)
            for name in steps.step_outputs("report", SETTINGS.plot)]


SERIES_RESULT = []  # the end step's series.SeriesResult, once it has run


def write_summary(end=False):
    """Writes summary.tsv and, at the `end` of a run, the stations' series (its result in
    SERIES_RESULT); returns the jobs that make a strict run fail."""
    rows = summary.write_summary(JOBS, JOBS_DIR, SUMMARY, SETTINGS)
    print(f"dovra network: {SUMMARY}: {summary.summary_counts(rows)}", file=sys.stderr)
    for row in rows:
        if row["status"] != "ok":
            detail = f" ({row['message']})" if row["message"] else ""
            print(f"  {row['job']}: {row['status']} at {row['step']}{detail}", file=sys.stderr)
    unfinished = [row["job"] for row in rows if row["status"] in ("failed", "stale", "not-run")]
    if end and config["series"]:
        result = series.write_series(rows, JOBS_DIR, SERIES)
        print(series.result_text(result, SERIES.folder), file=sys.stderr)
        SERIES_RESULT.append(result)
    return unfinished
