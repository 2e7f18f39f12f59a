#!/usr/bin/env python3
"""Checks what the packages hold.

    check_packages.py zip ZIP VERSION   the Windows zip: sqqueue.exe, README.txt,
                                        README.zh_CN.txt (UTF-8 with a byte-order
                                        mark, as Notepad reads it whatever the
                                        code page) and LICENSE.txt, the texts in
                                        CR LF lines of at most 79 columns (an
                                        80-column console wraps a full row, then
                                        shows an empty line for its line end), and
                                        the executable's version resource names
                                        the product and its version
    check_packages.py deb DEB           the .deb: the program, both manual pages,
                                        the changelog and the copyright file"""

import subprocess
import sys
import unicodedata
import zipfile


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def check_zip(path, version):
    failures = []
    with zipfile.ZipFile(path) as archive:
        names = sorted(archive.namelist())
        if names != ["LICENSE.txt", "README.txt", "README.zh_CN.txt", "sqqueue.exe"]:
            failures.append(f"the zip holds {names}")
        else:
            exe = archive.read("sqqueue.exe")
            for key, value in [("ProductName", "sqqueue"), ("ProductVersion", version),
                               ("FileVersion", version), ("LegalCopyright", "MIT License")]:
                if key.encode("utf-16-le") not in exe or value.encode("utf-16-le") not in exe:
                    failures.append(f"the version resource lacks {key} {value}")
            if "VS_VERSION_INFO".encode("utf-16-le") not in exe:
                failures.append("sqqueue.exe has no version resource")
            if not archive.read("README.zh_CN.txt").startswith("\ufeff".encode("utf-8")):
                failures.append("README.zh_CN.txt has no byte-order mark")
            for text in ("README.txt", "README.zh_CN.txt", "LICENSE.txt"):
                lines = archive.read(text).split(b"\n")[:-1]
                if not lines or any(not line.endswith(b"\r") for line in lines):
                    failures.append(f"{text} has a line without CR LF")
                for number, line in enumerate(lines, 1):
                    width = columns(line.rstrip(b"\r").decode("utf-8", "replace"))
                    if width > 79:
                        failures.append(f"{text} line {number} is {width} columns wide")
    return failures


def check_deb(path):
    listing = subprocess.run(["dpkg-deb", "-c", path], capture_output=True, text=True,
                             check=True).stdout
    held = {line.split()[-1] for line in listing.splitlines()}
    wanted = ["./usr/bin/sqqueue", "./usr/share/man/man1/sqqueue.1.gz",
              "./usr/share/man/zh_CN/man1/sqqueue.1.gz",
              "./usr/share/doc/sqqueue/changelog.gz", "./usr/share/doc/sqqueue/copyright",
              "./usr/share/lintian/overrides/sqqueue"]
    return [f"the .deb lacks {name}" for name in wanted if name not in held]


def main():
    kind = sys.argv[1]
    failures = check_zip(sys.argv[2], sys.argv[3]) if kind == "zip" else check_deb(sys.argv[2])
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"ok: {sys.argv[2]}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
