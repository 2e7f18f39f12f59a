#!/usr/bin/env python3
"""Every run under Wine goes through the harness's one runner (e2e/harness.py:
start() and finish() inside attempts(), as run() and main() use them), which tells
Wine's own failures from the program's, tries only Wine's again and notes them for
wine_failures.py. A run started any other way counts Wine's failure as the
program's. This fails when

  - a script under tests/ starts a process (subprocess, os.system, os.exec*, ...) at
    a site that SITES below does not list: each listed site starts neither the
    program nor Wine, but for harness.start, the runner itself; a listed site that
    is gone fails too, so that the list stays the truth;
  - under an emulator (--emulator), a test of the build runs anything but the build
    machine's Python on a script under tests/: CMake puts the emulator in front of a
    test that names an executable target, and that run would be Wine's alone.

    one_runner.py SOURCE_DIR --build BUILD_DIR --ctest CTEST --config CONFIG
                  --python PYTHON [--emulator EMULATOR]"""

import argparse
import ast
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

TEST_FILE = "CTestTestfile.cmake"
SHOWN = 20  # of the refusals: enough to see the rule broken, few enough to read

# The calls that start a process, by module.
STARTERS = {
    "subprocess": {"Popen", "run", "call", "check_call", "check_output", "getoutput",
                   "getstatusoutput"},
    "os": {"system", "popen", "fork", "forkpty", "posix_spawn", "posix_spawnp", "execl",
           "execle", "execlp", "execlpe", "execv", "execve", "execvp", "execvpe", "spawnl",
           "spawnle", "spawnlp", "spawnlpe", "spawnv", "spawnve", "spawnvp", "spawnvpe"},
    "pty": {"spawn", "fork"},
    "asyncio": {"create_subprocess_exec", "create_subprocess_shell"},
}

# Each site (a script under tests/, the function that holds the call) where a
# process may be started, and why it is not a run that Wine could fail unseen.
SITES = {
    ("e2e/harness.py", "start"): "the runner: under Wine only inside attempts()",
    ("e2e/harness.py", "terminal_environment"): "tmux -V",
    ("e2e/wine_prefix.py", "keep_server"): "the wineserver, which runs no program",
    ("e2e/wine_prefix.py", "stop"): "the wineserver's end",
    ("e2e/terminal.py", "Terminal.tmux"): "tmux's commands; a run in a pane is the "
                                          "test's to tell, by Terminal.whose()",
    ("e2e/terminal.py", "Terminal.close"): "tmux's server ended",
    ("e2e/terminal_in_tmux.py", "session.__exit__"): "tmux's server ended",
    ("e2e/harness.py", "built_locales"): "localedef",
    ("e2e/failures.py", "system_reason"): "the build machine's Python, for the C library's "
                                          "words; not under Wine",
    ("e2e/harness_verdicts.py", "main"): "run_case.py, whose runs go through the runner, "
                                         "under a stand-in Wine; native builds only",
    ("e2e/wine_runner_verdicts.py", "unit_runner"): "wine_unit_tests.py, the runner "
                                                    "itself, under a stand-in Wine; native "
                                                    "builds only",
    ("e2e/update_cases.py", "main"): "run_case.py, whose runs go through the runner",
    ("standin_guard.py", "results"): "ctest",
    ("standin_guard.py", "missing_properties"): "ctest's listing",
    ("one_runner.py", "tests_run"): "ctest's listing",
    ("unit/texts_match_python.py", "main"): "the build machine's text forms; native "
                                            "builds only",
    ("docs/commands_run.py", "Checker.run"): "the documented commands; native builds only",
    ("docs/manual_pages.py", "rendered_problems"): "man; native builds only",
    ("docs/manual_pages.py", "main"): "groff; native builds only",
    ("docs/messages_explained.py", "main"): "the native program; native builds only",
}


class Starts(ast.NodeVisitor):
    """The calls in one script that start a process: (the enclosing function, line)."""

    def __init__(self):
        self.scope = []
        self.aliases = {}  # a local name: the module's or the call's dotted name
        self.found = []

    def visit_Import(self, node):
        for name in node.names:
            self.aliases[name.asname or name.name] = name.name

    def visit_ImportFrom(self, node):
        for name in node.names:
            self.aliases[name.asname or name.name] = f"{node.module}.{name.name}"

    def scoped(self, node):
        self.scope.append(node.name)
        self.generic_visit(node)
        self.scope.pop()

    visit_FunctionDef = visit_AsyncFunctionDef = visit_ClassDef = scoped

    def visit_Call(self, node):
        name = dotted(node.func)
        if name:
            head, _, rest = name.partition(".")
            name = self.aliases.get(head, head) + ("." + rest if rest else "")
            module, _, call = name.rpartition(".")
            if call in STARTERS.get(module, ()):
                self.found.append((".".join(self.scope) or "<module>", node.lineno, name))
        self.generic_visit(node)


def dotted(node):
    """a.b.c for a name or a chain of attributes, else None."""
    parts = []
    while isinstance(node, ast.Attribute):
        parts.append(node.attr)
        node = node.value
    if not isinstance(node, ast.Name):
        return None
    return ".".join([node.id] + parts[::-1])


def script_failures(tests):
    """The sites not listed that start a process, and the listed ones that are gone."""
    failures, seen = [], set()
    for folder, _, files in os.walk(tests):
        for file in sorted(files):
            if not file.endswith(".py"):
                continue
            path = os.path.join(folder, file)
            script = os.path.relpath(path, tests)
            with open(path, encoding="utf-8") as f:
                starts = Starts()
                starts.visit(ast.parse(f.read(), path))
            for function, line, call in starts.found:
                seen.add((script, function))
                if (script, function) not in SITES:
                    failures.append(f"tests/{script}:{line}: {call}() in {function}: start "
                                    "the program or Wine through the harness (harness.run, "
                                    "or harness.start inside harness.attempts); a command "
                                    "that is neither goes into SITES in tests/one_runner.py")
    for script, function in sorted(set(SITES) - seen):
        failures.append(f"tests/{script}: {function} starts no process any more: "
                        "take it out of SITES in tests/one_runner.py")
    return failures


def tests_run(args):
    """Each test of the build: its name and its command line. ctest lists them from a
    copy of the build's test files: in the build itself it would write its log over
    that of the run this test is part of (Testing/Temporary/LastTest.log), which
    wine_failures.py reads."""
    with tempfile.TemporaryDirectory() as copy:
        copy_test_files(args.build, copy)
        shown = subprocess.run([args.ctest, "--test-dir", copy, "-C", args.config,
                                "--show-only=json-v1"], capture_output=True, text=True,
                               check=True).stdout
    return [(test["name"], test.get("command", [])) for test in json.loads(shown)["tests"]]


def copy_test_files(build, copy):
    """Copies build's CTestTestfile.cmake and those of the folders it names, at the
    same places under copy; whatever they include is named by its full path."""
    shutil.copy(os.path.join(build, TEST_FILE), os.path.join(copy, TEST_FILE))
    with open(os.path.join(build, TEST_FILE), encoding="utf-8") as f:
        folders = re.findall(r'^subdirs\("([^"]+)"\)', f.read(), re.MULTILINE)
    for folder in folders:
        if not os.path.isabs(folder):
            os.makedirs(os.path.join(copy, folder))
            copy_test_files(os.path.join(build, folder), os.path.join(copy, folder))


def test_failures(args, tests):
    """The tests that run anything but Python on a script under tests/, under Wine."""
    if not args.emulator:
        return []
    python = os.path.realpath(args.python)
    failures = []
    for name, command in tests_run(args):
        script = os.path.realpath(command[1]) if len(command) > 1 else None
        if (os.path.realpath(command[0]) != python if command else True) or not script \
                or os.path.commonpath([script, tests]) != tests:
            failures.append(f"the test {name} runs {' '.join(command)[:200]}: under Wine a "
                            "test runs a script under tests/ with the build machine's Python "
                            f"({args.python}), whose runs go through the harness's runner")
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source")
    parser.add_argument("--build", required=True)
    parser.add_argument("--ctest", required=True)
    parser.add_argument("--config", required=True)
    parser.add_argument("--python", required=True)
    parser.add_argument("--emulator", default="")
    args = parser.parse_args()
    tests = os.path.realpath(os.path.join(args.source, "tests"))
    failures = script_failures(tests) + test_failures(args, tests)
    for failure in failures[:SHOWN]:
        print(f"REFUSED: {failure}")
    if len(failures) > SHOWN:
        print(f"... and {len(failures) - SHOWN} more")
    print(f"{len(failures)} ways of starting a run outside the harness's runner")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
