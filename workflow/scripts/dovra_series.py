# The end step of a network run: each station's time series (dovra-series) from the jobs the
# summary calls ok, written into the run's series/ folder, and written again only when the set
# of those jobs or their results (by the content hashes their steps recorded), the program or
# its options change. Used by the Snakefile after the summary. Standard library only.

import dataclasses
import os
import re
import shutil
import subprocess
import sys

from dovra_steps import (digest, file_record, program_identity, read_status, same_program,
                         status_file, tool_path)

# dovra-jobs' job names end in _YYYYDDD; dovra-series takes the station from the rest.
DAY_SUFFIX = re.compile(r"^(.+)_[0-9]{4}[0-9]{3}$")
# The job folders dovra-series reads: links to the ok jobs' folders, in the series folder.
LINKS = "jobs"
STEP = "series"
FILE_SUFFIXES = (".series.csv", ".trend.txt", ".series.svg")
RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_step.py")


@dataclasses.dataclass
class SeriesSettings:
    folder: str = "series"
    bindir: str = ""
    plot: bool = True
    seasonal: bool = False


@dataclasses.dataclass
class SeriesResult:
    """What the end step did: `status` is ok (written now), current (already up to date), none
    (no station with enough days), or failed; `stations` those written, `left_out` the
    stations with too few ok days; `message` a line for the operator."""
    status: str
    stations: list
    left_out: list
    message: str = ""


def station_of(job_name):
    """The station of a job as dovra-series names it: the job name without _YYYYDDD."""
    match = DAY_SUFFIX.match(job_name)
    return match.group(1) if match else job_name


def minimum_days(seasonal):
    """Days a station needs for dovra-series' trend (docs/series.md: two; seven with
    seasonal terms, whose span dovra-series checks itself)."""
    return 7 if seasonal else 2


def series_command(settings):
    command = [tool_path(settings.bindir, "dovra-series"), "--jobs", LINKS, "--output-dir", "."]
    if not settings.plot:
        command.append("--no-plot")
    if settings.seasonal:
        command.append("--seasonal")
    return command


def output_names(stations, plot):
    suffixes = FILE_SUFFIXES if plot else FILE_SUFFIXES[:2]
    return [station + suffix for station in stations for suffix in suffixes]


def result_records(jobs_dir, names):
    """The records of each ok job's dovra.out and dovra.lst, as its dovra step wrote them, by
    absolute path."""
    records = {}
    for name in names:
        folder = os.path.abspath(os.path.join(jobs_dir, name))
        status = read_status(status_file(folder, "dovra"))
        for file_name, record in ((status.outputs or {}) if status else {}).items():
            records[os.path.join(folder, file_name)] = record
    return records


def is_current(folder, command, inputs, outputs):
    """True when the series folder's status says dovra-series succeeded with this command and
    program on exactly these inputs, and its outputs are still the files it wrote."""
    status = read_status(status_file(folder, STEP))
    if status is None or not status.succeeded or status.command != command:
        return False
    if not same_program(status.program, program_identity(command[0])):
        return False
    recorded = {path: digest(record) for path, record in (status.inputs or {}).items()}
    if recorded != {path: digest(record) for path, record in inputs.items()}:
        return False
    written = status.outputs or {}
    if sorted(written) != sorted(outputs):
        return False
    return all(digest(file_record(os.path.join(folder, name), record)) == digest(record)
               for name, record in written.items())


def old_outputs(folder):
    try:
        names = os.listdir(folder)
    except FileNotFoundError:
        return []
    return [os.path.join(folder, name) for name in names if name.endswith(FILE_SUFFIXES)]


def link_jobs(folder, jobs_dir, names):
    """Makes folder/jobs hold one link per ok job to its folder (relative, so that the run's
    folder can be moved)."""
    links = os.path.join(folder, LINKS)
    shutil.rmtree(links, ignore_errors=True)
    os.makedirs(links)
    for name in names:
        target = os.path.abspath(os.path.join(jobs_dir, name))
        os.symlink(os.path.relpath(target, links), os.path.join(links, name))


def write_series(rows, jobs_dir, settings):
    """Runs dovra-series over the jobs of the summary `rows` that are ok, when its last run is
    not current; returns a SeriesResult."""
    by_station = {}
    for row in rows:
        if row["status"] == "ok":
            by_station.setdefault(station_of(row["job"]), []).append(row["job"])
    needed = minimum_days(settings.seasonal)
    stations = sorted(station for station, names in by_station.items() if len(names) >= needed)
    left_out = sorted(set(by_station) - set(stations))
    names = sorted(name for station in stations for name in by_station[station])
    folder = os.path.abspath(settings.folder)
    log_dir = os.path.join(folder, "log")
    if not stations:
        for path in old_outputs(folder) + [status_file(folder, STEP)]:
            if os.path.exists(path):
                os.remove(path)
        return SeriesResult("none", [], left_out, f"no station has {needed} ok days")
    command = series_command(settings)
    inputs = result_records(jobs_dir, names)
    outputs = output_names(stations, settings.plot)
    if is_current(folder, command, inputs, outputs):
        return SeriesResult("current", stations, left_out)

    os.makedirs(log_dir, exist_ok=True)
    link_jobs(folder, jobs_dir, names)
    input_list = os.path.join(log_dir, "series.inputs")
    with open(input_list, "w", encoding="utf-8") as text:
        text.write("".join(path + "\n" for path in sorted(inputs)))
    runner = [sys.executable, RUNNER, "--dir", folder, "--log", os.path.join(log_dir, "series.log"),
              "--status", status_file(folder, STEP), "--input-list", input_list]
    for path in old_outputs(folder):
        runner += ["--clear", path]
    for name in outputs:
        runner += ["--output", name]
    process = subprocess.run(runner + ["--"] + command, stdin=subprocess.DEVNULL, check=False)
    if process.returncode != 0:
        return SeriesResult("failed", [], left_out,
                            f"dovra-series failed, see {os.path.join(log_dir, 'series.log')}")
    return SeriesResult("ok", stations, left_out)


def result_text(result, folder):
    """The line the run prints about the series."""
    text = {"ok": f"{len(result.stations)} stations written",
            "current": f"{len(result.stations)} stations, up to date",
            "none": result.message, "failed": result.message}[result.status]
    if result.left_out:
        text += f"; too few ok days: {', '.join(result.left_out)}"
    return f"dovra network: {folder}/: {text}"
