"""Mizwar's engine for notebooks and scripts: the exact numbers the program shows.

    import mizwar
    q = mizwar.Quran(rendering=6)
    found = q.search("الله")
    print(found["verses"], found["hits"])
    found.to_pandas()          # the rows as a pandas DataFrame, when pandas is installed

Each method runs the mizwar-cli command of the same name over the text the Quran object built
once, takes the command's options as keyword arguments (the long option's name, "-" written
"_": ``q.search("قال", mode=3, then=["موسى"])``; True gives a flag, a list repeats the option)
and gives back the command's JSON document as Python objects: the same keys, ints as ints.
A refusal of the program raises Refused carrying its sentence; a wrong option raises
ValueError. Nothing is printed.
"""

import json
import os

from . import _engine

__all__ = ["Quran", "Refused", "Result", "Rows"]


class Refused(Exception):
    """The program refused what it was asked; the text is the program's own sentence."""


def _table_of(document):
    """The rows of a document: its longest list of objects (a list of objects itself)."""
    if isinstance(document, list):
        return document
    tables = [v for v in document.values() if isinstance(v, list) and v and isinstance(v[0], dict)]
    return max(tables, key=len) if tables else []


class Result(dict):
    """A command's JSON document; ``to_pandas()`` gives its rows as a DataFrame."""

    def rows(self):
        """The document's table: its longest list of objects."""
        return _table_of(self)

    def to_pandas(self):
        import pandas  # only when asked for: pandas is never required

        return pandas.DataFrame(self.rows())


class Rows(list):
    """A command's JSON document that is a list of objects."""

    def to_pandas(self):
        import pandas

        return pandas.DataFrame(list(self))


# The options of the text, set once on the Quran object.
_CORPUS_OPTIONS = ("rendering", "waw", "basmala", "ma")


def _option_arguments(options):
    arguments = []
    for name, value in options.items():
        if name in _CORPUS_OPTIONS:
            raise ValueError(f"{name} is an option of the text: give it to Quran(...)")
        # A trailing "_" lets a Python keyword name an option: in_="code" is --in code.
        flag = "--" + name.rstrip("_").replace("_", "-")
        if value is None or value is False:
            continue
        if value is True:
            arguments.append(flag)
        elif isinstance(value, (list, tuple)):
            for item in value:
                arguments += [flag, _text(item)]
        else:
            arguments += [flag, _text(value)]
    return arguments


def _step_arguments(steps):
    """Operations given in their order: a name ("complement") or a name with its value
    (("remove", "5-7"), ("filter", "prime:verse"), ("memory", "save"))."""
    arguments = []
    for step in steps:
        name, *values = (step,) if isinstance(step, str) else tuple(step)
        arguments.append("--" + name.replace("_", "-"))
        arguments += [_text(v) for v in values]
    return arguments


def _text(value):
    if isinstance(value, bool):
        raise ValueError("a flag is True or False, not a value")
    if isinstance(value, os.PathLike):
        return os.fspath(value)
    return str(value)


class Quran:
    """The text under one rendering, waw mode, basmala option and interrogative-ma mode.

    rendering: 1 first script, 2 first script dotless, 3 Uthmani, 4 Uthmani without marks,
    5 standard orthography, 6 standard without marks; waw: "merged" or "separated";
    basmala: the basmala as the first verse of each surah; ma: 1 joined, 2 separated, 3 as
    stored (1 and 2 with renderings 1 to 4).
    """

    def __init__(self, rendering=3, waw="merged", basmala=False, ma=3):
        self.rendering = rendering
        self.waw = waw
        self.basmala = basmala
        self.ma = ma
        self._corpus = ["--rendering", _text(rendering), "--waw", _text(waw), "--ma", _text(ma)]
        if basmala:
            self._corpus.append("--basmala")
        self._text = _engine.Text(self._corpus)

    def __repr__(self):
        return (f"mizwar.Quran(rendering={self.rendering!r}, waw={self.waw!r}, "
                f"basmala={self.basmala!r}, ma={self.ma!r})")

    def run(self, command, *arguments, _steps=(), **options):
        """Runs any mizwar-cli command over this text and gives its JSON document."""
        line = [command] + _option_arguments(options) + _step_arguments(_steps)
        if _engine.takes_corpus_options(command):
            line += self._corpus
        line.append("--json")
        if arguments:
            # After "--" every argument is the command's own, even one that starts with "-".
            line += ["--"] + [_text(a) for a in arguments]
        code, out, err = self._text.run(line)
        if code == _engine.REFUSED:
            # The program's sentences, without the command line's "mizwar-cli COMMAND: ".
            prefix = f"mizwar-cli {command}: "
            lines = [line[len(prefix):] if line.startswith(prefix) else line
                     for line in err.strip().splitlines()]
            raise Refused("\n".join(lines))
        if code != _engine.OK:
            raise ValueError(err.strip())
        document = json.loads(out)
        return Rows(document) if isinstance(document, list) else Result(document)

    # ---- The commands ------------------------------------------------------------------------

    def verse(self, *verses, **options):
        """The texts of verses "S:V" and ranges "S:V-S:V" (or "S:V-V")."""
        return self.run("verse", *verses, **options)

    def count(self, **options):
        """Every count of a text (text=, verse= or surah=) with its prime factors."""
        return self.run("count", **options)

    def letters(self, **options):
        """The letter box of a text (text=, verse= or surah=)."""
        return self.run("letters", **options)

    def search(self, query, **options):
        """The verses (or surahs, surahs=True) the search box's query finds."""
        return self.run("search", query, **options)

    def roots(self, query, **options):
        """The verses a query of the root state finds."""
        return self.run("roots", query, **options)

    def codes(self, **options):
        """The grammatical codes with their descriptions (filter=, in_= the column it reads)."""
        return self.run("codes", **options)

    def tags(self, *verses, **options):
        """Each word's tag string, root and codes, the waw as this text has it."""
        options.setdefault("separated", self.waw == "separated")
        return self.run("tags", *verses, **options)

    def statement(self, **options):
        """The lines of the statement panel for a row (verse=, surah=, rows=, whole=True)."""
        return self.run("statement", **options)

    def sort(self, kind="words", steps=(), **options):
        """The sorting window's table of a text's words, letters, roots …; steps: the table's
        operations in their order, each a name ("merge", "complement", "adopt", "recall" …) or a
        name and its value (("filter", "range:repetition:1:1"), ("find", "الله"),
        ("drop", "1-3"), ("remember", "max") …)."""
        return self.run("sort", kind=kind, _steps=steps, **options)

    def typed(self, **options):
        """The words of a typed text (text=) or a text file (file=) as the window «إحصاء نص مكتوب
        أو منسوخ» sorts them: the summary, each=True, begins=/ends=, contains=; or its statement
        line (line=True, select="FROM:TO", table= a code table file)."""
        return self.run("typed", **options)

    def order(self, **options):
        """The numeric order of a text (text=), verses (verse="S:V-S:V" or a list), a surah
        (surah=) or the verses a search finds (query=, then=[…]) under a code table (table=);
        no_dots=True writes the values without their full stops."""
        return self.run("order", **options)

    def code(self, **options):
        """The letter code of a text (text=, verse= or surah=), with table= a code table file."""
        return self.run("code", **options)

    def table(self, *steps, **options):
        """The verse table after its steps (query=, then=[…], show=, sort=, …), as `table`, then
        the row operations of its menu in the order given: "complement", "previous",
        ("remove", "5-7"), ("filter", "prime:verse"), ("memory", "save") …"""
        return self.run("table", _steps=steps, **options)

    def table_statistics(self, **options):
        """The totals of the table after its steps, as the table statistics window lists them
        (items: label, number, factors); sum="LABEL,LABEL" adds their summed row, chart="words"
        (or another column, or "letter-box") the chart's points, all_rows=True with
        chart="repetition" every verse of the text."""
        options.setdefault("statistics", True)
        return self.run("table", **options)

    def compare(self, group1, group2, **options):
        """Two groups compared ("query:Q", "verses:…", "surahs:…", "words-of:Q" …): the items
        only in group 1, only in group 2 and in both."""
        return self.run("compare", group1=group1, group2=group2, **options)

    def position(self, **options):
        """The N-th word (word=N) or letter (letter=N), or the letter that completes the
        alphabet (complete=True), in a verse, a surah, a text or the table."""
        return self.run("position", **options)

    def stretch(self, a, b, **options):
        """The statistics lines of the stretch from word a to word b (letters=True: letter a to
        letter b) of the whole text, or of the table (table=True with query=, verses= or
        surahs=); list=True gives its words (roots=True: roots, letters=True: letters) one by one
        as the sorting window lists them."""
        return self.run("stretch", a, b, **options)

    def lists(self, *rows, **options):
        """The verse lists (surahs=True: surah lists) saved in the data folder; open="NAME" gives
        a list's rows as search gives them, save="NAME" keeps the rows of query= (or of the
        verses "S:V" given), delete="NAME" removes one."""
        return self.run("lists", *rows, **options)

    def notebook(self, **options):
        """The notebook's pages; page="NAME" (or scratch=True) gives the text of one."""
        return self.run("notebook", **options)

    def factor(self, n):
        """The prime factors of n."""
        return self.run("factor", n)

    def divisors(self, n):
        """All divisors of n."""
        return self.run("divisors", n)

    def data_report(self):
        """The report of the carried data: every count beside the figure expected of it."""
        return self.run("data-report")
