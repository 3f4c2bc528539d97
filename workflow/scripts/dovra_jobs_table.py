# The job table of the network workflow: its columns, how it is read (and what makes it
# unusable), and the text of a table as dovra-jobs writes it. Used by the Snakefile and by
# dovra-jobs. Standard library only, so that any Python 3 that runs Snakemake runs it.

import os
import re
import shlex

# Columns of the job table. `job` is required; a job is either merged from two observation
# files (`base`, `rover`) or prepared (`tarsel`, an existing tarsel.out used as it is); either
# way it needs orbits: `orbit` (SP3 files) or, for a merged job, `nav` (broadcast ephemerides).
# dovra-jobs writes merged jobs, so its tables have the MERGED_COLUMNS.
MERGED_COLUMNS = ("job", "base", "rover", "orbit", "nav", "merge_options", "reference")
COLUMNS = MERGED_COLUMNS + ("tarsel",)

# A job name becomes a directory name and a Slurm job name.
JOB_NAME = re.compile(r"^[A-Za-z0-9][A-Za-z0-9._-]*$")
REFERENCE = re.compile(r"^\s*[-+0-9.eE]+\s*,\s*[-+0-9.eE]+\s*,\s*[-+0-9.eE]+\s*$")


class TableError(Exception):
    """A job table that cannot be used; the text names the file and the line."""


class Job:
    """One baseline-day of the table: its input files (absolute paths) and options."""

    def __init__(self, name, line, base=None, rover=None, orbit=(), nav=(), merge_options=(),
                 reference=None, tarsel=None):
        self.name = name
        self.line = line
        self.base = base
        self.rover = rover
        self.orbit = list(orbit)
        self.nav = list(nav)
        self.merge_options = list(merge_options)
        self.reference = reference
        self.tarsel = tarsel

    @property
    def prepared(self):
        return self.tarsel is not None

    def input_files(self):
        """Every file the job reads from outside its directory, in the order of the table."""
        if self.prepared:
            return [self.tarsel] + self.orbit
        return [self.base, self.rover] + self.orbit + self.nav


def read_job_table(path):
    """Reads a tab-separated job table: a header line naming the columns, then one job per line;
    blank lines and lines starting with '#' are skipped. Relative paths are taken from the
    table's own folder. Several orbit or navigation files are separated by spaces."""
    folder = os.path.dirname(os.path.abspath(path))

    def file_path(text):
        return os.path.normpath(os.path.join(folder, os.path.expanduser(text)))

    try:
        with open(path, newline="", encoding="utf-8") as table:
            lines = table.read().splitlines()
    except OSError as error:
        raise TableError(f"{path}: cannot read the job table: {error.strerror}") from None
    header = None
    jobs = []
    names = set()
    for number, text in enumerate(lines, start=1):
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        cells = [cell.strip() for cell in text.split("\t")]
        where = f"{path}:{number}"
        if header is None:
            header = cells
            unknown = [name for name in header if name not in COLUMNS]
            if unknown:
                raise TableError(f"{where}: unknown column '{unknown[0]}' (columns: "
                                 + ", ".join(COLUMNS) + ")")
            if "job" not in header:
                raise TableError(f"{where}: the header has no 'job' column")
            continue
        if len(cells) > len(header):
            raise TableError(f"{where}: {len(cells)} cells for {len(header)} columns")
        row = dict(zip(header, cells + [""] * (len(header) - len(cells))))
        name = row.get("job", "")
        if not JOB_NAME.match(name):
            raise TableError(f"{where}: job name '{name}' is not letters, digits, '.', '_', '-'")
        if name in names:
            raise TableError(f"{where}: job '{name}' appears twice")
        names.add(name)
        base, rover, tarsel = row.get("base", ""), row.get("rover", ""), row.get("tarsel", "")
        orbit, nav = row.get("orbit", "").split(), row.get("nav", "").split()
        try:
            options = shlex.split(row.get("merge_options", ""))
        except ValueError as error:
            raise TableError(f"{where}: merge_options: {error}") from None
        reference = row.get("reference", "") or None
        if reference is not None and not REFERENCE.match(reference):
            raise TableError(f"{where}: reference '{reference}' is not X,Y,Z in metres")
        if tarsel:
            if base or rover or nav or options:
                raise TableError(f"{where}: a job with 'tarsel' takes no base, rover, nav or "
                                 "merge_options")
            if len(orbit) != 1:
                raise TableError(f"{where}: a job with 'tarsel' needs exactly one orbit file")
        else:
            if not base or not rover:
                raise TableError(f"{where}: job '{name}' needs 'base' and 'rover' (or 'tarsel')")
            if not orbit and not nav:
                raise TableError(f"{where}: job '{name}' needs 'orbit' or 'nav' files")
        jobs.append(Job(name, number,
                        base=file_path(base) if base else None,
                        rover=file_path(rover) if rover else None,
                        orbit=[file_path(f) for f in orbit], nav=[file_path(f) for f in nav],
                        merge_options=options,
                        reference=reference.replace(" ", "") if reference else None,
                        tarsel=file_path(tarsel) if tarsel else None))
    if header is None:
        raise TableError(f"{path}: the job table has no header line")
    return jobs


def job_table_text(rows):
    """The text of a table of merged jobs, as dovra-jobs writes it: the header line of the
    MERGED_COLUMNS, then one line per row (a dict of cell texts by column; a column the row
    lacks is an empty cell). Cells must hold no tab or line break."""
    lines = ["\t".join(MERGED_COLUMNS)]
    lines += ["\t".join(row.get(column, "") for column in MERGED_COLUMNS) for row in rows]
    return "".join(line + "\n" for line in lines)
