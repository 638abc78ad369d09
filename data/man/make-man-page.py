#!/usr/bin/env python3
"""Writes the manual page of a program from its own --help and --version.

    make-man-page.py PROGRAM NAME_LINE DATE SECTIONS_FILE OUTPUT[.gz]

The help is the one source: its usage lines become the SYNOPSIS, the rest the
DESCRIPTION, and a program with commands (a "Commands:" list, as solvane-cli
has) gets a COMMANDS section with each command's own --help. SECTIONS_FILE
holds what no help says (EXIT STATUS, ENVIRONMENT, FILES, SEE ALSO) in roff
and is added as it is. An OUTPUT ending in .gz is compressed as Debian wants
it: best compression, no time stamp, so that two builds give the same bytes.
"""

import gzip
import re
import subprocess
import sys
from pathlib import Path


def run(program, *arguments):
    return subprocess.run([program, *arguments], check=True, capture_output=True,
                          text=True).stdout


def escaped(line):
    # The minus of an option must stay a minus where it is copied from.
    line = line.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + line if line.startswith((".", "'")) else line


def usage_block(lines):
    """The lines up to the first blank one, and the rest."""
    end = lines.index("") if "" in lines else len(lines)
    return lines[:end], lines[end + 1:]


def roff_body(lines):
    """Plain lines are filled; indented ones (option lists, examples) stay
    as they are; a blank line starts a paragraph; a line that ends in a
    colon and leads a block is a heading."""
    out = []
    nofill = False
    for number, line in enumerate(lines):
        indented = line.startswith(" ")
        if nofill and not indented:
            out.append(".fi")
            nofill = False
        if not line:
            out.append(".PP")
            continue
        if indented and not nofill:
            out.append(".nf")
            nofill = True
        following = lines[number + 1] if number + 1 < len(lines) else ""
        if not indented and line.endswith(":") and (not following or following[0] == " "):
            out.append(".B " + escaped(line))
        else:
            out.append(escaped(line))
    if nofill:
        out.append(".fi")
    return out


def commands_of(help_lines):
    """The command names of a "Commands:" list."""
    if "Commands:" not in help_lines:
        return []
    names = []
    for line in help_lines[help_lines.index("Commands:") + 1:]:
        match = re.match(r"  (\S+)  ", line)
        if not match:
            break
        names.append(match.group(1))
    return names


def man_page(program, name_line, date, sections):
    name = Path(program).name
    version = run(program, "--version").split()[-1]
    help_lines = run(program, "--help").rstrip("\n").split("\n")
    usage, description = usage_block(help_lines)
    out = [f'.TH {name.upper()} 1 "{date}" "Solvane for VFDs {version}" "User Commands"',
           ".SH NAME", f"{escaped(name)} \\- {escaped(name_line)}",
           ".SH SYNOPSIS", ".nf"]
    out += [escaped(re.sub(r"^(Usage:)? +", "", line)) for line in usage]
    out += [".fi", ".SH DESCRIPTION", *roff_body(description)]
    commands = commands_of(help_lines)
    if commands:
        out.append(".SH COMMANDS")
        for command in commands:
            command_usage, command_description = usage_block(
                run(program, command, "--help").rstrip("\n").split("\n"))
            out += [f".SS {command}", ".nf", *map(escaped, command_usage), ".fi", ".PP",
                    *roff_body(command_description)]
    return "\n".join(out) + "\n" + Path(sections).read_text()


def main():
    if len(sys.argv) != 6:
        sys.exit(f"usage: {sys.argv[0]} PROGRAM NAME_LINE DATE SECTIONS_FILE OUTPUT[.gz]")
    program, name_line, date, sections, output = sys.argv[1:]
    page = man_page(program, name_line, date, sections).encode()
    if output.endswith(".gz"):
        with open(output, "wb") as file, gzip.GzipFile("", "wb", 9, file, mtime=0) as packed:
            packed.write(page)
    else:
        Path(output).write_bytes(page)


if __name__ == "__main__":
    main()
