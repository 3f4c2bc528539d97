# The steps of a network job: the command of each, the files it reads and writes, the status
# file it leaves in the job's log/ folder (what the step ran, how it ended and what its outputs
# came from), and the state of a job judged from those files: ok only when every step's
# outputs belong to today's inputs, programs and options. Used by the Snakefile, by run_step.py
# on the node that runs a step, and by dovra_summary.py. Standard library only, so that any
# Python 3 that runs Snakemake runs it.

import dataclasses
import hashlib
import json
import os
import shutil
import subprocess
import sys

from dovra_jobs_table import is_pattern

# The steps of one job, in order, and the file each one leaves in the job's log/ folder.
STEPS = ("merge", "dovra", "report")

# How many times a step ended by a signal (an out-of-memory kill, a time limit, a lost node)
# or interrupted before it could write its status is started before the job is held.
DEFAULT_ATTEMPTS = 3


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


def step_inputs(job, job_dir, step, plot=True):
    """The files a step reads: the job's own inputs for the first step, the outputs of the step
    before (in the job's directory) for the others. run_step.py records the first by their
    path, the others by their name in the job's directory."""
    index = STEPS.index(step)
    if index == 0:
        return list(job.input_files())
    return [os.path.join(job_dir, name) for name in step_outputs(STEPS[index - 1], plot)]


# Files a step writes besides its outputs, which no later step reads: dovra-merge's record of
# the merge (merge.json; a prepared job has none). Removed when the step starts again, so that
# a failed merge leaves no record of an earlier one.
STEP_RECORDS = {"merge": ("merge.json",)}


def cleared_files(job_dir, step):
    """The files removed before `step` starts: its own records and the later steps' files."""
    return [os.path.join(job_dir, name) for name in STEP_RECORDS.get(step, ())] + later_files(
        job_dir, step)


def later_files(job_dir, step):
    """The outputs and status files of the steps after `step`: they were made from this step's
    earlier outputs, so they are removed when it starts again."""
    files = []
    for later in STEPS[STEPS.index(step) + 1:]:
        files += [os.path.join(job_dir, name) for name in step_outputs(later, True)]
        files.append(status_file(job_dir, later))
    return files


def log_file(job_dir, step):
    return os.path.join(job_dir, "log", step + ".log")


def status_file(job_dir, step):
    return os.path.join(job_dir, "log", step + ".status")


def attempts_file(job_dir, step):
    """The count of a step's starts that were killed (see StepStatus.attempts)."""
    return os.path.join(job_dir, "log", step + ".attempts")


def write_atomically(path, text):
    """Writes `text` to `path` under a temporary name and renames it when whole."""
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(text)
    os.replace(temporary, path)


# --- Content hashes ----------------------------------------------------------------------------

_STAT_FIELDS = ("size", "mtime_ns", "ctime_ns", "inode")
_records = {}  # path -> the last record taken in this process


def file_record(path, known=None):
    """The SHA-256 of a file's content with the stat fields it was taken at, or None when the
    file cannot be read. A record (`known`, or one taken earlier in this process) whose stat
    fields all still match is returned without reading the file again: rewriting a file, or
    putting another in its place (cp -p, rsync -a, mv), changes its ctime or inode, which no
    tool sets back."""
    try:
        stat = os.stat(path)
    except OSError:
        return None
    key = {"size": stat.st_size, "mtime_ns": stat.st_mtime_ns, "ctime_ns": stat.st_ctime_ns,
           "inode": stat.st_ino}
    for candidate in (known, _records.get(path)):
        if candidate and "sha256" in candidate and all(
                candidate.get(field) == key[field] for field in _STAT_FIELDS):
            return candidate
    digest = hashlib.sha256()
    try:
        with open(path, "rb") as content:
            for block in iter(lambda: content.read(1 << 20), b""):
                digest.update(block)
    except OSError:
        return None
    record = dict(sha256=digest.hexdigest(), **key)
    _records[path] = record
    return record


def digest(record):
    return record["sha256"] if record else None


_programs = {}


def program_identity(program):
    """What a program is: its resolved path, the first line of its --version (dovra's programs
    only; empty when it prints none) and the SHA-256 of the executable, or None when it is not
    found. A program found on PATH is looked up there."""
    found = shutil.which(program)
    if found is None:
        return None
    path = os.path.realpath(found)
    record = file_record(path)
    if record is None:
        return None
    cached = _programs.get(path)
    if cached and cached["sha256"] == record["sha256"]:
        return cached
    version = ""
    if os.path.basename(path).startswith("dovra"):
        try:
            process = subprocess.run([path, "--version"], stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, errors="replace", timeout=30, check=False)
            lines = process.stdout.splitlines() if process.returncode == 0 else []
            version = lines[0].strip() if lines else ""
        except (OSError, subprocess.TimeoutExpired):
            pass
    _programs[path] = {"path": path, "version": version, "sha256": record["sha256"]}
    return _programs[path]


def same_program(recorded, current):
    """True when two program identities name the same executable content and version."""
    if not recorded or not current:
        return recorded == current
    return (recorded.get("sha256"), recorded.get("version")) == (current["sha256"],
                                                                 current["version"])


def input_digests(job, job_dir):
    """The content hash of each of the job's input files by path, reading only the files whose
    stat fields differ from those the first step's status recorded."""
    status = read_status(status_file(job_dir, STEPS[0]))
    known = status.inputs if status is not None and isinstance(status.inputs, dict) else {}
    return {path: digest(file_record(path, known.get(path))) for path in job.input_files()}


def rerun_key(job, step, job_dir, bindir="", plot=True):
    """The text whose change makes Snakemake run a step again (a rule's params, compared with
    what Snakemake recorded when the step last succeeded): the program's version and content
    hash and, for the first step, the content hash of each input file. The command is a param
    of its own."""
    command = step_command(job, step, bindir, plot)
    key = {"program": program_identity(command[0])}
    if step == STEPS[0]:
        key["inputs"] = input_digests(job, job_dir)
    return json.dumps(key, sort_keys=True)


# --- What a step says about itself -----------------------------------------------------------

@dataclasses.dataclass
class StepStatus:
    """How a step ended, as its status file (JSON) records it. run_step.py writes it twice:
    when the step starts (`started` true, no exit status, signal or seconds yet: a status left
    like this means the step was killed with its runner), and when it ends. `started` is false
    when the program could not be started (`error` says why); then `exit_status` is None. A
    program ended by a signal has the signal's number and no exit status. `seconds` is the
    wall time. `attempts` counts the starts in a row with this command and these inputs that
    ended by a signal or were interrupted, this one included. `program` is the program's
    identity (see program_identity), `inputs` the records (see file_record) of the files it
    read by path, `outputs` those of the files it wrote by name, taken when it ended."""
    command: list | None = None
    started: bool = False
    exit_status: int | None = None
    signal: int | None = None
    error: str | None = None
    seconds: float | None = None
    attempts: int = 1
    program: dict | None = None
    inputs: dict | None = None
    outputs: dict | None = None

    @property
    def succeeded(self):
        return self.exit_status == 0

    @property
    def interrupted(self):
        """Started and never ended: the runner itself was killed (a time limit, a lost node)."""
        return self.started and self.seconds is None

    def failure_is_final(self):
        """True when the step ran to its own end and rejected its input: the program exited
        with a status of its own (a usage or input error, a stop code). Such a failure repeats
        as long as the command and its inputs stay the same. A signal (a time limit, a
        cancelled or lost node) or a program that could not be started is worth another
        try, up to the number of attempts."""
        return self.exit_status not in (None, 0) and self.signal is None and self.started

    def killed(self):
        return self.signal is not None or self.interrupted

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


# --- The state of a job ------------------------------------------------------------------------

@dataclasses.dataclass
class Settings:
    """The configuration the state of a job depends on."""
    bindir: str = ""
    plot: bool = True
    keep_merged: bool = True
    attempts: int = DEFAULT_ATTEMPTS


@dataclasses.dataclass
class JobState:
    """Where a job stands: `status` is ok, failed, stale, not-run or missing-input; `step` the
    step concerned (empty when ok); `held` true for a failure that the next run does not try
    again; `ended` the StepStatus of that step, if any."""
    status: str
    step: str = ""
    message: str = ""
    held: bool = False
    ended: StepStatus | None = None


def _changed_input(status, expected):
    """The first input whose recorded hash differs from the expected one, or None."""
    recorded = {path: digest(record) for path, record in (status.inputs or {}).items()}
    for path, wanted in expected.items():
        if recorded.get(path) != wanted:
            return path
    if set(recorded) != set(expected):
        return sorted(set(recorded) ^ set(expected))[0]
    return None


def _signal_text(status, attempts):
    ending = (f"ended by signal {status.signal}" if status.signal is not None
              else "interrupted before it ended")
    if status.attempts >= attempts:
        return f"{ending}, held after {status.attempts} attempts"
    return f"{ending} (attempt {status.attempts} of {attempts})"


def job_state(job, job_dir, settings):
    """The state of `job` from what is on disk now. A step counts as done only when its status
    says it succeeded with today's command and program, it read exactly what is there now (the
    job's input files for the first step, the outputs the step before recorded for the others),
    and its outputs are still the ones it wrote (merged inputs deleted with keep_merged false
    excepted). A failure is held when it belongs to today's inputs in the same way and is
    final, or when the step was killed `settings.attempts` times in a row."""
    missing = job.missing_inputs()
    if missing:
        what = "no file matches " if is_pattern(missing[0]) else "no such file: "
        return JobState("missing-input", STEPS[0], what + missing[0])
    expected = input_digests(job, job_dir)
    absent = None
    for step in STEPS:
        status = read_status(status_file(job_dir, step))
        if status is None:
            return JobState("not-run", step)
        command = step_command(job, step, settings.bindir, settings.plot)
        if status.command != command:
            return JobState("stale", step, "the step's command changed since it ran", ended=status)
        if not same_program(status.program, program_identity(command[0])):
            return JobState("stale", step, f"{os.path.basename(command[0])} changed since the "
                            "step ran", ended=status)
        changed = _changed_input(status, expected) if status.started else None
        if changed is not None:
            return JobState("stale", step, f"{os.path.basename(changed)} changed since the "
                            "step ran", ended=status)
        if not status.succeeded:
            if status.killed():
                held = status.attempts >= settings.attempts
                return JobState("failed" if held or not status.interrupted else "not-run", step,
                                _signal_text(status, settings.attempts), held, status)
            return JobState("failed", step, status.error or "", status.failure_is_final(), status)
        temporary = step == STEPS[0] and not settings.keep_merged
        for name, record in (status.outputs or {}).items():
            path = os.path.join(job_dir, name)
            if not os.path.exists(path):
                # Deleted merged inputs are expected; other outputs removed after the step
                # (Snakemake discards a failed group's outputs) make the job stale unless a
                # later step says more.
                if not temporary and absent is None:
                    absent = JobState("stale", step, f"{name} is missing", ended=status)
                continue
            if digest(file_record(path, record)) != digest(record):
                return JobState("stale", step, f"{name} is not the file the step wrote",
                                ended=status)
        expected = {name: digest(record) for name, record in (status.outputs or {}).items()}
    return absent or JobState("ok")


def held_failure(job, job_dir, settings):
    """The step at which `job` failed for good, or None (see job_state)."""
    state = job_state(job, job_dir, settings)
    return state.step if state.held else None


def start_directory(planning):
    """The folder Snakemake was started in, from which relative paths of the configuration are
    taken. Snakemake has changed to the working directory (-d) before it reads the Snakefile,
    and keeps the folder it left only in its entry function's `olddir`; the submitting side
    (`planning`) passes it to cluster tasks in DOVRA_START_DIR."""
    if not planning and os.environ.get("DOVRA_START_DIR"):
        return os.environ["DOVRA_START_DIR"]
    folder = os.getcwd()
    frame = sys._getframe()
    while frame is not None:
        if frame.f_code.co_name == "snakemake" and "olddir" in frame.f_locals:
            folder = frame.f_locals["olddir"]
            break
        frame = frame.f_back
    if planning:
        os.environ["DOVRA_START_DIR"] = folder
    return folder
