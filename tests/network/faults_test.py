#!/usr/bin/env python3
# The network workflow's answers to the faults an operator meets: outputs that no longer
# belong to their inputs, failures, exit statuses for cron, late files, paths with blanks and
# shell characters, killed steps, reruns decided by content, and a configuration with a typo.
# Each case runs Snakemake (local executor) on one short simulated baseline.
#
#   faults_test.py --bindir BUILD_DIR --workflow SOURCE/workflow [unittest options]
#
# Exits 77 (skipped) when snakemake is not installed.

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SKIPPED = 77
ARGS = None
JOB = "rov1_2024070"
TABLE_HEADER = "job\tbase\trover\torbit\tmerge_options\n"


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def summary_rows(root, name="summary.tsv"):
    lines = read(os.path.join(root, name)).splitlines()
    header = lines[0].split("\t")
    return {row["job"]: row for row in (dict(zip(header, line.split("\t"))) for line in lines[1:])}


class Network:
    """One base and one rover simulated once, and a copy of their files for each case."""
    files = None  # folder of the simulated files, made by setUpModule

    @classmethod
    def simulate(cls, folder):
        cls.files = folder
        sim = os.path.join(ARGS.bindir, "dovra-sim")
        for seed in ("1", "2"):
            scenario = os.path.join(folder, "seed" + seed)
            subprocess.run([sim, "--date", "2024-03-10", "--span", "10m", "--rinex", "2",
                            "--name1", "BASE", "--name2", "ROV1", "--seed", seed,
                            "--station2", "47.03,8.07,540", scenario], check=True,
                           stdout=subprocess.DEVNULL)
        for name in ("base0700.24o", "rov10700.24o", "orbit.sp3"):
            shutil.copy(os.path.join(folder, "seed1", name), os.path.join(folder, name))
        # The same rover day with other noise: another content for the same file name.
        shutil.copy(os.path.join(folder, "seed2", "rov10700.24o"),
                    os.path.join(folder, "rov10700.other"))


class WorkflowCase(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="dovra-faults-")
        self.root = os.path.join(self.scratch.name, "run")
        self.data = os.path.join(self.root, "data")
        os.makedirs(self.data)
        for name in ("base0700.24o", "rov10700.24o", "orbit.sp3"):
            shutil.copy(os.path.join(Network.files, name), self.data)
        self.snakefile = os.path.join(ARGS.workflow, "Snakefile")
        self.bindir = ARGS.bindir
        self.write_table()

    def tearDown(self):
        self.scratch.cleanup()

    def write_table(self, options="", rover="data/rov10700.24o"):
        write(os.path.join(self.root, "jobs.tsv"), TABLE_HEADER +
              f"{JOB}\tdata/base0700.24o\t{rover}\tdata/orbit.sp3\t{options}\n")

    def own_bindir(self):
        """A copy of the programs that a case may change."""
        self.bindir = os.path.join(self.scratch.name, "bin")
        os.makedirs(self.bindir)
        for name in ("dovra", "dovra-merge", "dovra-report"):
            shutil.copy2(os.path.join(ARGS.bindir, name), self.bindir)

    def command(self, config=(), extra=()):
        return ["snakemake", "-s", self.snakefile, "--cores", "1", "--keep-going"] + list(
            extra) + ["--config", "jobs=jobs.tsv", f"bindir={self.bindir}"] + list(config)

    def run_workflow(self, *config, extra=()):
        """Runs the workflow; returns its exit status and output (standard error included)."""
        process = subprocess.run(self.command(config, extra), cwd=self.root,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return process.returncode, process.stdout

    def break_rover(self):
        """Cuts the rover's file short inside its header; returns its path."""
        rover = os.path.join(self.data, "rov10700.24o")
        write(rover, "".join(read(rover).splitlines(keepends=True)[:4]))
        return rover

    def job_file(self, *names):
        return os.path.join(self.root, "jobs", JOB, *names)

    def status(self, step):
        return json.loads(read(self.job_file("log", step + ".status")))

    def assert_ok_run(self, *config):
        status, output = self.run_workflow(*config)
        self.assertEqual(status, 0, output)
        self.assertEqual(summary_rows(self.root)[JOB]["status"], "ok", output)
        return output


class FaultsTest(WorkflowCase):
    def test_stopped_rerun_never_reports_old_results_ok(self):
        # A rerun whose input changed, stopped by a signal to Snakemake alone while the merge
        # runs: the summary must not report the job ok with the last run's statistics.
        self.own_bindir()
        merge = os.path.join(self.bindir, "dovra-merge")
        os.rename(merge, merge + ".real")
        write(merge, '#!/bin/sh\nif [ -e "$SLOW" ] && [ "$1" != --version ]; then\n'
                     '  touch "$SLOW.started"; sleep 30\nfi\n'
                     f'exec "{merge}.real" "$@"\n')
        os.chmod(merge, 0o755)
        slow = os.path.join(self.scratch.name, "slow")
        for name in ("TERM", "KILL"):
            with self.subTest(signal=name):
                self.assert_ok_run()
                shutil.copy(os.path.join(Network.files, "rov10700.other"),
                            os.path.join(self.data, "rov10700.24o"))
                write(slow, "")
                process = subprocess.Popen(self.command(), cwd=self.root,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                           start_new_session=True, text=True,
                                           env=dict(os.environ, SLOW=slow))
                try:
                    for _ in range(300):
                        if os.path.exists(slow + ".started"):
                            break
                        time.sleep(0.05)
                    self.assertTrue(os.path.exists(slow + ".started"), "the merge never started")
                    process.send_signal(getattr(signal, "SIG" + name))
                    process.wait(timeout=60)
                finally:
                    try:
                        os.killpg(process.pid, signal.SIGKILL)  # the steps Snakemake left
                    except ProcessLookupError:
                        pass
                    process.wait()
                row = summary_rows(self.root)[JOB]
                self.assertIn(row["status"], ("stale", "not-run"), row)
                self.assertEqual(row["epochs"], "", row)
                os.remove(slow)
                os.remove(slow + ".started")
                subprocess.run(["snakemake", "-s", self.snakefile, "--unlock", "--cores", "1"],
                               cwd=self.root, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
                shutil.copy(os.path.join(Network.files, "rov10700.24o"), self.data)

    def test_failed_step_leaves_no_earlier_results(self):
        self.assert_ok_run()
        self.break_rover()
        status, output = self.run_workflow()
        self.assertNotEqual(status, 0, output)
        row = summary_rows(self.root)[JOB]
        self.assertEqual((row["status"], row["step"], row["epochs"]), ("failed", "merge", ""))
        left = sorted(os.listdir(self.job_file()))
        self.assertEqual(left, ["log"], "an earlier run's results were left beside the failure")

    def test_exit_status_with_held_failures(self):
        self.break_rover()
        # (config, exit status zero, Snakemake ran nothing): the first run fails the merge;
        # later runs hold it, and fail by default, since the job is still not done.
        for config, succeeds, idle in (((), False, False), ((), False, True),
                                        (("strict=false",), True, True)):
            with self.subTest(config=config, idle=idle):
                status, output = self.run_workflow(*config)
                self.assertEqual(status == 0, succeeds, output)
                self.assertEqual(ran_nothing(output), idle, output)
                self.assertEqual(summary_rows(self.root)[JOB]["status"], "failed")
                self.assertEqual("jobs not done (failed, held, stale or not run): 1 of 1"
                                 in output, idle and not succeeds, output)

    def test_late_file_found_on_next_run(self):
        os.remove(os.path.join(self.data, "rov10700.24o"))
        subprocess.run([sys.executable, os.path.join(ARGS.workflow, "dovra-jobs"), "-b", "BASE",
                        "-r", "ROV1", "-f", "2024-03-10", "-d", self.data, "--obs",
                        "{station}{doy}0.{yy}o*", "--orbit", "orbit.sp3", "-o",
                        os.path.join(self.root, "jobs.tsv")], check=True,
                       stderr=subprocess.DEVNULL)
        status, output = self.run_workflow()
        self.assertEqual(status, 0, output)
        row = summary_rows(self.root)[JOB]
        self.assertEqual(row["status"], "missing-input")
        self.assertIn("no file matches " + os.path.join(self.data, "rov10700.24o*"),
                      row["message"])
        shutil.copy(os.path.join(Network.files, "rov10700.24o"),
                    os.path.join(self.data, "rov10700.24o.rnx"))
        self.assert_ok_run()
        self.assertIn(os.path.join(self.data, "rov10700.24o.rnx"),
                      self.status("merge")["command"])

    def test_relative_paths_from_the_start_folder(self):
        os.makedirs(os.path.join(self.root, "tables"))
        os.rename(os.path.join(self.root, "jobs.tsv"), os.path.join(self.root, "tables", "t.tsv"))
        write(os.path.join(self.root, "tables", "t.tsv"), TABLE_HEADER +
              f"{JOB}\t../data/base0700.24o\t../data/rov10700.24o\t../data/orbit.sp3\t\n")
        bindir = os.path.relpath(ARGS.bindir, self.root)
        status, output = self.run_workflow("jobs=tables/t.tsv", f"bindir={bindir}",
                                           extra=["-d", "work"])
        self.assertEqual(status, 0, output)
        self.assertEqual(summary_rows(os.path.join(self.root, "work"))[JOB]["status"], "ok")

    def test_paths_reach_the_programs_whole(self):
        # A workflow, data, programs and job folder whose names hold blanks and $(...): each
        # path must reach its program as one argument, and no shell may run the $(...).
        folder = os.path.join(self.scratch.name, "wf $(touch INJECTED) x")
        workflow = os.path.join(folder, "work flow")
        shutil.copytree(ARGS.workflow, workflow, ignore=shutil.ignore_patterns("__pycache__"))
        self.snakefile = os.path.join(workflow, "Snakefile")
        self.bindir = os.path.join(folder, "bin $(touch INJECTED)")
        os.symlink(ARGS.bindir, self.bindir)
        data = os.path.join(folder, "gnss data")
        os.makedirs(data)
        for name in ("base0700.24o", "rov10700.24o"):
            shutil.copy(os.path.join(Network.files, name), data)
        shutil.copy(os.path.join(Network.files, "orbit.sp3"), os.path.join(data, "orbit day.sp3"))
        shutil.copy(os.path.join(Network.files, "orbit.sp3"), os.path.join(data, "orbit 2.sp3"))
        subprocess.run([sys.executable, os.path.join(workflow, "dovra-jobs"), "-b", "BASE",
                        "-r", "ROV1", "-f", "2024-03-10", "-d", data, "--orbit",
                        "orbit day.sp3", "--orbit", "orbit 2.sp3",
                        "-o", os.path.join(self.root, "jobs.tsv")], check=True,
                       stderr=subprocess.DEVNULL)
        status, output = self.run_workflow("jobs_dir=my jobs", "summary=my summary.tsv")
        self.assertEqual(status, 0, output)
        self.assertEqual(summary_rows(self.root, "my summary.tsv")[JOB]["status"], "ok", output)
        command = json.loads(read(os.path.join(self.root, "my jobs", JOB, "log", "merge.status"))
                             )["command"]
        self.assertEqual(command[1:5], ["--orbit", os.path.join(data, "orbit day.sp3"),
                                        "--orbit", os.path.join(data, "orbit 2.sp3")])
        injected = [os.path.join(where, "INJECTED") for where in
                    (self.root, folder, workflow, self.scratch.name, os.getcwd())]
        self.assertEqual([path for path in injected if os.path.exists(path)], [])

    def test_moving_option_refused_naming_the_line(self):
        self.write_table(options="-C elsewhere")
        status, output = self.run_workflow()
        self.assertNotEqual(status, 0)
        self.assertIn("jobs.tsv:2: merge_options: '-C' would write the job's files outside its "
                      "directory", output)
        self.assertFalse(os.path.exists(os.path.join(self.root, "jobs")))

    def test_killed_step_held_after_attempts(self):
        self.own_bindir()
        write(os.path.join(self.bindir, "dovra"), "#!/bin/sh\nkill -KILL $$\n")
        # (run, summary status and message): each start killed, held after the second.
        for run, status_expected, message, idle in (
                (1, "failed", "ended by signal 9 (attempt 1 of 2)", False),
                (2, "failed", "ended by signal 9, held after 2 attempts", False),
                (3, "failed", "ended by signal 9, held after 2 attempts", True)):
            with self.subTest(run=run):
                status, output = self.run_workflow("attempts=2")
                self.assertNotEqual(status, 0, output)
                self.assertEqual(ran_nothing(output), idle, output)
                row = summary_rows(self.root)[JOB]
                self.assertEqual((row["status"], row["step"], row["message"]),
                                 (status_expected, "dovra", message))


class ProvenanceTest(WorkflowCase):
    def test_status_records_programs_inputs_and_options(self):
        self.write_table(options="--interval 60")
        self.assert_ok_run()
        merge = self.status("merge")
        program = os.path.join(ARGS.bindir, "dovra-merge")
        self.assertEqual(merge["program"]["path"], os.path.realpath(program))
        self.assertEqual(merge["program"]["version"],
                         subprocess.run([program, "--version"], stdout=subprocess.PIPE,
                                        text=True).stdout.splitlines()[0])
        self.assertEqual(merge["program"]["sha256"], sha256(program))
        self.assertEqual(merge["command"][-4:-2], ["--interval", "60"])
        rover = os.path.join(self.data, "rov10700.24o")
        self.assertEqual(merge["inputs"][rover]["sha256"], sha256(rover))
        dovra = self.status("dovra")
        self.assertEqual(dovra["inputs"]["tarsel.out"]["sha256"],
                         merge["outputs"]["tarsel.out"]["sha256"])

    def test_reruns_by_content(self):
        self.own_bindir()
        other = os.path.join(Network.files, "rov10700.other")

        def append_byte(name):
            with open(os.path.join(self.bindir, name), "ab") as program:
                program.write(b"\0")

        def touch(*names):
            for name in names:
                os.utime(os.path.join(self.bindir, name))

        def restore_older(name, source):
            # another content with a modification time older than the job's outputs
            shutil.copy2(source, os.path.join(self.data, name))
            os.utime(os.path.join(self.data, name), (1e9, 1e9))

        # (what changes, the steps that run again)
        cases = (
            ("programs touched", lambda: touch("dovra", "dovra-merge", "dovra-report"), []),
            ("dovra rebuilt", lambda: append_byte("dovra"), ["dovra", "report"]),
            ("dovra-merge rebuilt", lambda: append_byte("dovra-merge"),
             ["merge", "dovra", "report"]),
            ("rover replaced, older time", lambda: restore_older("rov10700.24o", other),
             ["merge", "dovra", "report"]),
            ("merge options", lambda: self.write_table(options="--interval 60"),
             ["merge", "dovra", "report"]),
            ("nothing", lambda: None, []),
        )
        self.assert_ok_run()
        for what, change, rerun in cases:
            with self.subTest(change=what):
                before = {step: read(self.job_file("log", step + ".status"))
                          for step in ("merge", "dovra", "report")}
                change()
                self.assert_ok_run()
                after = {step: read(self.job_file("log", step + ".status")) for step in before}
                self.assertEqual([step for step in before if before[step] != after[step]], rerun)

    def test_fixed_input_with_older_time_is_run_again(self):
        rover = self.break_rover()
        self.assertNotEqual(self.run_workflow()[0], 0)
        status, output = self.run_workflow()
        self.assertTrue(ran_nothing(output), output)  # held
        shutil.copy2(os.path.join(Network.files, "rov10700.24o"), rover)  # cp -p: an old time
        self.assert_ok_run()


class ConfigurationTest(WorkflowCase):
    def test_settings_checked_against_the_schema(self):
        # (--config items, a word of Snakemake's refusal)
        cases = ((["job=jobs.tsv"], "job"), (["plot=maybe"], "plot"),
                 (["attempts=0"], "attempts"))
        for config, word in cases:
            with self.subTest(config=config):
                status, output = self.run_workflow(*config, extra=["-n"])
                self.assertNotEqual(status, 0, output)
                self.assertIn(word, output)
                self.assertIn("validating", output.lower())
        status, output = self.run_workflow("plot=false", "keep_merged=no", extra=["-n"])
        self.assertEqual(status, 0, output)

    def test_lint_clean_but_for_software_environments(self):
        # dovra comes from a Debian package, not a conda environment or a container: the one
        # notice left, once for each rule.
        status, output = self.run_workflow(extra=["--lint"])
        titles = [line.strip() for line in output.splitlines() if line.startswith("    * ")]
        self.assertEqual(titles, ["* Specify a conda environment or container for each rule.:"]
                         * 3, output)


def ran_nothing(output):
    """True when a run's output shows no step of a job started (the rule all alone)."""
    return "\nrule " not in output


def sha256(path):
    import hashlib
    with open(path, "rb") as content:
        return hashlib.sha256(content.read()).hexdigest()


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--bindir", required=True)
    parser.add_argument("--workflow", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.bindir, ARGS.workflow = os.path.abspath(ARGS.bindir), os.path.abspath(ARGS.workflow)
    if shutil.which("snakemake") is None:
        print("snakemake is not installed (Debian: apt-get install snakemake): skipped")
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="dovra-faults-files-") as files:
        os.environ.setdefault("XDG_CACHE_HOME", os.path.join(files, "cache"))
        Network.simulate(files)
        program = unittest.main(argv=[sys.argv[0]] + rest, exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
