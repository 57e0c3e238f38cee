"""Each method of mizwar.Quran gives the same document as the mizwar-cli command it mirrors."""

import pytest

from conftest import RENDERING

# The commands that read the text take its options; the others do not.
CORPUS = ["--rendering", str(RENDERING)]
# The root state reads the word division of the Uthmani text.
UTHMANI = 3

# method, positional arguments, keyword options, the same request on the command line.
CASES = [
    ("verse", ("2:255", "112:1-112:4"), {}, ["verse", "2:255", "112:1-112:4", *CORPUS]),
    ("count", (), {"surah": 112}, ["count", "--surah", "112", *CORPUS]),
    ("count", (), {"text": "قل هو الله أحد", "alphabet": "abjad"},
     ["count", "--text", "قل هو الله أحد", "--alphabet", "abjad", *CORPUS]),
    ("letters", (), {"surah": 108, "order": "text"},
     ["letters", "--surah", "108", "--order", "text", *CORPUS]),
    ("search", ("قال",), {"mode": 3, "then": ["موسى"]},
     ["search", "قال", "--mode", "3", "--then", "موسى", *CORPUS]),
    ("search", ("الرحمن",), {"surahs": True}, ["search", "الرحمن", "--surahs", *CORPUS]),
    ("roots", ("رحم",), {"mode": 2, "then": ["قول"]},
     ["roots", "رحم", "--mode", "2", "--then", "قول", "--rendering", str(UTHMANI)]),
    ("codes", (), {"filter": "ب1", "in_": "code"}, ["codes", "--filter", "ب1", "--in", "code"]),
    ("tags", ("1:1-1:7",), {}, ["tags", "1:1-1:7"]),
    ("statement", (), {"rows": "1-7", "query": "الرحمن"},
     ["statement", "--rows", "1-7", "--query", "الرحمن", *CORPUS]),
    ("sort", (), {"surahs": "112"}, ["sort", "--surahs", "112", "--kind", "words", *CORPUS]),
    ("sort", (), {"surahs": "2", "steps": [("filter", "range:repetition:1:1"), ("find", "ق"),
                                           "adopt", ("filter", "prime:measure"), "merge"]},
     ["sort", "--surahs", "2", "--kind", "words", "--filter", "range:repetition:1:1", "--find",
      "ق", "--adopt", "--filter", "prime:measure", "--merge", *CORPUS]),
    ("sort", (), {"kind": "letters", "verses": "1:1-1:7", "order": "repetition"},
     ["sort", "--kind", "letters", "--verses", "1:1-1:7", "--order", "repetition", *CORPUS]),
    ("typed", (), {"text": "قال قال ربي\nرب-العالمين"},
     ["typed", "--text", "قال قال ربي\nرب-العالمين", *CORPUS]),
    ("typed", (), {"text": "بسم الله الرحمن الرحيم", "begins": "ال", "ends": "يم"},
     ["typed", "--text", "بسم الله الرحمن الرحيم", "--begins", "ال", "--ends", "يم", *CORPUS]),
    ("typed", (), {"text": "بسم الله الرحمن الرحيم", "line": True, "select": "1:8"},
     ["typed", "--text", "بسم الله الرحمن الرحيم", "--line", "--select", "1:8", *CORPUS]),
    ("order", (), {"surah": 112, "no_dots": True}, ["order", "--surah", "112", "--no-dots", *CORPUS]),
    ("code", (), {"text": "قال ربي", "words": True, "scheme": "حساب التجزئة"},
     ["code", "--text", "قال ربي", "--words", "--scheme", "حساب التجزئة", *CORPUS]),
    ("table", (), {"query": "الله", "then": ["الرحمن"], "sort": 11},
     ["table", "--query", "الله", "--then", "الرحمن", "--sort", "11", *CORPUS]),
    ("table", (("memory", "save"), "complement", ("filter", "prime:verse"), ("memory", "add")),
     {"query": "الله"},
     ["table", "--query", "الله", "--memory", "save", "--complement", "--filter", "prime:verse",
      "--memory", "add", *CORPUS]),
    ("table_statistics", (), {"query": "الله", "sum": "الكلمات,الحروف"},
     ["table", "--query", "الله", "--statistics", "--sum", "الكلمات,الحروف", *CORPUS]),
    ("table_statistics", (), {"query": "الله", "chart": "repetition", "all_rows": True},
     ["table", "--query", "الله", "--statistics", "--chart", "repetition", "--all-rows", *CORPUS]),
    ("compare", ("query:الله", "query:الرحمن"), {},
     ["compare", "--group1", "query:الله", "--group2", "query:الرحمن", *CORPUS]),
    ("position", (), {"word": 5, "verse": "2:255"},
     ["position", "--word", "5", "--verse", "2:255", *CORPUS]),
    ("position", (), {"letter": 1, "reverse": True, "surah": 114},
     ["position", "--letter", "1", "--reverse", "--surah", "114", *CORPUS]),
    ("position", (), {"complete": True, "surah": 1},
     ["position", "--complete", "--surah", "1", *CORPUS]),
    ("stretch", (10, 1), {}, ["stretch", *CORPUS, "--", "10", "1"]),
    ("stretch", (5, 8), {"table": True, "query": "الله", "list": True},
     ["stretch", "--table", "--query", "الله", "--list", *CORPUS, "--", "5", "8"]),
    ("stretch", (1, 3), {"letters": True, "list": True},
     ["stretch", "--letters", "--list", *CORPUS, "--", "1", "3"]),
    ("lists", (), {"surahs": True}, ["lists", "--surahs", *CORPUS]),
    ("notebook", (), {}, ["notebook"]),
    ("factor", (360,), {}, ["factor", "360"]),
    ("divisors", (12,), {}, ["divisors", "12"]),
    ("data_report", (), {}, ["data-report"]),
]


@pytest.mark.parametrize("method,args,options,line", CASES,
                         ids=[f"{c[0]}-{k}" for k, c in enumerate(CASES)])
def test_method_gives_the_command_document(texts, cli, method, args, options, line):
    quran = texts(UTHMANI if method == "roots" else RENDERING)
    assert getattr(quran, method)(*args, **options) == cli(*line)


def test_code_reads_the_table_file_given(quran, cli, tmp_path):
    # A code table: its caption line, then the values of its 46 rows (here row n is n).
    table = tmp_path / "numbered.zelvo"
    table.write_text("\ufeffالشيفرة\r\n" + "".join(f"{n}\r\n" for n in range(1, 47)),
                     encoding="utf-8")
    got = quran.code(text="بسم الله", table=table, words=True)
    assert got == cli("code", "--text", "بسم الله", "--table", str(table), "--words", *CORPUS)


def test_another_text_gives_its_own_rows(cli):
    import mizwar

    q = mizwar.Quran(rendering=3, waw="separated", basmala=True)
    assert q.verse("2:1") == cli("verse", "2:1", "--rendering", "3", "--waw", "separated",
                                 "--basmala")
    assert q.tags("2:40") == cli("tags", "2:40", "--separated")
