#pragma once

// How verses and surahs are written on the command line: "S:V", "S:V-S:V", "S:V-V" (the end in
// the same surah) and a surah number 1..114; and the checks that refuse anything else.

#include "corpus/corpus_types.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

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

// The checks of an option's value: a verse, a verse or range, a surah.
CLI::Validator verseCheck();
CLI::Validator verseRangeCheck();
CLI::Validator surahCheck();
// Any text but the empty one.
CLI::Validator notEmptyCheck();

// "S:V" of a `VerseNo`.
std::string verseLabel(VerseNo v);

} // namespace mizwar::cli
