"""What the end-to-end tests share: how to start the program under test, in which
encoding it writes, and the texts it shows."""

import argparse
import collections
import difflib
import os
import shlex

MENU = ("[INFO] 队列菜单：\n\t=========\n\t1. 入队\n\t2. 出队\n\t3. 队列查询\n"
        "\t4. 是否队满\n\t5. 是否队空\n\t==========\n\t选择内容：")
INSERT_PROMPT = "[INSERT] 插入数据："
INVALID_CHOICE = "[INFO] 输入无效（请输入整数）\n"
INVALID_ELEMENT = "\t[INFO] 输入无效（请输入整数）\n"
ELEMENT_OUT_OF_RANGE = "\t[INFO] 数据超出范围（-2147483648 到 2147483647）\n"
INSERT_DONE = "\t[INFO] 队列插入成功\n"
EMPTY = "[SELECT] 队空\n"
NOT_EMPTY = "[SELECT] 未空\n"


def listing(values):
    """The listing of a queue that holds the given values, oldest first."""
    body = ", ".join(str(v) for v in values) + " ]\n" if values else "]\n"
    return "[SELECT] 队列列表：[ " + body + "\n"


def arguments(description, extra=None):
    """Parses the options that say which program runs and how it speaks."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, help="the sqqueue executable")
    parser.add_argument("--emulator", default="",
                        help="a command that runs the program, such as wine")
    parser.add_argument("--encoding", default="GBK", choices=["GBK", "UTF-8"],
                        help="the encoding the program writes (GBK over pipes unless told)")
    parser.add_argument("--argument", action="append", default=[],
                        help="an argument for the program, such as --encoding=utf-8")
    parser.add_argument("--windows", action="store_true",
                        help="the program writes each line end as CR LF")
    if extra:
        extra(parser)
    return parser.parse_args()


def command(args, *arguments):
    """The command line: the given arguments, then the runner's own (--argument), so
    that they have the last word (a case's --encoding=gbk yields to --encoding=utf-8)."""
    return shlex.split(args.emulator) + [args.program] + list(arguments) + args.argument


def timeout(args, seconds):
    """Waits under an emulator are longer: its first start sets it up."""
    return seconds * 6 if args.emulator else seconds


def encode_output(args, text):
    """The bytes the program writes for text: in its encoding, CR LF on Windows."""
    if args.windows:
        text = text.replace("\n", "\r\n")
    return text.encode(args.encoding)


def encode_input(args, text):
    """The bytes a user of the program's encoding types for text."""
    return text.encode(args.encoding)


def decode_for_report(args, data):
    """Readable text of what the program wrote, for a failure report."""
    text = data.decode(args.encoding, errors="backslashreplace")
    return text.replace("\r\n", "\n") if args.windows else text


def quiet_environment():
    env = dict(os.environ)
    env.setdefault("WINEDEBUG", "-all")
    return env


Case = collections.namedtuple("Case", "typed screen tail_only arguments")


def read_case(args, case, crlf_input=False):
    """A case: NAME.in, what is typed; NAME.out, the expected screen, or NAME.tail, the
    screen's expected end (for sessions of many thousand lines); and, if present,
    NAME.args, the program's arguments on one line. All UTF-8."""
    with open(case + ".in", encoding="utf-8", newline="") as f:
        typed = f.read()
    tail_only = not os.path.exists(case + ".out")
    with open(case + (".tail" if tail_only else ".out"), encoding="utf-8", newline="") as f:
        screen = f.read()
    arguments = []
    if os.path.exists(case + ".args"):
        with open(case + ".args", encoding="utf-8") as f:
            arguments = f.read().split()
    if crlf_input:
        typed = typed.replace("\r\n", "\n").replace("\n", "\r\n")
    # A byte-order mark at the start is typed as UTF-8's, whatever the encoding.
    mark = b""
    if typed.startswith("\ufeff"):
        mark, typed = b"\xef\xbb\xbf", typed[1:]
    return Case(mark + encode_input(args, typed), screen, tail_only, arguments)


def output_failures(args, screen, status, output, tail_only=False):
    """What is wrong with a run that should have written screen (or, with tail_only,
    ended its output with it) and ended with status 0."""
    failures = []
    if status != 0:
        failures.append(f"exit status {status}, expected 0")
    expected = encode_output(args, screen)
    if tail_only:
        output = output[-len(expected):]
    if output != expected:
        actual = decode_for_report(args, output)
        diff = difflib.unified_diff(screen.splitlines(keepends=True),
                                    actual.splitlines(keepends=True), "expected", "actual")
        failures.append("output differs:\n" + "".join(repr(line)[1:-1] + "\n" for line in diff))
        if actual == screen:
            failures.append("(the texts agree; the bytes differ in encoding or line ends)")
    return failures


def report(name, failures):
    """Prints one check's verdict and what failed; returns whether it failed."""
    print(f"{'FAIL' if failures else 'ok'}: {name}")
    for failure in failures:
        print("   ", failure)
    return bool(failures)
