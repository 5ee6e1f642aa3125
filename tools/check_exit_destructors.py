#!/usr/bin/env python3
"""Fails on a static object of the library whose destructor would run at exit.

exit() may come on another thread while a frame still runs (docs/architecture.md, "Singletons"). gcc has no warning for
such an object, so clang checks the syntax of every source of the library with -Wexit-time-destructors, using the
include paths and definitions of the build that the compilation database describes. A thread_local that must be
destroyed when its thread ends silences the warning around itself and says why.

A source that passed before is not checked again while its flags, the compiler and the contents of the source and of
every header that it included stay the same: what passed is kept beside the database.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LIBRARY = ("common", "platform", "service", "hall", "game", "ui")
COMPILER = "clang++"
WARNING = "exit-time-destructors"
CHECK = [COMPILER, "-fsyntax-only", "-Wno-everything", f"-W{WARNING}", f"-Werror={WARNING}"]
PASSED = "exit_destructors_passed.json"
# The flags that change what a source means; gcc's own options and the outputs are left out.
FLAGS_WITH_VALUE = ("-I", "-isystem", "-D", "-include")
FLAG_PREFIXES = ("-I", "-D", "-std=")


def arguments_of(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def meaning_flags(arguments):
    flags, rest = [], iter(arguments[1:])
    for argument in rest:
        if argument in FLAGS_WITH_VALUE:
            flags += [argument, next(rest, "")]
        elif argument.startswith(FLAG_PREFIXES):
            flags.append(argument)
    return flags


def library_sources(database):
    sources = {}
    for entry in json.loads(database.read_text()):
        path = (Path(entry["directory"]) / entry["file"]).resolve()
        if not path.is_relative_to(ROOT) or path.relative_to(ROOT).parts[0] not in LIBRARY:
            continue
        sources.setdefault(path, (entry["directory"], meaning_flags(arguments_of(entry))))
    return sources


class Checker:
    """Checks one source, or finds that it passed before with the same flags, compiler, text and headers."""

    def __init__(self, passed_before):
        version = subprocess.run([COMPILER, "--version"], capture_output=True, text=True, check=True).stdout
        self.salt = version + "\0".join(CHECK)
        self.passed_before = passed_before
        self.file_digests = {}

    def file_digest(self, path):
        if path not in self.file_digests:
            self.file_digests[path] = hashlib.sha256(Path(path).read_bytes()).hexdigest()
        return self.file_digests[path]

    def digest(self, flags, inputs):
        """The digest of all that decides the outcome, or None when an input is gone."""
        try:
            parts = [self.salt, *flags, *(f"{path} {self.file_digest(path)}" for path in inputs)]
        except OSError:
            return None
        return hashlib.sha256("\0".join(parts).encode()).hexdigest()

    def __call__(self, item):
        """Answers (path, its record if it passed, clang's complaint)."""
        path, (directory, flags) = item
        before = self.passed_before.get(str(path))
        if before and before["digest"] and self.digest(flags, before["inputs"]) == before["digest"]:
            return path, before, ""
        with tempfile.NamedTemporaryFile(suffix=".d") as depfile:
            command = CHECK + flags + ["-MD", "-MF", depfile.name, str(path)]
            result = subprocess.run(command, cwd=directory, capture_output=True, text=True)
            if result.returncode != 0:
                return path, None, result.stdout + result.stderr or f"{path}: {COMPILER} failed\n"
            inputs = dependencies(Path(depfile.name).read_text(), directory)
        return path, {"inputs": inputs, "digest": self.digest(flags, inputs)}, ""


def dependencies(depfile, directory):
    """The files that a make rule from the compiler names after its colon, as absolute paths."""
    text = depfile.replace("\\\n", " ").split(":", 1)[1]
    names = re.split(r"(?<!\\)\s+", text.strip())
    return [str((Path(directory) / name.replace("\\ ", " ")).resolve()) for name in names if name]


def read_passed(file):
    try:
        return json.loads(file.read_text())
    except (FileNotFoundError, ValueError):
        return {}


def write_passed(file, records):
    temporary = file.with_name(file.name + ".new")
    temporary.write_text(json.dumps(records, sort_keys=True))
    temporary.replace(file)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("database", nargs="?", type=Path, default=ROOT / "build/release/compile_commands.json")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    if not shutil.which(COMPILER):
        print(f"kestr: the check of static objects needs {COMPILER} (Debian package clang)", file=sys.stderr)
        return 1
    if not options.database.is_file():
        print(f"kestr: {options.database} is missing; configure the build first", file=sys.stderr)
        return 1
    sources = library_sources(options.database)
    if not sources:
        print(f"kestr: no source of the library is in {options.database}", file=sys.stderr)
        return 1

    passed_file = options.database.with_name(PASSED)
    checker = Checker(read_passed(passed_file))
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(checker, sorted(sources.items())))
    write_passed(passed_file, {str(path): record for path, record, _ in results if record})

    complaints = [output for _, _, output in results if output]
    for output in complaints:
        sys.stderr.write(output)
    findings = sum(f"-W{WARNING}" in output for output in complaints)
    if findings:
        print(f"kestr: a static object is destroyed at exit in {findings} of the library's sources; make it "
              "`static auto& x = *new T`, or where the destructor must run say why and silence the warning there",
              file=sys.stderr)
    if len(complaints) > findings:
        print(f"kestr: clang could not check {len(complaints) - findings} of the library's sources", file=sys.stderr)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())
