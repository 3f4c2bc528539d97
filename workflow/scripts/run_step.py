#!/usr/bin/env python3
# Runs one step of a job inside the job's directory: the program's output goes to the step's
# log, and a status file records the command and how it ended, so that the summary can say
# why a job failed and the next run can tell a final failure from one worth retrying.
#
#   run_step.py --dir JOB_DIR --log LOG --status STATUS [--stdout FILE] -- PROGRAM [ARG...]
#
# Exits with the program's exit status (1 when it could not be started or ended by a signal).

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from dovra_steps import StepStatus, write_status  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description="Runs one step of a dovra network job.")
    parser.add_argument("--dir", required=True, help="the job's directory (created if needed)")
    parser.add_argument("--log", required=True, help="file for the program's output")
    parser.add_argument("--status", required=True, help="file for the status (JSON)")
    parser.add_argument("--stdout", help="file for the program's standard output alone")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no program given")

    # Paths given relative to the working directory of the workflow, before the chdir.
    log_path, status_path = os.path.abspath(args.log), os.path.abspath(args.status)
    stdout_path = os.path.abspath(args.stdout) if args.stdout else None
    for path in (log_path, status_path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
    os.makedirs(args.dir, exist_ok=True)

    status = StepStatus(command)
    begin = time.time()
    with open(log_path, "w", encoding="utf-8") as log:
        log.write("$ " + " ".join(command) + "\n")
        log.flush()
        stdout = open(stdout_path + ".tmp", "w", encoding="utf-8") if stdout_path else log
        try:
            process = subprocess.run(command, cwd=args.dir, stdin=subprocess.DEVNULL,
                                     stdout=stdout, stderr=log, check=False)
        except OSError as error:
            status.error = f"cannot run {command[0]}: {error.strerror}"
            log.write(status.error + "\n")
        else:
            status.started = True
            if process.returncode < 0:
                status.signal = -process.returncode
            else:
                status.exit_status = process.returncode
        finally:
            if stdout_path:
                stdout.close()
    status.seconds = round(time.time() - begin, 3)
    if stdout_path:
        if status.succeeded:
            os.replace(stdout_path + ".tmp", stdout_path)
        else:
            os.remove(stdout_path + ".tmp")
    write_status(status_path, status)
    if status.succeeded:
        return 0
    return status.exit_status if status.exit_status else 1


if __name__ == "__main__":
    sys.exit(main())
