"""A refusal of the program is a mizwar.Refused with its sentence; a wrong option a ValueError.
Nothing is printed."""

import pytest

import mizwar

REFUSED = [
    ("factor", (1,), {}, "لا يمكن ذلك"),
    ("divisors", (0,), {}, "كل الأعداد الطبيعية عدا الصفر"),
    ("search", ("=ص=1..7",), {}, "ما كتبته غير صحيح"),
    ("roots", ("؛",), {}, "هذا ليس أصلا موجودا في البرنامج"),
]
UTHMANI = 3


@pytest.mark.parametrize("method,args,options,sentence", REFUSED)
def test_refusal_carries_the_sentence(texts, capfd, method, args, options, sentence):
    quran = texts(UTHMANI if method == "roots" else 6)
    with pytest.raises(mizwar.Refused) as refused:
        getattr(quran, method)(*args, **options)
    assert sentence in str(refused.value)
    # The program's own sentence, without the command line's "mizwar-cli COMMAND: ".
    assert not str(refused.value).startswith("mizwar-cli")
    assert capfd.readouterr() == ("", "")


def test_missing_code_table_is_refused(quran, tmp_path):
    with pytest.raises(mizwar.Refused):
        quran.code(text="بسم", table=tmp_path / "none.zelvo")


BAD_OPTIONS = [
    ("roots", ("رحم",), {"mode": 11}),
    ("letters", (), {"verse": "1:8"}),
    ("search", ("الله",), {"no_such_option": True}),
    ("search", ("الله",), {"rendering": 3}),
    ("count", (), {}),
]


@pytest.mark.parametrize("method,args,options", BAD_OPTIONS)
def test_bad_option_is_a_value_error(quran, capfd, method, args, options):
    with pytest.raises(ValueError):
        getattr(quran, method)(*args, **options)
    assert capfd.readouterr() == ("", "")


@pytest.mark.parametrize("options", [{"rendering": 7}, {"waw": "joined"},
                                     {"rendering": 6, "ma": 1}])
def test_bad_text_options_are_a_value_error(options):
    with pytest.raises(ValueError):
        mizwar.Quran(**options)


def test_a_query_that_looks_like_an_option_is_a_query(quran, cli):
    # After the options every argument is the command's own: "--json" is searched, not read.
    assert quran.search("--json") == cli("search", "--rendering", "6", "--", "--json")
