# The job table of the network workflow: its columns, how it is read (and what makes it
# unusable), and the text of a table as dovra-jobs writes it. Used by the Snakefile and by
# dovra-jobs. Standard library only, so that any Python 3 that runs Snakemake runs it.

import glob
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
# dovra-merge options that would write its outputs somewhere else than the job's directory.
MOVING_OPTIONS = ("-C", "--directory")
# The characters that make a path a pattern, expanded at every reading of the table.
PATTERN_CHARACTERS = "*?["


def is_pattern(path):
    return any(character in path for character in PATTERN_CHARACTERS)


def expand_pattern(path):
    """The first file, in sorted order, that a pattern names, or None; a path that is no
    pattern is returned as it is."""
    if not is_pattern(path):
        return path
    matches = sorted(glob.glob(path))
    return matches[0] if matches else None


def moving_option(options):
    """The first option of a dovra-merge command line that moves its outputs, or None."""
    for option in options:
        for name in MOVING_OPTIONS:
            if option == name or option.startswith(name + "=") or (
                    len(name) == 2 and option.startswith(name)):
                return option
    return None
REFERENCE = re.compile(r"^\s*[-+0-9.eE]+\s*,\s*[-+0-9.eE]+\s*,\s*[-+0-9.eE]+\s*$")


class TableError(Exception):
    """A job table that cannot be used; the text names the file and the line."""


class Job:
    """One baseline-day of the table: its input files (absolute paths; a pattern that matched
    no file when the table was read stays a pattern and is listed by missing_inputs) and
    options."""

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

    def missing_inputs(self):
        """The input files that are not there (patterns that match nothing among them)."""
        return [path for path in self.input_files() if not os.path.isfile(path)]


def read_job_table(path, check_row=None):
    """Reads a tab-separated job table: a header line naming the columns, then one job per line;
    blank lines and lines starting with '#' are skipped. Relative paths are taken from the
    table's own folder. A path cell is the whole cell, blanks included; several orbit or
    navigation files are shell words (quoted where a name has a blank). A path with the
    wildcards * ? [ is a pattern: its first match in sorted order is taken at every reading,
    so that a file arriving later is found by the next run. `check_row`, when given, is
    called with each line's cells by column and raises ValueError to refuse it."""
    folder = os.path.dirname(os.path.abspath(path))

    def file_path(text):
        path = os.path.normpath(os.path.join(folder, os.path.expanduser(text)))
        return expand_pattern(path) or path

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
        lists = {}
        for column in ("orbit", "nav", "merge_options"):
            try:
                lists[column] = shlex.split(row.get(column, ""))
            except ValueError as error:
                raise TableError(f"{where}: {column}: {error}") from None
        orbit, nav, options = lists["orbit"], lists["nav"], lists["merge_options"]
        moving = moving_option(options)
        if moving is not None:
            raise TableError(f"{where}: merge_options: '{moving}' would write the job's files "
                             "outside its directory")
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
        if check_row is not None:
            try:
                check_row(row)
            except ValueError as error:
                raise TableError(f"{where}: {error}") from None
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


def file_list_text(paths):
    """The cell of several files: shell words, quoted where a name needs it."""
    return shlex.join(paths)


def job_table_text(rows):
    """The text of a table of merged jobs, as dovra-jobs writes it: the header line of the
    MERGED_COLUMNS, then one line per row (a dict of cell texts by column; a column the row
    lacks is an empty cell). A cell with a tab or a line break, which would break the table's
    lines, raises ValueError."""
    for row in rows:
        for column, cell in row.items():
            if any(character in cell for character in "\t\r\n"):
                raise ValueError(f"job {row.get('job', '')}: {column} {cell!r} holds a tab "
                                 "or a line break")
    lines = ["\t".join(MERGED_COLUMNS)]
    lines += ["\t".join(row.get(column, "") for column in MERGED_COLUMNS) for row in rows]
    return "".join(line + "\n" for line in lines)
