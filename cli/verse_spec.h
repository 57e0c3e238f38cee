#pragma once

// How verses and surahs are written on the command line: "S:V", "S:V-S:V", "S:V-V" (the end in
// the same surah) and a surah number 1..114; and the checks that refuse anything else.

#include "corpus/corpus_types.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar::cli {

struct VerseRange {
    VerseNo from = 0, to = 0;
};

// "S:V" as a `VerseNo`; nothing when the surah or the verse does not exist.
std::optional<VerseNo> verseOf(std::string_view text);
// "S:V", "S:V-S:V" or "S:V-V"; nothing when an end does not exist or the range runs backwards.
std::optional<VerseRange> verseRangeOf(std::string_view text);
// A surah number 1..114.
std::optional<SurahNo> surahOf(std::string_view text);

// The checks of an option's value: a verse, a verse or range, a surah. A reference that is well
// formed but names no verse is refused with the reason ("surah 1 has 7 verses").
CLI::Validator verseCheck();
CLI::Validator verseRangeCheck();
CLI::Validator surahCheck();
// The shape alone ("S:V", a surah number of one to four digits), for the commands that answer a
// verse or surah that does not exist with the program's sentence (kNoSuchVerse, kNoSuchSurah).
CLI::Validator verseShapeCheck();
CLI::Validator surahShapeCheck();

// The program's sentences for a verse, or a surah, that the table does not hold.
inline constexpr std::u16string_view kNoSuchVerse = u"لا وجود لهذه الآية في الجدول";
inline constexpr std::u16string_view kNoSuchSurah = u"لا وجود لهذه السورة في الجدول";
// Any text but the empty one.
CLI::Validator notEmptyCheck();

// "1,2,110-114": a set of surahs, each once however often the list names it (repeats and
// overlapping ranges are merged), in the order of its first mention; nothing when a part is not a
// surah or a range runs backwards. At most 114 entries, whatever the length of the list.
std::optional<std::vector<SurahNo>> surahListOf(const std::string& list);
CLI::Validator surahListCheck();

// "S:V" of a `VerseNo`.
std::string verseLabel(VerseNo v);

} // namespace mizwar::cli
