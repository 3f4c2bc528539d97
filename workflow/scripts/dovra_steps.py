# The steps of a network job: the command of each, the files it writes, the log and status it
# leaves in the job's log/ folder (the status file's format is written here alone), and which
# failures are not worth retrying. Used by the Snakefile, by run_step.py on the node that runs
# a step, and by dovra_summary.py. Standard library only, so that any Python 3 that runs
# Snakemake runs it.

import dataclasses
import json
import os
import shutil

# The steps of one job, in order, and the file each one leaves in the job's log/ folder.
STEPS = ("merge", "dovra", "report")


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


def write_atomically(path, text):
    """Writes `text` to `path` under a temporary name and renames it when whole."""
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(temporary, path)


# --- What a finished step says ---------------------------------------------------------------

@dataclasses.dataclass
class StepStatus:
    """How a step ended, as its status file (JSON) records it. `started` is false when the
    program could not be started (`error` says why); then `exit_status` is None. A program ended
    by a signal has the signal's number and no exit status. `seconds` is the wall time."""
    command: list | None = None
    started: bool = False
    exit_status: int | None = None
    signal: int | None = None
    error: str | None = None
    seconds: float | None = None

    @property
    def succeeded(self):
        return self.exit_status == 0

    def failure_is_final(self):
        """True when the step ran to its own end and rejected its input: the program exited
        with a status of its own (a usage or input error, a stop code). Such a failure repeats
        as long as the command and its inputs stay the same. A signal (a time limit, a
        cancelled or lost node) or a program that could not be started is worth another
        try."""
        return self.exit_status not in (None, 0) and self.signal is None and self.started

    def text(self):
        """The status file's text; `error` appears only when there is one."""
        fields = dataclasses.asdict(self)
        if self.error is None:
            del fields["error"]
        return json.dumps(fields, indent=1) + "\n"


def write_status(path, status):
    write_atomically(path, status.text())


def read_status(path):
    """The StepStatus a step left, or None when it has not finished or cannot be read."""
    try:
        with open(path, encoding="utf-8") as text:
            fields = json.load(text)
    except (OSError, ValueError):
        return None
    if not isinstance(fields, dict):
        return None
    names = {field.name for field in dataclasses.fields(StepStatus)}
    return StepStatus(**{name: value for name, value in fields.items() if name in names})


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
    """The step at which `job` failed for good, or None. A job is held (not run again) when its
    first failed step failed finally (see StepStatus.failure_is_final), every earlier step
    succeeded with today's command, the failed step's command is today's, and that failure is
    newer than the job's inputs, the files the step read and the program itself."""
    read = list(job.input_files())
    for step in STEPS:
        status = read_status(status_file(job_dir, step))
        command = step_command(job, step, bindir, plot)
        if status is None or status.command != command:
            return None
        if not status.succeeded:
            if not status.failure_is_final():
                return None
            failed_at = os.stat(status_file(job_dir, step)).st_mtime
            if failed_at < max(_newest_mtime(read), _program_mtime(command[0])):
                return None
            return step
        read += [os.path.join(job_dir, name) for name in step_outputs(step, plot)]
    return None
