#!/usr/bin/env python3
"""On a terminal the program writes what the terminal shows: UTF-8, unless the
locale's character set is of the GB family, then GBK; --encoding overrides the
locale. Only LC_CTYPE decides, and a locale that cannot be set counts as UTF-8. Runs
the program with a pseudo-terminal as its standard output (raw, so that the bytes
arrive as written) and compares the bytes of the menu. Over a pipe the menu stays
GBK whatever the locale, while the help follows the locale there too, in the
locale's language, and so does standard error, whose refusals show an argument as
it was typed in the locale's character set. The zh_CN locales are built with
localedef into a folder of the test's own."""

import os
import subprocess
import tempfile
import tty

import harness
from harness import MENU

HELP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "help")
HELPS = {language: harness.read_text(os.path.join(HELP, language + ".out"))
         for language in ("chinese", "english")}


def help_for(environment):
    """The help in the language of the environment's locale, read as the program
    reads it: the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty."""
    for name in ("LC_ALL", "LC_MESSAGES", "LANG"):
        if environment.get(name):
            return HELPS["chinese" if environment[name].startswith("zh") else "english"]
    return HELPS["english"]


def terminal_output(args, environment, arguments=(), stream="stdout"):
    """What the program writes to a terminal, its standard output or error, after the
    choice 0 on its input."""
    master, slave = os.openpty()
    tty.setraw(slave)
    program = harness.start(harness.command(args, *arguments), stdin=subprocess.PIPE,
                            env=environment, **{stream: slave})
    os.close(slave)
    try:
        program.stdin.write(b"0\n")
        program.stdin.close()
    except BrokenPipeError:  # the program has gone without reading: its output tells
        pass
    output = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # EIO: the terminal's last writer has gone
            break
        if not chunk:
            break
        output += chunk
    os.close(master)
    return harness.finish(program, harness.timeout())[0], output


def pipe_output(args, environment, arguments=()):
    """What the program writes to a pipe, after the choice 0 on its input."""
    run = harness.run(args, arguments, input=b"0\n", env=environment)
    return run.status, run.stdout


GB_CHARSETS = ("GBK", "GB2312", "GB18030")  # the GB family that glibc has charmaps of


def main():
    args = harness.arguments(__doc__)
    base = {key: value for key, value in os.environ.items()
            if not key.startswith("LC_") and key not in ("LANG", "LANGUAGE")}
    with tempfile.TemporaryDirectory() as folder:
        if not harness.built_locales(folder, GB_CHARSETS + ("UTF-8",)):
            print("localedef cannot build the zh_CN GB locales here (Debian: locales)")
            return harness.SKIPPED
        gbk = dict(base, LOCPATH=folder, LC_ALL="zh_CN.GBK")
        utf8 = dict(base, LANG="C.UTF-8")
        terminal, pipe = terminal_output, pipe_output
        cases = [  # name, how it is written, environment, arguments, expected encoding
            ("LANG=C.UTF-8", terminal, utf8, (), "utf-8"),
            ("LC_ALL=C (ASCII)", terminal, dict(base, LC_ALL="C"), (), "utf-8"),
            ("no locale set", terminal, base, (), "utf-8"),
            ("a locale that cannot be set", terminal, dict(base, LC_ALL="xx_XX.NONE"), (),
             "utf-8"),
            *((f"LC_ALL=zh_CN.{charset}", terminal,
               dict(base, LOCPATH=folder, LC_ALL=f"zh_CN.{charset}"), (), "gbk")
              for charset in GB_CHARSETS),
            ("LC_CTYPE=zh_CN.GBK, LANG not installed", terminal,
             dict(base, LOCPATH=folder, LANG="xx_XX.UTF-8", LC_CTYPE="zh_CN.GBK"), (), "gbk"),
            ("LC_MESSAGES=zh_CN.GBK, LANG=C.UTF-8", terminal,
             dict(base, LOCPATH=folder, LANG="C.UTF-8", LC_MESSAGES="zh_CN.GBK"), (), "utf-8"),
            ("LC_ALL=zh_CN.GBK, --encoding=utf-8", terminal, gbk, ("--encoding=utf-8",),
             "utf-8"),
            ("LANG=C.UTF-8, --encoding=gbk", terminal, utf8, ("--encoding=gbk",), "gbk"),
            ("a pipe, LANG=C.UTF-8", pipe, utf8, (), "gbk"),
            ("the help to a pipe, LANG=C.UTF-8", pipe, utf8, ("--help",), "utf-8"),
            ("the help to a pipe, LC_ALL=zh_CN.GBK", pipe, gbk, ("--help",), "gbk"),
            ("the help to a pipe, LC_ALL=zh_CN.GBK, --encoding=utf-8", pipe, gbk,
             ("--help", "--encoding=utf-8"), "utf-8"),
        ]
        failed = 0
        for name, written, environment, arguments, encoding in cases:
            status, output = written(args, environment, arguments)
            text = help_for(environment) if "--help" in arguments else MENU + "\n"
            expected = text.encode(encoding)
            failures = []
            if status != 0:
                failures.append(f"exit status {status}")
            if output != expected:
                failures.append(f"wrote {output[:80]!r}..., expected {text[:20]!r}... in {encoding}")
            failed += harness.report(name, failures)
        # Standard error follows the locale wherever it goes, in its language, and the
        # arguments are read in the locale's character set: a GBK terminal types GBK. A
        # byte that begins no character of that set shows as '?', and a character that
        # the line's encoding lacks as one '?'.
        gb18030 = dict(base, LOCPATH=folder, LC_ALL="zh_CN.GB18030")
        zh_utf8 = dict(base, LOCPATH=folder, LC_ALL="zh_CN.UTF-8")
        unknown = "sqqueue: 未知的选项“{}”；请运行“sqqueue --help”查看用法\n"
        refusals = [  # name, environment, the argument's bytes, as shown, standard error's encoding
            ("LC_ALL=zh_CN.GBK", gbk, "--队列".encode("gbk"), "--队列", "gbk"),
            ("LC_ALL=zh_CN.GBK, bytes that begin no character", gbk, b"--\x81 \xff\xb6",
             "--? ??", "gbk"),
            ("LC_ALL=zh_CN.GB18030, a character beyond GBK", gb18030, "--队😀".encode("gb18030"),
             "--队?", "gbk"),
            ("LC_ALL=zh_CN.UTF-8", zh_utf8, "--队列".encode(), "--队列", "utf-8"),
            ("LC_ALL=zh_CN.UTF-8, GBK bytes", zh_utf8, "--队列".encode("gbk"), "--????", "utf-8"),
            ("LANG=zh_CN.UTF-8, not installed", dict(utf8, LANG="zh_CN.UTF-8"), "--队列".encode(),
             "--队列", "utf-8"),
        ]
        for name, environment, typed, shown, encoding in refusals:
            argument = os.fsdecode(typed)  # the bytes as they are, through Python's str
            expected = unknown.format(shown).encode(encoding)
            _, error = terminal_output(args, environment, [argument], "stderr")
            failed += harness.report(f"a refusal to a terminal, {name}", [] if error == expected
                                     else [f"standard error {error!r}, expected {expected!r}"])
            piped = harness.run(args, [argument], env=environment)
            failed += harness.report(f"a refusal to a pipe, {name}", [] if piped.stderr == expected
                                     else [f"standard error {piped.stderr!r}, expected {expected!r}"])
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
