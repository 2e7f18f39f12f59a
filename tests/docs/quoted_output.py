"""The lines of the program's output that a document quotes, and whether the program
writes them (for messages_explained.py, which runs the program). The documents are the
README and the manual pages; what they quote is:

  - each line of output in an example block (README's console blocks, a page's
    .EX/.EE), which must equal a whole line written, tabs taken to the columns they
    reach; "..." skips lines;
  - each term of a page's MESSAGES (the tag of a .TP), each of the README's code
    spans that hold Chinese or open with a tag such as [RING], and each bold or macro
    quote of the pages that holds a line's words (Chinese with a colon, a tag, or the
    index arithmetic "... % ..."), which must stand in a line written.

A quote's numbers are the ones a session writes, except where the document marks a
number to stand for any: an italic word of a page, one of the README's letters F, R,
P, N, C and V, and "..." or "…" for the rest of the line. The lines written come
from the example blocks' own commands and from sessions through every choice and
outcome, for rings of several sizes, with each drawing of the ring view and without.
A document in which nothing is found to check fails: the check would pass whatever it
says."""

import re
import shlex
import unicodedata

SIZES = [2, 3, 5, 8, 16, 21, 22, 100]
DRAWINGS = [[], ["--show-ring"], ["--show-ring=rows"]]
CJK = re.compile("[\u3000-\u9fff\uff00-\uffef]")
TAG = re.compile(r"\[(INFO|INSERT|SELECT|RING)\]")
NUMBER = r"-?[0-9]+"


def sessions(slots):
    """Two sessions for a ring of slots: one takes 3 out of slot 0, checks and lists a
    queue of one; one fills the ring, is refused, empties it, is refused, meets input
    that is no number or out of range, and wraps."""
    first = "1 3\n1 2\n2\n4\n5\n3\n0\n"
    fill = "".join(f"1 {value}\n" for value in range(1, slots + 1))
    second = (f"{fill}4\n5\n3\n" + "2\n" * slots +
              "5\n4\n3\nx\n1\nabc\n99999999999\n42\n1 7\n3\n1 -6\n2\n3\n0\n")
    return [first, second]


def corpus():
    """The runs that every quote may come from: (options, session)."""
    runs = []
    for slots in SIZES:
        for drawing in DRAWINGS:
            if drawing == ["--show-ring"] and slots > 21:
                continue  # rows, as --show-ring=rows draws them
            runs += [((f"--slots={slots}", *drawing), session)
                     for session in sessions(slots)]
    return runs


def columns_expanded(line):
    """The line with each tab taken to the next multiple of 8 columns, as a terminal
    and a page's example show it (a CJK character takes two columns)."""
    out, column = "", 0
    for char in line:
        if char == "\t":
            out += " " * (8 - column % 8)
            column += 8 - column % 8
        else:
            out += char
            column += 2 if unicodedata.east_asian_width(char) in "WF" else 1
    return out.rstrip()


# ---- what the documents quote --------------------------------------------------------

ROFF = [(r"\(aq", "'"), (r"\(en", "\u2013"), (r"\(mu", "\u00d7"), (r"\e", "\\"),
        (r"\-", "-"), (r"\~", " "), (r"\&", ""), (r"\%", ""), (r"\:", ""), (r"\c", "")]
HOLE = "\x00"  # a number that the document leaves open


def roff_text(text):
    """Plain text of a roff line: escapes resolved, an italic word made a hole."""
    text = re.sub(r"\\fI(.*?)\\f[RP]", HOLE, text)
    text = re.sub(r"\\f[BRPI]", "", text)
    for escape, plain in ROFF:
        text = text.replace(escape, plain)
    return text


def macro_text(line):
    """The text of a font macro line (.B, .BR, .RI, ...), its italic words holes."""
    macro, _, rest = line.partition(" ")
    words = [m.group(1) if m.group(1) is not None else m.group(2)
             for m in re.finditer(r'"([^"]*)"|(\S+)', rest)]
    fonts = macro[1:]
    out = ""
    for i, word in enumerate(words):
        font = fonts[i % len(fonts)] if len(fonts) > 1 else fonts
        out += HOLE if font == "I" else roff_text(word)
    return out.rstrip(".,;")  # the sentence's punctuation after the quote


def is_quote(text):
    return bool(TAG.search(text)) or (CJK.search(text) and "：" in text) or " % " in text


def page_quotes(source):
    """The page's example lines and its quoted words, each as (kind, text)."""
    quotes, in_example, section, after_tp = [], False, "", False
    continuing = False
    for line in source.splitlines():
        if line.startswith(".SH"):
            section = line[4:].strip()
        if line.startswith(".EX"):
            in_example, continuing = True, False
            continue
        if line.startswith(".EE"):
            in_example = False
            continue
        if in_example:
            text = roff_text(line)
            if continuing or text.startswith("$ "):
                if continuing:  # the command goes on from the line above
                    quotes[-1] = ("command", quotes[-1][1] + " " + text.strip())
                else:
                    quotes.append(("command", text[2:].strip()))
                continuing = text.rstrip().endswith("|")
            elif text.strip() != "...":
                quotes.append(("line", text))
            continue
        if after_tp and section in ("MESSAGES", "消息") and not line.startswith("."):
            quotes += [("words", term) for term in roff_text(line).split(" \u2013 ")]
        after_tp = line.startswith(".TP")
        if re.match(r"\.(B|BR|RB|RI|IR|BI|IB|I)( |$)", line):
            text = macro_text(line)
            if is_quote(text):
                quotes.append(("words", text))
        elif not line.startswith("."):
            for span in re.findall(r"\\fB(.*?)\\f[RP]", line):
                text = roff_text(span)
                if CJK.search(text) and is_quote(text):
                    quotes.append(("words", text))
    return quotes


def readme_quotes(source):
    quotes, block = [], None
    for line in source.splitlines():
        if line.startswith("```"):
            block = line[3:].strip() if block is None else None
            continue
        if block == "console":
            if line.startswith("$ "):
                quotes.append(("command", line[2:]))
            elif line.strip() not in ("...", "…"):
                quotes.append(("line", line))
        elif block is None:
            for span in re.findall(r"`([^`]+)`", line.replace("\\|", "|")):
                if CJK.search(span) or TAG.match(span):
                    quotes.append(("words", span))
                    # Its letters stand for numbers, or are the legend's own (F 即 front).
                    holes = re.sub(r"(?<![A-Za-z0-9])[FRPNCV](?![A-Za-z0-9])", HOLE, span)
                    if holes != span:
                        quotes[-1] = ("words", span, holes)
    return quotes


def pattern(text):
    """A regular expression for a quote: its holes numbers, "..." or "…" anything."""
    parts = re.split(r"(\x00|\.\.\.|…)", text)
    return "".join(NUMBER if p == HOLE else ".*" if p in ("...", "…") else re.escape(p)
                   for p in parts)


def words_written(text, lines):
    if HOLE not in text and "..." not in text and "…" not in text:
        return any(text in line for line in lines)
    expression = re.compile(pattern(text))
    return any(expression.search(line) for line in lines)


def example_run(command):
    """The run of an example's command, where it is a piped session, else None."""
    match = re.match(r"printf '([^']*)' \| (?:build/)?sqqueue((?: [-\w=]+)*)$", command)
    if not match:
        return None
    session = match.group(1).encode().decode("unicode_escape")
    options = tuple(o for o in shlex.split(match.group(2)) if not o.startswith("--encoding"))
    return options, session


def runs_needed(quotes_of_documents):
    """The corpus's runs and each example's."""
    runs = corpus()
    for quotes in quotes_of_documents:
        runs += [run for kind, text, *_ in quotes if kind == "command"
                 for run in [example_run(text)] if run and run not in runs]
    return runs


def problems(name, quotes, written):
    """What of a document's quotes the program does not write; written maps each run
    of runs_needed() to the lines it wrote (from UTF-8)."""
    lines = set().union(*(written[run] for run in corpus()))
    found, own = [], set()
    for kind, text, *forms in quotes:
        if kind == "command":
            own = written.get(example_run(text), set())
            continue
        seen = lines | own
        if kind == "line":
            if columns_expanded(text) not in {columns_expanded(line) for line in seen}:
                found.append(f"{name}: an example's line the program does not write: "
                             f"{text!r}")
        elif not any(words_written(form, seen) for form in [text, *forms]):
            found.append(f"{name}: quoted words no line of the program holds: "
                         f"{text.replace(HOLE, '<number>')!r}")
    if not [q for q in quotes if q[0] != "command"]:
        found.append(f"{name}: no quoted output found to check")
    return found
