"""Counts checked against a plain scan of the text the module gives (every verse, split at
spaces)."""

import pytest


@pytest.fixture(scope="module")
def verses(quran):
    return [v["text"] for v in quran.verse("1:1-114:6")["verses"]]


def test_the_text_has_every_verse(verses):
    assert len(verses) == 6236


def test_search_counts_the_verses_and_hits_a_scan_finds(quran, verses):
    found = quran.search("الله")
    assert found["total_rows"] == sum(1 for v in verses if "الله" in v)
    assert found["total_hits"] == sum(v.count("الله") for v in verses)


@pytest.mark.parametrize("verses_asked,first,last", [("1:1-1:7", 0, 7), ("2:1-2:286", 7, 293),
                                                     ("112:1-114:6", 6221, 6236)])
def test_word_count_is_the_words_between_spaces(quran, verses, verses_asked, first, last):
    counts = {c["name"]: c["value"] for c in quran.count(verse=verses_asked)["counts"]}
    assert counts["CountWordsBySpaces"] == sum(len(v.split(" ")) for v in verses[first:last])


def test_rows_become_a_data_frame_when_pandas_is_there(quran):
    pandas = pytest.importorskip("pandas")
    found = quran.search("الرحمن")
    frame = found.to_pandas()
    assert isinstance(frame, pandas.DataFrame)
    assert len(frame) == found["total_rows"]
