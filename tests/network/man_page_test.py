#!/usr/bin/env python3
# A program's man page and its --help name the same options: every option of --help is an item
# of the page's OPTIONS section, and every item there is an option of --help, so that neither
# can drift from the other.
#
#   man_page_test.py MAN_PAGE PROGRAM [ARG...]     (the command prints the help with --help)

import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--[a-z][a-z0-9-]*|-[A-Za-z])(?![\w-])")


def help_options(command):
    """Options of the help text: those on its option lines, which start with two blanks and a
    dash (the continuation lines of a description are indented further)."""
    text = subprocess.run(command + ["--help"], stdout=subprocess.PIPE, text=True,
                          check=True, env=dict(os.environ, COLUMNS="100")).stdout
    options = set()
    for line in text.splitlines():
        if re.match(r"^  -", line):
            options.update(OPTION.findall(re.split(r"\s{2,}", line.strip())[0]))
    return options


def man_options(path):
    """Options named in the item headers (the line after .TP) of the page's OPTIONS section."""
    with open(path, encoding="utf-8") as page:
        lines = page.read().splitlines()
    options, in_section = set(), False
    for index, line in enumerate(lines):
        if line.startswith(".SH"):
            in_section = line.split(None, 1)[1].strip('"') == "OPTIONS"
        elif in_section and line.startswith(".TP") and index + 1 < len(lines):
            header = re.sub(r"\\f[BIRP]", "", lines[index + 1]).replace("\\-", "-")
            header = re.sub(r"^\.[A-Z]+\s+", "", header).replace('"', " ")
            options.update(OPTION.findall(header))
    return options


def main():
    page, command = sys.argv[1], sys.argv[2:]
    in_help, in_page = help_options(command), man_options(page)
    if not in_help:
        print(f"{' '.join(command)} --help names no option")
        return 1
    ok = True
    for option in sorted(in_help - in_page):
        print(f"{page}: no item for {option}, which --help names")
        ok = False
    for option in sorted(in_page - in_help):
        print(f"{page}: an item for {option}, which --help does not name")
        ok = False
    print(f"{page}: {len(in_page)} options" + ("" if ok else "; differs from --help"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
