#!/usr/bin/env python3
# The status a step leaves: run_step.py writes it for each way a program can end, with the
# content hashes of what the step read and wrote and the count of killed starts, and the
# summary and the hold decision read the same file back.
#
#   step_test.py WORKFLOW

import hashlib
import os
import subprocess
import sys
import tempfile
import unittest

WORKFLOW = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "."
sys.path.insert(0, os.path.join(WORKFLOW, "scripts"))
import dovra_steps  # noqa: E402


class StepStatusTest(unittest.TestCase):
    def run_step(self, job_dir, command, *options):
        return subprocess.run(
            [sys.executable, os.path.join(WORKFLOW, "scripts", "run_step.py"),
             "--dir", job_dir, "--log", dovra_steps.log_file(job_dir, "merge"),
             "--status", dovra_steps.status_file(job_dir, "merge")] + list(options)
            + ["--"] + command, check=False).returncode

    def test_each_ending_written_and_read_back(self):
        # (program, exit status of run_step.py, the status's started, exit_status, signal and
        # error, failure final, killed)
        cases = (
            (["sh", "-c", "exit 0"], 0, (True, 0, None, None), False, False),
            (["sh", "-c", "echo bad input >&2; exit 3"], 3, (True, 3, None, None), True, False),
            (["sh", "-c", "kill -TERM $$"], 1, (True, None, 15, None), False, True),
            (["/nonexistent/program"], 1,
             (False, None, None, "cannot run /nonexistent/program: No such file or directory"),
             False, False),
        )
        with tempfile.TemporaryDirectory(prefix="dovra-step-") as folder:
            job_dir = os.path.join(folder, "job")
            for command, exit_status, ending, final, killed in cases:
                with self.subTest(command=command[-1]):
                    self.assertEqual(self.run_step(job_dir, command), exit_status)
                    status = dovra_steps.read_status(dovra_steps.status_file(job_dir, "merge"))
                    self.assertEqual(status.command, command)
                    self.assertEqual((status.started, status.exit_status, status.signal,
                                      status.error), ending)
                    self.assertGreaterEqual(status.seconds, 0.0)
                    self.assertEqual(status.failure_is_final(), final)
                    self.assertEqual(status.killed(), killed)

    def test_inputs_outputs_and_attempts_recorded(self):
        with tempfile.TemporaryDirectory(prefix="dovra-step-") as folder:
            job_dir = os.path.join(folder, "job")
            source = os.path.join(folder, "in.txt")
            with open(source, "w", encoding="utf-8") as text:
                text.write("abc")
            later = os.path.join(folder, "later.out")
            # (command, attempts recorded): killed twice in a row, then a normal end
            for command, attempts in ((["sh", "-c", "kill -KILL $$"], 1),
                                      (["sh", "-c", "kill -KILL $$"], 2),
                                      (["sh", "-c", "echo $DOVRA_THREADS > out.txt"], 1)):
                with open(later, "w", encoding="utf-8"):
                    pass
                self.run_step(job_dir, command, "--input", source, "--output", "out.txt",
                              "--clear", later, "--threads", "1")
                status = dovra_steps.read_status(dovra_steps.status_file(job_dir, "merge"))
                self.assertEqual(status.attempts, attempts)
                self.assertFalse(os.path.exists(later))
            self.assertEqual(status.inputs[source]["sha256"], hashlib.sha256(b"abc").hexdigest())
            self.assertEqual(status.outputs["out.txt"]["sha256"],
                             hashlib.sha256(b"1\n").hexdigest())
            self.assertFalse(os.path.exists(dovra_steps.attempts_file(job_dir, "merge")))


if __name__ == "__main__":
    unittest.main()
