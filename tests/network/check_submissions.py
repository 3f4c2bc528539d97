#!/usr/bin/env python3
# The Slurm test's check of what each task asked for (slurm-logs/submitted.txt, written by the
# profile's slurm-submit): one core and one job's memory whatever the group's size, and a time
# limit of a minute for each job of the group, counted in the job script (slurm-submit keeps a copy).
#
#   check_submissions.py SUBMITTED_TXT
import os
import re
import sys

MEMORY_MB = 300  # the merge rule's, the largest


def main():
    with open(sys.argv[1], encoding="utf-8") as text:
        lines = text.read().splitlines()
    for line in lines:
        options = dict(re.findall(r"--([a-z-]+)=(\S+)", line))
        script = os.path.join(os.path.dirname(sys.argv[1]), line.split()[0] + ".sh")
        with open(script, encoding="utf-8") as job_script:
            jobs = len(set(re.findall(r"merge:job=([^,'\s]+)", job_script.read())))
        wanted = {"cpus-per-task": "1", "mem": str(MEMORY_MB), "time": str(max(jobs, 1))}
        got = {key: options.get(key) for key in wanted}
        if got != wanted:
            return f"{line}: asked for {got}, not {wanted} ({jobs} jobs)"
    print(f"{len(lines)} submissions: one core, {MEMORY_MB} MB, a minute a job")
    return 0


if __name__ == "__main__":
    sys.exit(main())
