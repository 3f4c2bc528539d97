#!/usr/bin/env python3
# The status a step leaves: run_step.py writes it for each way a program can end, and the
# summary and the hold decision read the same file back.
#
#   step_test.py WORKFLOW

import os
import re
import subprocess
import sys
import tempfile
import unittest

WORKFLOW = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "."
sys.path.insert(0, os.path.join(WORKFLOW, "scripts"))
import dovra_steps  # noqa: E402
import dovra_summary  # noqa: E402


class StepStatusTest(unittest.TestCase):
    def test_each_ending_written_and_read_back(self):
        # (program, exit status of run_step.py, status file without its seconds, summary
        # exit_status and message, failure final)
        cases = (
            (["sh", "-c", "exit 0"], 0,
             '{\n "command": [\n  "sh",\n  "-c",\n  "exit 0"\n ],\n "started": true,\n'
             ' "exit_status": 0,\n "signal": null,\n', None, False),
            (["sh", "-c", "echo bad input >&2; exit 3"], 3,
             '{\n "command": [\n  "sh",\n  "-c",\n  "echo bad input >&2; exit 3"\n ],\n'
             ' "started": true,\n "exit_status": 3,\n "signal": null,\n',
             ("3", "bad input"), True),
            (["sh", "-c", "kill -TERM $$"], 1,
             '{\n "command": [\n  "sh",\n  "-c",\n  "kill -TERM $$"\n ],\n "started": true,\n'
             ' "exit_status": null,\n "signal": 15,\n', ("", "ended by signal 15"), False),
            (["/nonexistent/program"], 1,
             '{\n "command": [\n  "/nonexistent/program"\n ],\n "started": false,\n'
             ' "exit_status": null,\n "signal": null,\n'
             ' "error": "cannot run /nonexistent/program: No such file or directory",\n',
             ("", "cannot run /nonexistent/program: No such file or directory"), False),
        )
        with tempfile.TemporaryDirectory(prefix="dovra-step-") as folder:
            job_dir = os.path.join(folder, "job")
            status_path = dovra_steps.status_file(job_dir, "merge")
            for command, exit_status, text, failure, final in cases:
                with self.subTest(command=command[-1]):
                    process = subprocess.run(
                        [sys.executable, os.path.join(WORKFLOW, "scripts", "run_step.py"),
                         "--dir", job_dir, "--log", dovra_steps.log_file(job_dir, "merge"),
                         "--status", status_path, "--"] + command, check=False)
                    self.assertEqual(process.returncode, exit_status)
                    with open(status_path, encoding="utf-8") as status_file:
                        written = status_file.read()
                    self.assertRegex(written, r'\n "seconds": \d+\.\d+\n}\n$')
                    self.assertEqual(re.sub(r' "seconds": .*\n}\n$', "", written), text)

                    status = dovra_steps.read_status(status_path)
                    self.assertEqual(status.failure_is_final(), final)
                    row = dovra_summary.job_summary(FakeJob(), job_dir)
                    if failure is None:
                        self.assertEqual(row["step"], "dovra")  # merge done, dovra not run
                    else:
                        self.assertEqual((row["status"], row["step"]), ("failed", "merge"))
                        self.assertEqual((row["exit_status"], row["message"]), failure)


class FakeJob:
    """A job of no input files, so that the summary looks only at its statuses."""
    name = "job"
    reference = None

    def input_files(self):
        return []


if __name__ == "__main__":
    unittest.main()
