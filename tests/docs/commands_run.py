#!/usr/bin/env python3
"""Every command in the code blocks of README.md, CONTRIBUTING.md and bench/README.md
runs as printed. Each command is one of three kinds, or the test fails on it:

  - run here: cheap and safe, it is run as printed, in a copy of the source tree whose
    build/ is the build under test, and must exit with 0 (a console block's shown
    output must stand in what it writes, in order; "..." skips lines);
  - run by CI: a workflow of CMakePresets.json, a stage of .ci/run, or a command that
    stands word for word in .ci/run;
  - named below as one that cannot run here (apt-get, Visual Studio, AFL++).

A code block is marked sh (commands, one a line), console (a command after "$ ", then
what it writes) or text (no command); an unmarked or indented code block fails, so
that no command goes unseen. Every script that the documents name in code is there,
executable and starts with "#!". Then the test checks itself: broken commands, an
unknown one and a wrong output must each be reported as failing.

    commands_run.py SOURCE_DIR --program PATH [--config CONFIG]   (run from the build dir)"""

import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

DOCUMENTS = ["README.md", "CONTRIBUTING.md", os.path.join("bench", "README.md")]

# Commands that cannot run here, and why.
NOT_HERE = [
    (r"sudo apt-get |apt-get ", "installs packages"),
    (r"cmake --preset msvc\b|cmake --build --preset msvc\b|ctest --preset msvc\b",
     "needs Visual Studio on Windows"),
    (r"fuzz/run-afl\.sh ", "runs for minutes, with AFL++"),
]

# Commands cheap and safe enough to run here: the beginning of each.
RUN_HERE = [
    r"printf '[^']*' \| build/sqqueue( |$)",
    r"build/sqqueue( |$)",
    r"man -l build/docs/",
    r"clang-format --dry-run ",
    r"cppcheck ",
    r"python3 tools/gbk_table\.py --check$",
    r"bench/run\.py --help$",
    r"bench/make_session\.py \d+ ",
    r"\.ci/run --list$",
    r"ctest --test-dir build (-N|-R '[^']*' --output-on-failure)$",
    r"tests/e2e/run_case\.py --program build/sqqueue ",
    r"tests/e2e/update_cases\.py build/sqqueue ",  # into a copy of tests/e2e
    r"cmake --install build --prefix ~/\.local ",  # HOME is a folder of the test's own
]

# A path inside the project that names a script.
SCRIPT = re.compile(r"(?<![\w/.-])((?:[\w-]+/)+[\w-]+\.(?:py|sh)|\.ci/run)\b")
TIMEOUT = 60


class Command:
    def __init__(self, where, text, shown=None):
        self.where, self.text, self.shown = where, text, shown


def parse(name, markdown):
    """The commands of a document, the names in its code, and what is wrong with its
    blocks."""
    commands, code, problems = [], [], []
    lines = markdown.splitlines()
    kind, block, start, previous = None, [], 0, ""
    for number, line in enumerate(lines, 1):
        if kind is None:
            if line.startswith("```"):
                kind, block, start = line[3:].strip(), [], number
                if kind not in ("sh", "console", "text"):
                    problems.append(f"{name}:{number}: a code block not marked sh, console or text")
            else:
                if line.startswith("    ") and not previous.strip():
                    problems.append(f"{name}:{number}: an indented code block; fence it")
                code.extend(re.findall(r"`([^`]+)`", line))
            previous = line
            continue
        if line.startswith("```"):
            commands += block_commands(name, start, kind, block)
            code.extend(block)
            kind, previous = None, line
        else:
            block.append(line)
    if kind is not None:
        problems.append(f"{name}:{start}: a code block that does not end")
    return commands, code, problems


def logical_lines(lines):
    """The lines with their continuations joined: after a backslash, "&&" or "|"."""
    joined, current = [], ""
    for line in lines:
        current = f"{current} {line.strip()}" if current else line
        if current.endswith("\\"):
            current = current[:-1].rstrip()
        elif not current.endswith(("&&", "|")):
            joined.append(current)
            current = ""
    if current:
        joined.append(current)
    return joined


def block_commands(name, start, kind, block):
    where = f"{name}:{start}"
    if kind == "sh":
        return [Command(where, line) for line in logical_lines(block)
                if line.strip() and not line.lstrip().startswith("#")]
    if kind == "console":
        commands = []
        for line in block:
            if line.startswith("$ "):
                commands.append(Command(where, line[2:], []))
            elif commands:
                commands[-1].shown.append(line)
        return commands
    return []


def normal(text):
    """The text with its line continuations joined and its blanks one blank."""
    text = re.sub(r"\\\n", " ", text)
    return "\n".join(re.sub(r"[ \t]+", " ", line).strip() for line in text.splitlines())


def stands_in(part, text):
    pattern = r"(?:^|(?<=[\s;(]))" + re.escape(part) + r"(?=$|[\s;|&>)])"
    return re.search(pattern, text, re.MULTILINE) is not None


class Checker:
    def __init__(self, source, program, config):
        self.source, self.program, self.config = source, program, config
        with open(os.path.join(source, ".ci", "run"), encoding="utf-8") as f:
            self.ci = normal(f.read())
        with open(os.path.join(source, "CMakePresets.json"), encoding="utf-8") as f:
            self.workflows = {p["name"] for p in json.load(f)["workflowPresets"]}
        self.stages = None
        self.work = tempfile.mkdtemp(prefix="sqqueue-commands-")
        self.tree = os.path.join(self.work, "tree")
        self.home = os.path.join(self.work, "home")
        os.makedirs(self.home)
        self.make_tree()

    def make_tree(self):
        """A copy of the source tree in links, but for tests/e2e, which is copied so
        that the update mode writes there; build/ is the build under test."""
        os.makedirs(os.path.join(self.tree, "tests"))
        for entry in os.listdir(self.source):
            if entry.startswith("build") or entry in (".git", "tests"):
                continue
            os.symlink(os.path.join(self.source, entry), os.path.join(self.tree, entry))
        tests = os.path.join(self.source, "tests")
        for entry in os.listdir(tests):
            target = os.path.join(self.tree, "tests", entry)
            if entry == "e2e":
                shutil.copytree(os.path.join(tests, entry), target,
                                ignore=shutil.ignore_patterns("__pycache__"))
            else:
                os.symlink(os.path.join(tests, entry), target)
        binary = os.getcwd()
        build = os.path.join(self.tree, "build")
        at_top = os.path.join(binary, "sqqueue")
        if os.path.exists(at_top) and os.path.samefile(at_top, self.program):
            os.symlink(binary, build)
        else:  # a multi-configuration build: the program one folder down
            os.makedirs(build)
            for entry in os.listdir(binary):
                os.symlink(os.path.join(binary, entry), os.path.join(build, entry))
            if not os.path.exists(os.path.join(build, "sqqueue")):
                os.symlink(self.program, os.path.join(build, "sqqueue"))

    def close(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def run(self, text):
        env = dict(os.environ, HOME=self.home, MANPAGER="cat", PAGER="cat", LANG="C.UTF-8",
                   MANWIDTH="80")
        if self.config and text.startswith("ctest "):
            # A multi-configuration build runs a test only in a configuration named.
            text = f"ctest -C {shlex.quote(self.config)} " + text[len("ctest "):]
        try:
            return subprocess.run(["bash", "-o", "pipefail", "-c", text], cwd=self.tree,
                                  env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return None

    def ci_stages(self):
        if self.stages is None:
            run = self.run(".ci/run --list")
            self.stages = set(run.stdout.decode().split()) if run and run.returncode == 0 else set()
        return self.stages

    def verdict(self, command):
        """("ok" | "skip" | "FAIL", what was done)."""
        text = command.text.strip()
        for pattern, reason in NOT_HERE:
            if re.match(pattern, text):
                return "ok", f"cannot run here: {reason}"
        workflow = re.fullmatch(r"cmake --workflow --preset ([\w-]+)", text)
        if workflow:
            if workflow.group(1) in self.workflows:
                return "ok", "CI: a workflow of CMakePresets.json"
            return "FAIL", "no such workflow in CMakePresets.json"
        stage = re.fullmatch(r"\.ci/run((?: [a-z][\w-]*)+)", text)
        if stage:
            unknown = [s for s in stage.group(1).split() if s not in self.ci_stages()]
            if unknown:
                return "FAIL", f"no such stage of .ci/run: {' '.join(unknown)}"
            return "ok", "CI: a stage of .ci/run"
        if any(re.match(pattern, text) for pattern in RUN_HERE):
            return self.run_here(command)
        parts = [part.strip() for part in normal(text).split("&&")]
        if all(stands_in(part, self.ci) for part in parts):
            return "ok", "CI: stands word for word in .ci/run"
        return "FAIL", "neither run here, nor by CI, nor named as one that cannot run here"

    def run_here(self, command):
        text = command.text.strip()
        tool = re.sub(r"^printf '[^']*' \| ", "", text).split()[0]
        if "/" not in tool and shutil.which(tool) is None:
            return "skip", f"{tool} is not installed"
        filter = re.fullmatch(r"ctest --test-dir build -R ('[^']*') --output-on-failure", text)
        if filter:
            listed = self.run(f"ctest --test-dir build -N -R {filter.group(1)}")
            if listed is None or re.search(rb"Test +#\d+: docs\.", listed.stdout):
                return "FAIL", "would run the docs tests within themselves"
        run = self.run(text)
        if run is None:
            return "FAIL", f"ran longer than {TIMEOUT} seconds"
        if run.returncode != 0:
            said = (run.stderr or run.stdout).decode("utf-8", "replace").strip().splitlines()
            return "FAIL", f"exit status {run.returncode}: {said[0] if said else ''}"
        if command.shown:
            missing = shown_missing(command.shown, run.stdout.decode("utf-8", "replace"))
            if missing:
                return "FAIL", f"the output shown is not what it writes: {missing!r}"
        return "ok", "ran"


def shown_missing(shown, output):
    """The first shown line that does not stand in the output, in order, or None."""
    def key(line):
        return re.sub(r"\s+", " ", line).strip()
    actual = [key(line) for line in output.splitlines()]
    segments, current = [], []
    for line in shown:
        if line.strip() == "...":
            segments.append(current)
            current = []
        else:
            current.append(key(line))
    segments.append(current)
    at = 0
    for number, segment in enumerate(segments):
        if not segment:
            continue
        found = None
        last = len(actual) - len(segment)
        for i in range(at, last + 1):
            if actual[i:i + len(segment)] == segment:
                found = i
                break
            if number == 0:  # the first lines shown are the first lines written
                break
        if found is None:
            return segment[0]
        at = found + len(segment)
    if segments[-1] and at != len(actual):  # nor "..." at the end: the last lines
        return segments[-1][-1]
    return None


def scripts_problems(source, code):
    """What is wrong with the scripts that the documents name in code."""
    problems, names = [], []
    for text in code:
        for name in SCRIPT.findall(text):
            if name not in names and not name.startswith("build"):
                names.append(name)
    for name in names:
        path = os.path.join(source, name)
        if not os.path.isfile(path):
            problems.append(f"{name}: no such file")
            continue
        with open(path, "rb") as f:
            content = f.read()
        if name.endswith(".py") and b"__main__" not in content:
            continue  # a module, named as a file
        if not os.access(path, os.X_OK):
            problems.append(f"{name}: not executable")
        if not content.startswith(b"#!"):
            problems.append(f"{name}: no #! line")
    return problems


# Broken commands, each of which the test must report as failing.
SELF_CHECK = """\
```sh
clang-format --dry-run --Werror src/* tests/unit/* tests/standin/*
cppcheck --enable=warning,style,performance,portability --std=c++17 --error-exitcode=1 -I src src
cmake --workflow --preset no-such-preset
sqqueue-unknown --all
```

```console
$ printf '1 42\\n3\\n0\\n' | build/sqqueue --encoding=utf-8
...
[SELECT] 队列列表：[ 43 ]
...
```
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("--program", required=True, help="the built sqqueue")
    parser.add_argument("--config", default="", help="the configuration, for ctest")
    args = parser.parse_args()
    checker = Checker(os.path.abspath(args.source), os.path.abspath(args.program), args.config)
    failed = 0
    try:
        commands, code = [], []
        for document in DOCUMENTS:
            with open(os.path.join(args.source, document), encoding="utf-8") as f:
                found, named, problems = parse(document, f.read())
            commands += found
            code += named
            for problem in problems:
                print(f"FAIL: {problem}")
            failed += len(problems)
        for problem in scripts_problems(args.source, code):
            print(f"FAIL: {problem}")
            failed += 1
        if not commands:
            print("FAIL: the documents hold no command")
            failed += 1
        for command in commands:
            state, said = checker.verdict(command)
            print(f"{state}: {command.where}: {command.text}\n    {said}")
            failed += state == "FAIL"
        # The test itself: each broken command must fail, unless its tool is missing.
        broken, _, _ = parse("self-check", SELF_CHECK)
        for command in broken:
            state, said = checker.verdict(command)
            if state == "ok":
                print(f"FAIL: the test passes a broken command: {command.text}")
                failed += 1
            else:
                print(f"ok: a broken command is caught: {command.text}\n    {said}")
    finally:
        checker.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
