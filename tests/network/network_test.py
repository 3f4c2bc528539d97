#!/usr/bin/env python3
# The network workflow run locally on a small simulated network: every job's outputs, the
# summary, the failures of a broken and a crowded job, a second run that does nothing, a
# resumed run after the broken file is replaced, and a forced retry.
#
#   network_test.py --bindir BUILD_DIR --workflow SOURCE/workflow [--keep DIR] [--profile DIR]
#
# Exits 77 (skipped) when snakemake is not installed or dovra-sim writes no RINEX files.

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import network_case  # noqa: E402

SKIPPED = 77


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bindir", required=True, help="folder of the built programs")
    parser.add_argument("--workflow", required=True, help="the workflow/ folder")
    parser.add_argument("--keep", help="build the network in this folder and keep it")
    parser.add_argument("--cores", default="2", help="cores of the local executor")
    parser.add_argument("--profile", help="run through this Snakemake profile (a cluster)")
    parser.add_argument("--group", type=int, help="jobs per cluster task (group components)")
    args = parser.parse_args()
    args.bindir, args.workflow = os.path.abspath(args.bindir), os.path.abspath(args.workflow)

    snakemake = shutil.which("snakemake")
    if snakemake is None:
        print("snakemake is not installed (Debian: apt-get install snakemake): "
              "the network workflow test is skipped")
        return SKIPPED

    sim = os.path.join(args.bindir, "dovra-sim")
    help_text = subprocess.run([sim, "--help"], stdout=subprocess.PIPE, text=True).stdout
    if "--rinex" not in help_text:
        print("dovra-sim writes no RINEX files (--rinex): the network workflow test is skipped")
        return SKIPPED

    tools = {name: os.path.join(args.bindir, name) for name in ("dovra-sim",)}
    tools["dovra-jobs"] = os.path.join(args.workflow, "dovra-jobs")
    root = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="dovra-network-")
    if args.keep:
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(root)
    os.environ.setdefault("XDG_CACHE_HOME", os.path.join(root, "cache"))
    executor = ["--profile", os.path.abspath(args.profile)] if args.profile else ["--cores",
                                                                                    args.cores]
    if args.group:
        executor += ["--group-components", f"baseline={args.group}"]
    command = [snakemake, "-s", os.path.join(args.workflow, "Snakefile")] + executor + [
        "--keep-going", "--config", "jobs=jobs.tsv", f"bindir={args.bindir}"]
    try:
        seconds = network_case.run_case(tools, root, command, grouped=bool(args.group))
    except network_case.CheckFailed as failure:
        print(f"FAILED: {failure}\n(runs logged in {root}/snakemake-runs.log)")
        return 1
    print("runs: " + ", ".join(f"{s:.1f} s" for s in seconds))
    if not args.keep:
        shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
