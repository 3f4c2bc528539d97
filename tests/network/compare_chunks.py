#!/usr/bin/env python3
# The chunked form of the Slurm test: every chunk's summary and results against the run of the
# same network with one job a task.
#
#   compare_chunks.py SINGLE_RUN_DIR CHUNKS_DIR
import glob
import os
import sys


def main():
    single, chunked = sys.argv[1:]
    statuses = {}
    for summary in sorted(glob.glob(os.path.join(chunked, "chunk-*", "summary.tsv"))):
        with open(summary, encoding="utf-8") as text:
            lines = text.read().splitlines()
        for line in lines[1:]:
            job, state = line.split("\t")[:2]
            statuses[job] = state
            if state != "ok":
                continue
            with open(os.path.join(os.path.dirname(summary), "jobs", job, "dovra.out"),
                      "rb") as mine, open(os.path.join(single, "jobs", job, "dovra.out"),
                                          "rb") as theirs:
                if mine.read() != theirs.read():
                    return f"chunked: {job}: dovra.out differs from the single-task run's"
    expected = {f"rov{r}_{day}": "ok" for r in range(1, 5) for day in ("2024070", "2024071")}
    expected["rov4_2024071"] = "missing-input"
    if statuses != expected:
        return f"chunked: statuses {statuses}"
    chunks = len(glob.glob(os.path.join(chunked, "chunk-*")))
    print(f"chunked: {len(statuses)} jobs in {chunks} chunks, results as the single-task run's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
