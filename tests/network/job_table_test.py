#!/usr/bin/env python3
# The job table: what dovra-jobs writes from its patterns (day fields, long names, adjacent
# orbits, missing files) and what the workflow refuses when it reads a table.
#
#   job_table_test.py WORKFLOW [DOVRA_JOBS]
#
# WORKFLOW is the source's workflow/ folder or an installed one; DOVRA_JOBS the program to run
# (default: WORKFLOW/dovra-jobs), e.g. the link an installation puts in bin/.

import os
import subprocess
import sys
import tempfile
import unittest

WORKFLOW = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "."
DOVRA_JOBS = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(WORKFLOW, "dovra-jobs")
sys.path.insert(0, os.path.join(WORKFLOW, "scripts"))
import dovra_jobs_table  # noqa: E402
import dovra_steps  # noqa: E402


def touch(folder, *names):
    for name in names:
        with open(os.path.join(folder, name), "w", encoding="utf-8"):
            pass


class JobTableTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="dovra-jobs-")
        self.data = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def jobs(self, *options):
        """Runs dovra-jobs; returns its exit status, its table rows and its standard error."""
        table = os.path.join(self.data, "jobs.tsv")
        if os.path.exists(table):
            os.remove(table)
        process = subprocess.run(
            [sys.executable, DOVRA_JOBS, "--data", self.data,
             "-o", table] + list(options), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            text=True)
        rows = []
        if os.path.exists(table):
            with open(table, encoding="utf-8") as text:
                lines = text.read().splitlines()
            header = lines[0].split("\t")
            rows = [dict(zip(header, line.split("\t"))) for line in lines[1:]]
        return process.returncode, rows, process.stderr

    def test_short_names_and_day_fields(self):
        # 2024-12-31 is day 366 of a leap year and GPS week 2347, day 2; the next day is
        # 2025-01-01, day 001.
        touch(self.data, "base3660.24o", "rov13660.24o", "base0010.25o", "rov10010.25o",
              "igs23472.sp3", "igs23473.sp3")
        status, rows, _ = self.jobs("-b", "BASE", "-r", "ROV1", "-f", "2024-12-31",
                                    "-l", "2025-01-01", "--orbit", "igs{gpsweek}{dow}.sp3",
                                    "--reference", "rov1=1,2,3",
                                    "--base-position", "4,5,6")
        self.assertEqual(status, 0)
        self.assertEqual([(r["job"], r["base"], r["rover"], r["orbit"]) for r in rows],
                         [("rov1_2024366", "base3660.24o", "rov13660.24o", "igs23472.sp3"),
                          ("rov1_2025001", "base0010.25o", "rov10010.25o", "igs23473.sp3")])
        self.assertEqual({r["reference"] for r in rows}, {"1,2,3"})
        self.assertEqual({r["merge_options"] for r in rows}, {"--base-position 4,5,6"})
        with open(os.path.join(self.data, "jobs.tsv"), newline="", encoding="utf-8") as table:
            self.assertEqual(table.read(),
                             "job\tbase\trover\torbit\tnav\tmerge_options\treference\n"
                             "rov1_2024366\tbase3660.24o\trov13660.24o\tigs23472.sp3\t\t"
                             "--base-position 4,5,6\t1,2,3\n"
                             "rov1_2025001\tbase0010.25o\trov10010.25o\tigs23473.sp3\t\t"
                             "--base-position 4,5,6\t1,2,3\n")

    def test_long_names_need_nine_character_ids(self):
        touch(self.data, "TSKB00JPN_R_20210780000_01D_30S_MO.rnx",
              "SEPT00JPN_R_20210780000_01D_30S_MO.rnx", "brdc0780.21n")
        status, rows, _ = self.jobs("-b", "TSKB00JPN", "-r", "SEPT00JPN", "-f", "2021-03-19",
                                    "--obs", "long", "--nav", "brdc{doy}0.{yy}n")
        self.assertEqual(status, 0)
        self.assertEqual((rows[0]["job"], rows[0]["rover"], rows[0]["nav"]),
                         ("sept00jpn_2021078", "SEPT00JPN_R_20210780000_01D_30S_MO.rnx",
                          "brdc0780.21n"))
        status, _, error = self.jobs("-b", "TSKB", "-r", "SEPT", "-f", "2021-03-19",
                                     "--obs", "long", "--nav", "brdc{doy}0.{yy}n")
        self.assertEqual(status, 2)
        self.assertIn("9-character", error)

    def test_adjacent_orbits_where_they_exist(self):
        touch(self.data, "base0700.24o", "rov10700.24o", "o070.sp3", "o071.sp3")
        status, rows, _ = self.jobs("-b", "BASE", "-r", "ROV1", "-f", "2024-03-10",
                                    "--orbit", "o{doy}.sp3", "--adjacent-orbits")
        self.assertEqual(status, 0)
        self.assertEqual(rows[0]["orbit"], "o070.sp3 o071.sp3")

    def test_missing_files_kept_skipped_or_refused(self):
        touch(self.data, "base0700.24o", "rov10700.24o", "o070.sp3")
        common = ["-b", "BASE", "-r", "ROV1,ROV2", "-f", "2024-03-10", "--orbit", "o{doy}.sp3"]
        for missing, status_expected, jobs_expected in (
                ("keep", 0, ["rov1_2024070", "rov2_2024070"]),
                ("skip", 0, ["rov1_2024070"]),
                ("fail", 1, [])):
            with self.subTest(missing=missing):
                status, rows, error = self.jobs(*common, "--missing", missing)
                self.assertEqual(status, status_expected)
                self.assertEqual([r["job"] for r in rows], jobs_expected)
                self.assertIn("rov20700.24o", error)

    def test_tables_the_workflow_refuses(self):
        cases = (
            ("job\tbase\trover\torbt\n", "unknown column 'orbt'"),
            ("base\trover\n", "no 'job' column"),
            ("job\tbase\trover\torbit\na\tb\tr\to\na\tb\tr\to\n", "job 'a' appears twice"),
            ("job\tbase\trover\torbit\na/b\tb\tr\to\n", "job name 'a/b'"),
            ("job\tbase\trover\n a\tb\tr\n", "needs 'orbit' or 'nav'"),
            ("job\tbase\torbit\na\tb\to\n", "needs 'base' and 'rover'"),
            ("job\ttarsel\torbit\tbase\na\tt\to\tb\n", "takes no base"),
            ("job\ttarsel\torbit\na\tt\to1 o2\n", "exactly one orbit file"),
            ("job\tbase\trover\torbit\treference\na\tb\tr\to\t1,2\n", "is not X,Y,Z"),
            ("job\tbase\trover\torbit\tmerge_options\na\tb\tr\to\t--code 'C1C\n",
             "merge_options"),
            ("# nothing\n", "no header line"),
            # Options that would move the outputs out of the job's directory.
            ("job\tbase\trover\torbit\tmerge_options\na\tb\tr\to\t-C out\n",
             "table.tsv:2: merge_options: '-C' would write"),
            ("job\tbase\trover\torbit\tmerge_options\n#\na\tb\tr\to\t--directory=out\n",
             "table.tsv:3: merge_options: '--directory=out' would write"),
            ("job\tbase\trover\torbit\tmerge_options\na\tb\tr\to\t-i 30 -Cout\n",
             "table.tsv:2: merge_options: '-Cout' would write"),
        )
        path = os.path.join(self.data, "table.tsv")
        for text, message in cases:
            with self.subTest(message=message):
                with open(path, "w", encoding="utf-8") as table:
                    table.write(text)
                with self.assertRaises(dovra_jobs_table.TableError) as raised:
                    dovra_jobs_table.read_job_table(path)
                self.assertIn(message, str(raised.exception))

    def test_negative_coordinates_as_separate_values(self):
        touch(self.data, "base0700.24o", "rov10700.24o", "o070.sp3")
        status, rows, error = self.jobs("-b", "BASE", "-r", "ROV1", "-f", "2024-03-10",
                                        "--orbit", "o{doy}.sp3",
                                        "--base-position", "-3959400.631,3385704.533,-3667523.1",
                                        "--reference", "ROV1=-1,-2,-3")
        self.assertEqual(status, 0, error)
        self.assertEqual((rows[0]["merge_options"], rows[0]["reference"]),
                         ("--base-position -3959400.631,3385704.533,-3667523.1", "-1,-2,-3"))

    def test_station_names_and_options_refused(self):
        touch(self.data, "base0700.24o", "rov10700.24o", "o070.sp3")
        # (options, what the refusal says)
        cases = ((["-r", "ROV1,RO\tV2"], "station name 'RO\\tV2'"),
                 (["-r", "ROV1,X\nevil\tb\tr\to"], "station name"),
                 (["-r", "ROV1", "-b", "BA SE"], "station name 'BA SE'"),
                 (["-r", "ROV1", "--merge-options", "--directory /tmp"], "'--directory'"),
                 (["-r", "ROV1", "--merge-options", "-i 30\n-x G01"], "line break"))
        for options, message in cases:
            with self.subTest(options=options):
                common = ["-b", "BASE", "-f", "2024-03-10", "--orbit", "o{doy}.sp3"]
                status, rows, error = self.jobs(*common, *options)
                self.assertEqual((status, rows), (2, []))
                self.assertIn(message, error)

    def write(self, name, text):
        path = os.path.join(self.data, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        return path

    def test_sinex_and_station_list_give_the_same_base(self):
        # BASE moves by (-12, 15, 8) mm/yr from 2020-01-01, BAS2 has no velocity; ROV1 is in
        # the files too and gets its reference. Both files must give every job the same base
        # position and reference, each that of its own day.
        touch(self.data, "base0700.24o", "base0710.24o", "bas20700.24o", "bas20710.24o",
              "rov10700.24o", "rov10710.24o", "rov20700.24o", "rov20710.24o", "o070.sp3",
              "o071.sp3")
        row = "     {:>1} {:6} {:4}  A    1 {} {:4} 2 {:21.14e} 1.0e-03\n"
        estimates = [("STAX", "BASE", 4315616.6726, "m"), ("STAY", "BASE", 606520.3694, "m"),
                     ("STAZ", "BASE", 4642130.4657, "m"), ("VELX", "BASE", -0.012, "m/y"),
                     ("VELY", "BASE", 0.015, "m/y"), ("VELZ", "BASE", 0.008, "m/y"),
                     ("STAX", "BAS2", -3959400.631, "m"), ("STAY", "BAS2", 3385704.533, "m"),
                     ("STAZ", "BAS2", 3667523.111, "m"), ("STAX", "ROV1", 4311979.0161, "m"),
                     ("STAY", "ROV1", 611535.7316, "m"), ("STAZ", "ROV1", 4644888.5084, "m")]
        sinex = self.write("igs.snx", "%=SNX 2.02 TST 24:100:00000 TST 20:001:00000 "
                           "24:100:00000 P 00012 2 S\n+SOLUTION/ESTIMATE\n"
                           "*INDEX TYPE__ CODE PT SOLN _REF_EPOCH__ UNIT S "
                           "__ESTIMATED_VALUE____ _STD_DEV___\n"
                           + "".join(row.format(index, kind, code, "20:001:00000", unit, value)
                                     for index, (kind, code, value, unit)
                                     in enumerate(estimates, start=1))
                           + "-SOLUTION/ESTIMATE\n%ENDSNX\n")
        listing = ("# name x y z [epoch vx vy vz]\n"
                   "BASE 4315616.6726 606520.3694 4642130.4657 2020-01-01 -0.012 0.015 0.008\n"
                   "bas2\t-3959400.631 3385704.533 3667523.111\n"
                   "ROV1 4311979.0161 611535.7316 4644888.5084 2020.0 0 0 0\n")
        station_list = self.write("stations.txt", listing)
        common = ["-b", "BASE", "-r", "ROV1,ROV2", "--pair", "ROV2=BAS2", "-f", "2024-03-10",
                  "-l", "2024-03-11", "--orbit", "o{doy}.sp3"]
        tables = []
        for path in (sinex, station_list):
            status, rows, error = self.jobs(*common, "--stations", path)
            self.assertEqual(status, 0, error)
            tables.append({row["job"]: row for row in rows})
        self.assertEqual(sorted(tables[0]), ["rov1_2024070", "rov1_2024071", "rov2_2024070",
                                             "rov2_2024071"])
        for job in tables[0]:
            with self.subTest(job=job):
                positions = [[float(value) for value in
                              table[job]["merge_options"].split()[1].split(",")]
                             for table in tables]
                for a, b in zip(*positions):
                    self.assertAlmostEqual(a, b, delta=0.0005)
                self.assertEqual(tables[0][job]["reference"], tables[1][job]["reference"])
        rov1, rov2 = tables[0]["rov1_2024070"], tables[0]["rov2_2024070"]
        self.assertEqual(rov1["base"], "base0700.24o")
        self.assertEqual(rov2["base"], "bas20700.24o")
        # 2020-01-01 to 2024-03-10: 1530 days of 365.25.
        years = 1530 / 365.25
        self.assertEqual(rov1["merge_options"], "--base-position " + ",".join(
            f"{p + v * years:.4f}" for p, v in ((4315616.6726, -0.012), (606520.3694, 0.015),
                                                (4642130.4657, 0.008))))
        self.assertEqual(rov2["merge_options"],
                         "--base-position -3959400.6310,3385704.5330,3667523.1110")
        self.assertEqual(rov1["reference"], "4311979.0161,611535.7316,4644888.5084")
        self.assertEqual(rov2["reference"], "")

    def test_station_files_and_bases_refused(self):
        touch(self.data, "base0700.24o", "rov10700.24o", "rov20700.24o", "o070.sp3")
        header = "%=SNX 2.02 TST 24:100:00000 TST 20:001:00000 24:100:00000 P 00003 2 S\n"

        def sinex(*lines):
            return header + "+SOLUTION/ESTIMATE\n" + "".join(lines) + "-SOLUTION/ESTIMATE\n"

        stax = "     1 STAX   BASE  A    1 20:001:00000 m    2  4.3e+06 1.0e-03\n"
        stay = "     2 STAY   BASE  A    1 20:001:00000 m    2  6.0e+05 1.0e-03\n"
        staz = "     3 STAZ   BASE  A    1 20:001:00000 m    2  4.6e+06 1.0e-03\n"
        # (station file, further options, what the refusal says)
        cases = (("ROV1 1 2 3\n", [], "has no station BASE"),
                 ("BASE 1 2\n", [], "stations.txt:1: not 'NAME X Y Z'"),
                 ("# c\nBASE 1 2 3 2020.0 0 0\n", [], "stations.txt:2: not 'NAME X Y Z'"),
                 ("BASE 1 2 x\n", [], "stations.txt:1: a coordinate or velocity is not a"),
                 ("BASE 1 2 3 20-01-01 0 0 0\n", [], "epoch '20-01-01' is not"),
                 ("BASE 1 2 3\nbase 1 2 3\n", [], "stations.txt:2: station base given twice"),
                 ("BA$E 1 2 3\n", [], "station name 'BA$E'"),
                 (header, [], "no SOLUTION/ESTIMATE block"),
                 (sinex(stax, stay), [], "station BASE has no STAZ"),
                 (sinex(stax, stay, staz.replace(" m  ", " mm ")), [], "STAZ in 'mm', not m"),
                 (sinex(stax, stay, staz.replace("20:001", "20:400")), [], "malformed value"),
                 (sinex(stax, stay, staz, stax), [], "a second STAX of BASE"),
                 (sinex(stax, stay, staz,
                        stax.replace("STAX", "VELX").replace(" m  ", " m/y")), [],
                  "has VELX but not all three velocities"),
                 (sinex(stax, stay, staz), ["--base-position", "1,2,3"],
                  "--base-position and --stations both"),
                 (sinex(stax, stay, staz), ["--pair", "ROV3=BASE"], "'ROV3', which is not a"),
                 (sinex(stax, stay, staz), ["--pair", "ROV1=ROV1"], "rover ROV1 is its own"))
        for text, options, message in cases:
            with self.subTest(message=message):
                path = self.write("stations.txt", text)
                status, rows, error = self.jobs("-b", "BASE", "-r", "ROV1", "-f", "2024-03-10",
                                                "--orbit", "o{doy}.sp3", "--stations", path,
                                                *options)
                self.assertEqual((status, rows), (2, []))
                self.assertIn(message, error)
        # Without --stations: a rover without a base, and one coordinate for several bases.
        for options, message in ((["-r", "ROV1,ROV2", "--pair", "ROV1=BASE"],
                                  "rover ROV2 has no base"),
                                 (["-b", "BASE", "-r", "ROV1,ROV2", "--pair", "ROV2=BAS2",
                                   "--base-position", "1,2,3"], "several bases")):
            with self.subTest(message=message):
                status, rows, error = self.jobs(*options, "-f", "2024-03-10", "--orbit",
                                                "o{doy}.sp3")
                self.assertEqual((status, rows), (2, []))
                self.assertIn(message, error)

    def test_blanks_and_late_files(self):
        # Files with blanks are quoted in the lists; a pattern that matches nothing stays in the
        # table and is looked up again at every reading, so that a late file is found.
        touch(self.data, "base0700.24o", "orbit a.sp3", "orbit b.sp3")
        status, rows, _ = self.jobs("-b", "BASE", "-r", "ROV1", "-f", "2024-03-10",
                                    "--obs", "{station}{doy}0.{yy}o*", "--orbit", "orbit a.sp3",
                                    "--orbit", "orbit b.sp3")
        self.assertEqual(status, 0)
        self.assertEqual((rows[0]["base"], rows[0]["rover"], rows[0]["orbit"]),
                         ("base0700.24o", "rov10700.24o*", "'orbit a.sp3' 'orbit b.sp3'"))
        table = os.path.join(self.data, "jobs.tsv")
        (job,) = dovra_jobs_table.read_job_table(table)
        self.assertEqual(job.orbit, [os.path.join(self.data, "orbit a.sp3"),
                                     os.path.join(self.data, "orbit b.sp3")])
        self.assertEqual(job.missing_inputs(), [os.path.join(self.data, "rov10700.24o*")])
        touch(self.data, "rov10700.24o.gz")
        (job,) = dovra_jobs_table.read_job_table(table)
        self.assertEqual((job.rover, job.missing_inputs()),
                         (os.path.join(self.data, "rov10700.24o.gz"), []))

    def test_chunk_tables_and_array_script(self):
        days = ("0700", "0710", "0720")
        touch(self.data, *[f"{station}{day}.24o" for station in ("base", "rov1", "rov2")
                           for day in days], "o.sp3")
        chunks = os.path.join(self.data, "chunks")
        process = subprocess.run(
            [sys.executable, DOVRA_JOBS, "--data", self.data, "-o", chunks, "-b", "BASE",
             "-r", "ROV2,ROV1", "-f", "2024-03-10", "-l", "2024-03-12", "--orbit", "o.sp3",
             "--chunk-size", "4"], stderr=subprocess.PIPE, text=True)
        self.assertEqual(process.returncode, 0, process.stderr)
        self.assertIn("6 jobs, 2 rovers, 3 days, 2 chunks", process.stderr)
        tables = [dovra_jobs_table.read_job_table(os.path.join(chunks, name, "jobs.tsv"))
                  for name in ("chunk-0001", "chunk-0002")]
        self.assertEqual([[job.name for job in jobs] for jobs in tables],
                         [["rov1_2024070", "rov1_2024071", "rov1_2024072", "rov2_2024070"],
                          ["rov2_2024071", "rov2_2024072"]])
        self.assertEqual(tables[1][0].rover, os.path.join(self.data, "rov20710.24o"))
        with open(os.path.join(chunks, "run-chunks.sbatch"), encoding="utf-8") as text:
            script = text.read()
        for line in ("#SBATCH --array=1-2\n", "#SBATCH --cpus-per-task=1\n",
                     "#SBATCH --mem=500M\n", "#SBATCH --time=9\n",
                     f"exec snakemake -s {os.path.join(WORKFLOW, 'Snakefile')} -d \"$chunk\""):
            self.assertIn(line, script)

    def test_table_paths_lists_and_prepared_jobs(self):
        path = os.path.join(self.data, "table.tsv")
        with open(path, "w", encoding="utf-8") as table:
            table.write("# comment\njob\tbase\trover\torbit\tmerge_options\ttarsel\n\n"
                        "a\tb.o\t/abs/r.o\to1 o2\t--exclude G14 --interval 30\t\n"
                        "p\t\t\to3\t\tt.out\n")
        merged, prepared = dovra_jobs_table.read_job_table(path)
        self.assertEqual(merged.input_files(), [os.path.join(self.data, "b.o"), "/abs/r.o",
                                                os.path.join(self.data, "o1"),
                                                os.path.join(self.data, "o2")])
        self.assertEqual(dovra_steps.step_command(merged, "merge", "/bin"),
                         ["/bin/dovra-merge", "--orbit", os.path.join(self.data, "o1"),
                          "--orbit", os.path.join(self.data, "o2"), "--exclude", "G14",
                          "--interval", "30", os.path.join(self.data, "b.o"), "/abs/r.o"])
        self.assertTrue(prepared.prepared)
        self.assertEqual(prepared.input_files(), [os.path.join(self.data, "t.out"),
                                                  os.path.join(self.data, "o3")])


if __name__ == "__main__":
    unittest.main()
