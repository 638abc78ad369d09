#!/usr/bin/env python3
"""Runs clang-tidy on every C++ file of a build's compile commands under the
given folders, in parallel, and fails when any file has a finding.

A file that passed before with exactly the same input is not analysed again:
its input is the compile command, the file and every header it includes
(from the build's own dependency record, `ninja -t deps`), the check list and
the clang-tidy version. Passes are remembered in
${XDG_CACHE_HOME:-~/.cache}/solvane-tidy, findings never, so a finding shows
on every run until it is mended.

    scripts/tidy_files.py BUILD_FOLDER FOLDER...
"""

import hashlib
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def dependencies(build):
    """Each output of the build with the files it was compiled from."""
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                             capture_output=True, text=True).stdout
    deps, current = {}, None
    for line in listing.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":", 1)[0]
            deps[current] = []
        elif line.strip() and current is not None:
            deps[current].append(line.strip())
    return deps


class Fingerprints:
    """Hashes of file contents, each file read once."""

    def __init__(self, build, deps):
        self.build, self.deps, self.known = build, deps, {}

    def of(self, path):
        if path not in self.known:
            file = (self.build / path) if not os.path.isabs(path) else Path(path)
            if path.endswith((".pch", ".gch")):
                # A precompiled header stands for the headers it was made of.
                self.known[path] = self.of_all(self.deps.get(path, []))
            else:
                try:
                    self.known[path] = hashlib.sha256(file.read_bytes()).hexdigest()
                except OSError:
                    self.known[path] = "missing"
        return self.known[path]

    def of_all(self, paths):
        digest = hashlib.sha256()
        for path in sorted(set(paths)):
            digest.update(relative(path).encode() + b"\0" + self.of(path).encode() + b"\n")
        return digest.hexdigest()


def relative(text):
    """Paths of this clone, written the same in every clone."""
    return text.replace(str(ROOT), "<root>")


def output_of(arguments):
    return arguments[arguments.index("-o") + 1] if "-o" in arguments else ""


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    folders = tuple(str(ROOT / folder) + "/" for folder in sys.argv[2:])
    commands = json.loads((build / "compile_commands.json").read_text())
    files = [entry for entry in commands if entry["file"].startswith(folders)]

    deps = dependencies(build)
    fingerprints = Fingerprints(build, deps)
    version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True,
                             text=True).stdout
    checks = (ROOT / ".clang-tidy").read_bytes()
    cache = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "solvane-tidy"
    cache.mkdir(parents=True, exist_ok=True)

    def key(entry):
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        digest = hashlib.sha256()
        digest.update(version.encode() + checks)
        digest.update(relative(" ".join(arguments)).encode())
        digest.update(fingerprints.of_all([entry["file"]] + deps.get(output_of(arguments), [])).encode())
        return digest.hexdigest()

    pending = []
    for entry in files:
        marker = cache / key(entry)
        if not marker.exists():
            pending.append((entry, marker))
    print(f"clang-tidy: {len(files)} files, {len(files) - len(pending)} unchanged since they passed",
          flush=True)

    def analyse(item):
        entry, marker = item
        result = subprocess.run(["clang-tidy", "-p", str(build), "--quiet", entry["file"]],
                                capture_output=True, text=True)
        findings = result.stdout.strip()
        passed = result.returncode == 0 and not findings
        if passed:
            marker.touch()
        return entry["file"], passed, findings + result.stderr

    failed = 0
    with ThreadPoolExecutor(os.cpu_count() or 1) as workers:
        for name, passed, report in workers.map(analyse, pending):
            if not passed:
                failed += 1
                print(f"clang-tidy: findings in {relative(name)}:\n{report}", flush=True)
    if failed:
        sys.exit(f"clang-tidy: {failed} of {len(files)} files have findings")
    print("clang-tidy: no findings")


if __name__ == "__main__":
    main()
