/*
 * Parses verse references, verse ranges, surah numbers and surah lists written on the command
 * line, and wraps the parsers as CLI11 validators that return an empty string to accept. Every
 * number goes through numberIn, which takes one to four ASCII digits within bounds, and S:V
 * becomes the corpus's running verse number through the corpus tables' surah sizes. The strict
 * checks accept exactly what their parsers accept and, when the text has the right shape but names
 * no verse, add the reason. The shape checks accept any one-to-four-digit numbers so that a
 * command can answer a missing verse itself.
 */
#include "verse_spec.h"

#include "corpus/corpus_tables.h"

#include <algorithm>
#include <bitset>
#include <string>

namespace mizwar::cli {

namespace {

// A whole number of one to four ASCII digits within [low, high].
std::optional<int> numberIn(std::string_view text, int low, int high) {
    // At most four digits keep n under 10000, so the sum never overflows an int; leading zeros are
    // read ("007" is 7), and a sign, a space or an empty text is refused.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high)
        return std::nullopt;
    return n;
}

} // namespace

// Splits at the first colon and checks the surah first, since the verse's upper bound is that
// surah's verse count. The result is the surah's first running verse number plus V - 1, so V = 1
// gives FirstVerseOf(S) itself. A second colon makes the verse side non-numeric, and it is
// refused.
std::optional<VerseNo> verseOf(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto surah = numberIn(text.substr(0, colon), 1, kSurahTotal);
    if (!surah)
        return std::nullopt;
    const auto verse = numberIn(text.substr(colon + 1), 1, CorpusTables::VerseCount(*surah));
    if (!verse)
        return std::nullopt;
    return CorpusTables::FirstVerseOf(*surah) + *verse - 1;
}

// Splits at the first dash. An end without a colon borrows the first end's surah, colon included:
// "2:5-9" becomes 2:5 to 2:9. If the first end has no colon either, find gives npos, npos + 1
// wraps to 0 and nothing is borrowed; verseOf then refuses the first end. Equal ends give a
// one-verse range; an end before the start is refused.
std::optional<VerseRange> verseRangeOf(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) {
        const auto v = verseOf(text);
        if (!v)
            return std::nullopt;
        return VerseRange{*v, *v};
    }
    const std::string_view first = text.substr(0, dash);
    std::string last(text.substr(dash + 1));
    if (last.find(':') == std::string::npos)
        last = std::string(first.substr(0, first.find(':') + 1)) + last;
    const auto from = verseOf(first);
    const auto to = verseOf(last);
    if (!from || !to || *to < *from)
        return std::nullopt;
    return VerseRange{*from, *to};
}

std::optional<SurahNo> surahOf(std::string_view text) {
    return numberIn(text, 1, kSurahTotal);
}

// The surah and the verse within it, as the corpus tables give them for `v`, joined by a colon
// without padding.
std::string verseLabel(VerseNo v) {
    return std::to_string(CorpusTables::SurahOf(v)) + ":" +
           std::to_string(CorpusTables::VerseInSurah(v));
}

namespace {

// Why a well-formed "S:V" that verseOf refuses names no verse.
std::string whyNoVerse(std::string_view text) {
    // Meant for text that verseShaped accepts: a surah side out of range gives the surah message;
    // otherwise the surah exists, and its verse side is 0 or above the verse count, which the
    // message states.
    const auto colon = text.find(':');
    const auto surah = numberIn(text.substr(0, colon), 1, kSurahTotal);
    if (!surah)
        return "the surahs are 1..114";
    return "surah " + std::to_string(*surah) + " has " +
           std::to_string(CorpusTables::VerseCount(*surah)) + " verses";
}

// "S:V" with one to four digits on each side.
bool verseShaped(std::string_view text) {
    // Bounds 0..9999 accept any one to four digits, so "0:0" or "999:1" is shaped though it names
    // no verse.
    const auto colon = text.find(':');
    return colon != std::string_view::npos && numberIn(text.substr(0, colon), 0, 9999) &&
           numberIn(text.substr(colon + 1), 0, 9999);
}

} // namespace

// Accepts what verseOf accepts; a refused value that is shaped gets the reason added, one that is
// not shaped gets only the general message.
CLI::Validator verseCheck() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (verseOf(value))
                return {};
            std::string problem = "is a verse S:V, not '" + value + "'";
            if (verseShaped(value))
                problem += ": " + whyNoVerse(value);
            return problem;
        },
        "");
}

// On refusal, redoes verseRangeOf's split and surah borrowing to find which end fails; a reference
// without a dash stands as both ends. An unshaped end gives the general message, a missing first
// end is named before the last, and when both ends exist the only failure left is an end before
// the start.
CLI::Validator verseRangeCheck() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (verseRangeOf(value))
                return {};
            std::string problem = "'" + value + "' is not a verse (S:V) or a range (S:V-S:V)";
            // The end that names no verse, when both are well formed.
            const std::string_view text = value;
            const auto dash = text.find('-');
            const std::string_view first = text.substr(0, dash);
            std::string last = dash == std::string_view::npos ? std::string(first)
                                                              : std::string(text.substr(dash + 1));
            if (last.find(':') == std::string::npos)
                last = std::string(first.substr(0, first.find(':') + 1)) + last;
            if (!verseShaped(first) || !verseShaped(last))
                return problem;
            if (!verseOf(first))
                return problem + ": " + whyNoVerse(first);
            if (!verseOf(last))
                return problem + ": " + whyNoVerse(last);
            return problem + ": it runs backwards";
        },
        "");
}

CLI::Validator surahCheck() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            return surahOf(value) ? std::string()
                                  : "is a surah number, 1..114, not '" + value + "'";
        },
        "");
}

// Lets through a well-formed reference whatever its numbers, leaving the command to answer one
// that names no verse with kNoSuchVerse.
CLI::Validator verseShapeCheck() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            return verseShaped(value) ? std::string() : "is a verse S:V, not '" + value + "'";
        },
        "");
}

// Any one to four digits pass, 0 included, leaving a surah that does not exist to the command's
// kNoSuchSurah answer.
CLI::Validator surahShapeCheck() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            return numberIn(value, 0, 9999) ? std::string()
                                            : "is a surah number, 1..114, not '" + value + "'";
        },
        "");
}

// Refuses only the empty value; a value of spaces alone passes.
CLI::Validator notEmptyCheck() {
    return CLI::Validator(
        [](std::string& value) -> std::string { return value.empty() ? "is empty" : ""; }, "");
}

// Reads comma-separated parts, each a surah or an ascending range; a bitset indexed by surah
// number, sized kSurahTotal + 1 so the last surah has a slot, skips a surah already listed.
// "5,1-6" gives 5, 1, 2, 3, 4, 6. An empty list, an empty part ("1,,2", "1,") or a part such as
// "3-1" gives nothing.
std::optional<std::vector<SurahNo>> surahListOf(const std::string& list) {
    std::vector<SurahNo> surahs;
    std::bitset<kSurahTotal + 1> named;
    std::size_t begin = 0;
    // Runs while begin <= size so the part after the last comma, empty or not, is read; after the
    // final part begin becomes size + 1 and the loop ends.
    while (begin <= list.size()) {
        // find gives npos on the last part; the min makes the list's end that part's end.
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        const std::string_view part = std::string_view(list).substr(begin, comma - begin);
        const std::size_t dash = part.find('-');
        const auto from = surahOf(part.substr(0, dash));
        // Without a dash the part is one surah and both ends are the same; with one, the text
        // after the first dash is parsed whole, so "1-2-3" fails on "2-3".
        const auto to = dash == std::string::npos ? from : surahOf(part.substr(dash + 1));
        if (!from || !to || *to < *from)
            return std::nullopt;
        for (SurahNo s = *from; s <= *to; ++s) {
            if (named[static_cast<std::size_t>(s)])
                continue;
            named.set(static_cast<std::size_t>(s));
            surahs.push_back(s);
        }
        begin = comma + 1;
    }
    return surahs;
}

// Accepts exactly what surahListOf parses; the message quotes the refused list.
CLI::Validator surahListCheck() {
    return CLI::Validator(
        [](std::string& list) -> std::string {
            return surahListOf(list) ? ""
                                     : "is a list of surah numbers 1..114 and ranges, e.g. "
                                       "1,2,110-114, not '" +
                                           list + "'";
        },
        "");
}

} // namespace mizwar::cli
