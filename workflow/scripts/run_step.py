#!/usr/bin/env python3
# Runs one step of a job inside the job's directory: the program's output goes to the step's
# log, and a status file records the command, the program, the content hashes of the files
# it read and wrote and how it ended, so that the summary can tell whether the outputs belong
# to today's inputs and the next run can tell a final failure from one worth retrying.
#
#   run_step.py --dir JOB_DIR --log LOG --status STATUS [--stdout FILE] [--threads N]
#               [--input FILE]... [--input-list FILE] [--output NAME]... [--clear FILE]...
#               -- PROGRAM [ARG...]
#
# Before the program starts, the --clear files (the later steps' outputs and statuses, made
# from this step's earlier outputs) are removed and a status saying it started is written.
# Exits with the program's exit status (1 when it could not be started or ended by a signal).

import argparse
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from dovra_steps import (StepStatus, attempts_file, digest, file_record,  # noqa: E402
                         program_identity, write_atomically, write_status)


def input_key(path, job_dir):
    """An input's key in the status: its name in the job's directory, else its absolute path."""
    relative = os.path.relpath(path, job_dir)
    return relative if not relative.startswith(os.pardir) else path


def attempts_so_far(path, status):
    """The attempts of this start: one more than the count in the attempts file when it is of
    the same command, program and inputs, else one. (The status file cannot keep the count:
    Snakemake removes a rule's logs before it starts the rule again.)"""
    try:
        with open(path, encoding="utf-8") as text:
            last = json.load(text)
        if last["key"] == attempt_key(status):
            return int(last["attempts"]) + 1
    except (OSError, ValueError, KeyError, TypeError):
        pass
    return 1


def attempt_key(status):
    return {"command": status.command, "program": status.program,
            "inputs": {path: digest(record) for path, record in status.inputs.items()}}


def main():
    parser = argparse.ArgumentParser(description="Runs one step of a dovra network job.")
    parser.add_argument("--dir", required=True, help="the job's directory (created if needed)")
    parser.add_argument("--log", required=True, help="file for the program's output")
    parser.add_argument("--status", required=True, help="file for the status (JSON)")
    parser.add_argument("--stdout", help="file for the program's standard output alone")
    parser.add_argument("--threads", type=int, help="DOVRA_THREADS of the program")
    parser.add_argument("--input", action="append", default=[], help="a file the step reads")
    parser.add_argument("--input-list", help="a file of further inputs, one path a line")
    parser.add_argument("--output", action="append", default=[],
                        help="a file the step writes, by its name in the job's directory")
    parser.add_argument("--clear", action="append", default=[],
                        help="a file to remove before the step starts")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no program given")
    if args.input_list:
        with open(args.input_list, encoding="utf-8") as text:
            args.input += [line.rstrip("\n") for line in text if line.strip()]

    # Paths given relative to the working directory of the workflow, before the chdir.
    job_dir = os.path.abspath(args.dir)
    log_path, status_path = os.path.abspath(args.log), os.path.abspath(args.status)
    stdout_path = os.path.abspath(args.stdout) if args.stdout else None
    for path in (log_path, status_path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
    os.makedirs(job_dir, exist_ok=True)
    for path in args.clear:
        try:
            os.remove(path)
        except FileNotFoundError:
            pass

    program = command[0]
    if os.sep in program and not os.path.isabs(program):
        program = os.path.join(job_dir, program)
    status = StepStatus(command, started=True, program=program_identity(program),
                        inputs={input_key(os.path.abspath(path), job_dir): file_record(path)
                                for path in args.input})
    # The count of killed starts is kept beside the status, in the job's log folder.
    attempts_path = attempts_file(os.path.dirname(os.path.dirname(status_path)),
                                  os.path.basename(status_path).rsplit(".", 1)[0])
    status.attempts = attempts_so_far(attempts_path, status)
    write_atomically(attempts_path, json.dumps({"key": attempt_key(status),
                                                "attempts": status.attempts}) + "\n")
    write_status(status_path, status)

    environment = dict(os.environ)
    if args.threads:
        environment["DOVRA_THREADS"] = str(args.threads)
    begin = time.time()
    with open(log_path, "w", encoding="utf-8") as log:
        log.write("$ " + " ".join(command) + "\n")
        log.flush()
        stdout = open(stdout_path + ".tmp", "w", encoding="utf-8") if stdout_path else log
        try:
            process = subprocess.run(command, cwd=job_dir, stdin=subprocess.DEVNULL,
                                     stdout=stdout, stderr=log, env=environment, check=False)
        except OSError as error:
            status.started = False
            status.error = f"cannot run {command[0]}: {error.strerror}"
            log.write(status.error + "\n")
        else:
            if process.returncode < 0:
                status.signal = -process.returncode
            else:
                status.exit_status = process.returncode
        finally:
            if stdout_path:
                stdout.close()
    status.seconds = round(time.time() - begin, 3)
    if not status.killed():
        status.attempts = 1
        os.remove(attempts_path)
    if stdout_path:
        if status.succeeded:
            os.replace(stdout_path + ".tmp", stdout_path)
        else:
            os.remove(stdout_path + ".tmp")
    if status.succeeded:
        status.outputs = {name: file_record(os.path.join(job_dir, name))
                          for name in args.output}
    write_status(status_path, status)
    if status.succeeded:
        return 0
    return status.exit_status if status.exit_status else 1


if __name__ == "__main__":
    sys.exit(main())
