#!/usr/bin/env python3
"""The command line: --help and --version answer on standard output with status 0,
anything unknown is refused with one line on standard error and status 2; none of
them reads standard input (its offset in a session file stays at 0). The help and
the refusals speak the locale's language, Chinese for a zh locale (LC_ALL, then
LC_MESSAGES, then LANG; Wine takes the same for the user's language) and English
otherwise, none of them set included; the help follows the locale's character set (UTF-8 here) over a pipe
too, where the menu would be GBK; on Windows it is GBK over a pipe. A refused argument is shown as typed, on one line, cut with
"..." when it is long, and never in the middle of a character: in UTF-8, and on
Windows, where standard error follows standard output's rules, in GBK, in which a
character that GBK lacks is one '?'; each control and invisible format character
shows as '?'. Both
streams are compared whole and byte for byte, line ends included: CR LF on
Windows, LF elsewhere."""

import os
import unicodedata

import harness

HELP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "help")


def shown(text):
    """text with each control, format character and separator escaped, so that the
    report's line stays one line, in its order."""
    return "".join(c.encode("unicode_escape").decode() if unicodedata.category(c) in
                   ("Cc", "Cf", "Zl", "Zp") else c for c in text)


def main():
    def options(parser):
        parser.add_argument("--version-expected", required=True)
    args = harness.arguments(__doc__, options)
    help_text = harness.read_text(harness.platform_file(args, os.path.join(HELP, "english"), ".out"))
    chinese_help = harness.read_text(harness.platform_file(args, os.path.join(HELP, "chinese"), ".out"))
    version = (f"sqqueue {args.version_expected}\n"
               "Copyright (c) the sqqueue authors. MIT License; there is NO WARRANTY.\n")
    chinese_version = (f"sqqueue {args.version_expected}\n"
                       "版权所有 (c) sqqueue 作者。依据 MIT 许可证发布，不提供任何担保。\n")
    refusal = "'; try 'sqqueue --help'\n"
    readable = "gbk" if args.windows else "utf-8"  # the help's encoding over a pipe
    error_encoding = "gbk" if args.windows else "utf-8"  # standard error's, to a pipe
    long_argument = "--" + "队列" * 60  # 362 bytes of UTF-8
    cases = [  # arguments, status, standard output, its encoding, standard error
        (["--help"], 0, help_text, readable, ""),
        (["-h"], 0, help_text, readable, ""),
        (["--encoding=gbk", "--help"], 0, help_text, "gbk", ""),
        (["--encoding=utf-8", "--help"], 0, help_text, "utf-8", ""),
        (["--version"], 0, version, "gbk", ""),
        (["--bogus"], 2, "", "gbk", "sqqueue: unknown option '--bogus" + refusal),
        (["session.txt"], 2, "", "gbk", "sqqueue: unexpected argument 'session.txt" + refusal),
        (["--encoding=latin1"], 2, "", "gbk", "sqqueue: unknown encoding 'latin1" + refusal),
        (["--help", "--bogus"], 2, "", "gbk", "sqqueue: unknown option '--bogus" + refusal),
        (["--slots"], 2, "", "gbk", "sqqueue: missing value for '--slots" + refusal),
        (["--", "x"], 2, "", "gbk", "sqqueue: unexpected argument 'x" + refusal),
        (["--", "--help"], 2, "", "gbk", "sqqueue: unexpected argument '--help" + refusal),
        (["--encodingx"], 2, "", "gbk",
         "sqqueue: unknown option '--encodingx'; did you mean '--encoding'?\n"),
        (["--vresoin"], 2, "", "gbk",  # two swaps from --version
         "sqqueue: unknown option '--vresoin'; did you mean '--version'?\n"),
        (["--show-ring=yes"], 2, "", "gbk", "sqqueue: --show-ring is rows or circle, not 'yes'\n"),
        (["--color=sometimes"], 2, "", "gbk",
         "sqqueue: --color is auto, always or never, not 'sometimes'\n"),
        (["--show-ring=circle", "--slots=22"], 2, "", "gbk",
         "sqqueue: a circle has at most 21 slots, not '22'; see --help\n"),
        (["--help=1"], 2, "", "gbk", "sqqueue: option '--help' doesn't allow an argument" + refusal[1:]),
        (["--bad\tname\x1b\x7f"], 2, "", "gbk", "sqqueue: unknown option '--bad?name??" + refusal),
        # Characters that would reorder the line or split it, in UTF-8 on every platform.
        (["--encoding=utf-8", "--\u202eabc\u2066d\u2028e\u2029"], 2, "", "gbk",
         "sqqueue: unknown option '--?abc?d?e?" + refusal),
        (["\u2013show-ring"], 2, "", "gbk",
         "sqqueue: unknown option '\u2013show-ring'; did you mean '--show-ring'?\n"),
        ([long_argument], 2, "", "gbk",
         "sqqueue: unknown option '" + long_argument[:53] + "..." + refusal),
        # Invisible format characters as '?', so that the line shows all that was typed.
        (["--slots=\u200b5"], 2, "", "gbk", "sqqueue: --slots is 2 to 100, not '?5'; see --help\n"),
        (["\u00adh"], 2, "", "gbk", "sqqueue: unexpected argument '?h" + refusal),
        (["--\u200d\ufeff\u2060\U000e0041x"], 2, "", "gbk",
         "sqqueue: unknown option '--????x" + refusal),
        # A character that the line's encoding lacks as one '?' (there GBK's, on
        # Windows), never as a look-alike: Ā as ā, 😀 as two.
        (["\u0100\U0001F600"], 2, "", "gbk", "sqqueue: unexpected argument '\u0100\U0001F600" + refusal),
        # Dashes typed otherwise than in ASCII, anywhere in the name, in full width too,
        # and a near name, its distance counted in characters.
        (["\u2010\u2010show\u2010ring"], 2, "", "gbk",
         "sqqueue: unknown option '\u2010\u2010show\u2010ring'; did you mean '--show-ring'?\n"),
        (["\uff0d\uff0d\uff48\uff45\uff4c\uff50"], 2, "", "gbk",
         "sqqueue: unknown option '\uff0d\uff0d\uff48\uff45\uff4c\uff50'; did you mean '--help'?\n"),
        (["--h\u00e9lp"], 2, "", "gbk",
         "sqqueue: unknown option '--h\u00e9lp'; did you mean '--help'?\n"),
    ]
    slots = "sqqueue: --slots is 2 to 100, not '"
    for value in ["0", "1", "101", "-5", "abc", "5x", ""]:
        cases.append(([f"--slots={value}"], 2, "", "gbk", slots + value + "'; see --help\n"))
    if args.windows:
        cases.append((["/?"], 0, help_text, "gbk", ""))
    # Each character of a refused argument shows as one: as itself in UTF-8, as one '?'
    # where GBK lacks it, whatever the bytes of its UTF-8 (here 2, 3 and 4). Standard
    # error is given as bytes, in the encoding the line names, or else in the one it
    # takes to a pipe. A full-width bracket is not taken for a dash.
    unexpected = "sqqueue: unexpected argument '{}" + refusal
    characters = [  # arguments, the argument as shown, the encoding of standard error
        (["--encoding=utf-8", "¿"], "¿", "utf-8"),
        (["--encoding=gbk", "✓"], "?", "gbk"),
        (["--encoding=gbk", "क"], "?", "gbk"),
        (["--encoding=gbk", "a✓क¿z"], "a???z", "gbk"),
        (["--encoding=utf-8", "\U00100000"], "\U00100000", "utf-8"),
        (["【h"], "【h", error_encoding),
        (["--encoding=gbk", "\U00100000"], "?", "gbk"),
    ]
    if not args.windows:  # to a pipe, standard error is GBK on Windows
        characters += [(["¿"], "¿", "utf-8")]
    for arguments, argument, encoding in characters:
        cases.append((arguments, 2, "", "gbk", unexpected.format(argument).encode(encoding)))
    english = harness.quiet_environment(LC_ALL="C.UTF-8")
    # A zh locale that need not be installed: its language counts, its character set
    # is then unknown, and so UTF-8, as for C.UTF-8. LC_ALL outranks LANG.
    chinese = harness.quiet_environment(LC_ALL="zh_CN.UTF-8", LANG="C.UTF-8")
    cases = [case + (english,) for case in cases] + [
        (["--help"], 0, chinese_help, readable, "", chinese),
        (["-h", "--encoding=gbk"], 0, chinese_help, "gbk", "", chinese),
        (["--version"], 0, chinese_version, readable, "", chinese),
        (["--solts"], 2, "", "gbk", "sqqueue: 未知的选项“--solts”；您是想用“--slots”吗？\n", chinese),
        (["--vresoin"], 2, "", "gbk", "sqqueue: 未知的选项“--vresoin”；您是想用“--version”吗？\n",
         chinese),
        (["--slots=1"], 2, "", "gbk", "sqqueue: 槽数应为 2 到 100 的整数，不能是“1”；详见 --help\n", chinese),
    ]
    # With none of the locale's variables set the reader is taken for an English one
    # (and so by Wine, which reads LANGUAGE too).
    unset = ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")
    no_locale = {k: v for k, v in harness.quiet_environment().items() if k not in unset}
    cases += [
        (["--help"], 0, help_text, readable, "", no_locale),
        (["--bogus"], 2, "", "gbk", "sqqueue: unknown option '--bogus" + refusal, no_locale),
    ]
    if not args.windows:  # Windows takes the user's language, which Wine reads its own way
        cases += [
            (["--help"], 0, chinese_help, readable, "",
             harness.quiet_environment(LC_ALL="", LC_MESSAGES="zh_CN.UTF-8", LANG="C.UTF-8")),
            (["--help"], 0, chinese_help, readable, "",
             harness.quiet_environment(LC_ALL="", LC_MESSAGES="", LANG="zh_TW.UTF-8")),
            (["--help"], 0, help_text, readable, "",
             harness.quiet_environment(LC_ALL="en_US.UTF-8", LANG="zh_CN.UTF-8")),
        ]
    end = harness.line_end(args)
    failed = 0
    for arguments, status, output, encoding, error, environment in cases:
        with harness.session_file(b"1 5\n0\n") as stdin:
            run = harness.run(args, arguments, stdin=stdin, env=environment)
            offset = os.lseek(stdin.fileno(), 0, os.SEEK_CUR)
        failures = []
        if run.status != status:
            failures.append(f"exit status {run.status}, expected {status}")
        expected = output.replace("\n", end).encode(encoding)
        if run.stdout != expected:
            failures.append(f"standard output {run.stdout[:80]!r}..., expected "
                            f"{expected[:80]!r}... ({encoding}, line ends {end!r})")
        expected = (error if isinstance(error, bytes)
                    else error.encode(error_encoding, errors="replace"))
        expected = expected.replace(b"\n", end.encode())
        if run.stderr != expected:
            failures.append(f"standard error {run.stderr!r}, expected {expected!r}")
        if offset != 0:
            failures.append(f"standard input was read ({offset} bytes)")
        name = shown(" ".join(arguments))[:60]
        if environment is not english:
            name += " (" + (", ".join(f"{k}={environment[k]}" for k in ("LC_ALL", "LC_MESSAGES", "LANG")
                                      if k in environment) or "no locale set") + ")"
        failed += harness.report(name, failures)
    return harness.verdict(failed)


if __name__ == "__main__":
    harness.main(main)
