#pragma once

// How verses and surahs are written on the command line: "S:V", "S:V-S:V", "S:V-V" (the end in
// the same surah) and a surah number 1..114.

#include "corpus/corpus_types.h"
#include "option_argument.h"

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
// What a counting command reads: a typed text, a verse or range, or a surah, given once by
// "--text", "--verse" or "--surah".
struct TextTarget {
    std::optional<std::string> text;
    std::optional<VerseRange> verses;
    std::optional<SurahNo> surah;
    bool given() const { return text || verses || surah; }
};
bool isTextTargetOption(const std::string& name);
// Reads one of those options into `target`; false with `error` set when a target was already
// given or the value is missing or not a verse, range or surah.
bool takeTextTarget(OptionArgument& option, TextTarget& target, std::string& error);

// "S:V" of a `VerseNo`.
std::string verseLabel(VerseNo v);

} // namespace mizwar::cli
