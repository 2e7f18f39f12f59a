#!/usr/bin/env python3
"""Every script of the project that README.md, CONTRIBUTING.md or bench/README.md
names, in a code span or a code block,
runs as a command the way the document shows it: the file is there, executable, and
starts with the line that names its interpreter. A Python module that is no program
(no "__main__" in it), such as the test harness, is named as a file, not a command.

    readme_commands.py SOURCE_DIR"""

import os
import re
import sys

# A path inside the project that names a script: a folder, then a name with the
# ending of a script, or .ci/run.
SCRIPT = re.compile(r"(?<![\w/.-])((?:[\w-]+/)+[\w-]+\.(?:py|sh)|\.ci/run)\b")


def named_scripts(readme):
    """The scripts named in the README's code spans and code blocks, in order."""
    code = []
    in_block = False
    for line in readme.splitlines():
        if line.startswith("```"):
            in_block = not in_block
        elif in_block or line.startswith("    "):
            code.append(line)
        else:
            code.extend(re.findall(r"`([^`]+)`", line))
    names = []
    for text in code:
        for name in SCRIPT.findall(text):
            if name not in names and not name.startswith("build"):
                names.append(name)
    return names


def is_program(path):
    with open(path, encoding="utf-8") as f:
        return "__main__" in f.read()


def main():
    source = sys.argv[1]
    names = []
    for document in ("README.md", "CONTRIBUTING.md", os.path.join("bench", "README.md")):
        with open(os.path.join(source, document), encoding="utf-8") as f:
            names += [name for name in named_scripts(f.read()) if name not in names]
    failed = 0
    for name in names:
        path = os.path.join(source, name)
        problems = []
        if not os.path.isfile(path):
            problems.append("no such file")
        elif name.endswith(".py") and not is_program(path):
            continue
        else:
            if not os.access(path, os.X_OK):
                problems.append("not executable")
            with open(path, "rb") as f:
                if not f.readline().startswith(b"#!"):
                    problems.append("no #! line")
        print(f"{'FAIL' if problems else 'ok'}: {name}{': ' if problems else ''}"
              f"{', '.join(problems)}")
        failed += bool(problems)
    if not names:
        print("FAIL: the documents name no script")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
