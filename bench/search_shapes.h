#pragma once

// The query shapes the matcher benchmarks time: the shapes users type most and the shapes that
// scan far, each with the nearest PCRE2 expression over the same text where one exists.

#include "search/search_options.h"

#include <cstddef>

namespace mizwar::bench {

struct Query {
    const char16_t* text;
    SearchOptions options;
    const char* shape; // the label of the benchmark's line
    // The PCRE2 expression that finds the same places in the vocalised text (marks between the
    // letters skipped as the matcher skips them). Where the matcher's hits overlap by design (a
    // star across ignored spaces: a hit from every alef), the rest of the hit is a lookahead, so
    // PCRE2 counts a match at every place too. The word-group shapes have no such expression:
    // the matcher begins a hit at every space of a long stretch before the word, and a lookahead
    // from every space makes PCRE2 quadratic in the text (tens of seconds); PCRE2 is timed there
    // on its own leftmost matches (one per group), which says how fast the scan is, not the same
    // count.
    const char16_t* pcre2;
};

inline SearchOptions with(bool numbers, bool starIsWordGroup = false, bool ignoreSpaces = false) {
    SearchOptions o;
    o.NumberSearch.set(numbers);
    o.StarIsWordGroup = starIsWordGroup;
    o.IgnoreSpaces.set(ignoreSpaces);
    return o;
}

// "M" below: what the matcher passes over where a letter is expected (the eight marks, the
// dagger alef, the small yeh and "/"); "L": a letter of the Arabic block.
#define MIZWAR_M u"[\\x{064B}-\\x{0652}\\x{0670}\\x{06E6}/]*"
#define MIZWAR_L u"[\\x{0620}-\\x{064A}\\x{0671}-\\x{06D3}]"

inline const Query kQueries[] = {
    {u"ك", with(false), "letter", u"ك"},
    {u"كتب", with(false), "word", u"ك" MIZWAR_M u"ت" MIZWAR_M u"ب"},
    {u"ق*ل", with(false), "star", u"ق[^ ل]*ل"},
    {u"(:-ن)ب", with(false), "class", u"[بجخذزضظغفتةقيثش]" MIZWAR_M u"ب"},
    {u"م1ت1ن", with(true), "number pattern",
     u"م" MIZWAR_M u"(" MIZWAR_L u")" MIZWAR_M u"ت" MIZWAR_M u"\\1" MIZWAR_M u"ن"},
    {u"ق*؟*؟*؟*؟*ر", with(false), "many stars", u"ق(?:[^ ]*?" MIZWAR_L u"){4}[^ ]*?ر"},
    {u"؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟", with(false), "long run of any letter",
     MIZWAR_L u"(?:" MIZWAR_M MIZWAR_L u"){15}"},
    {u" * زكريا", with(false, true), "star for a group of words",
     u" .*? ز" MIZWAR_M u"ك" MIZWAR_M u"ر" MIZWAR_M u"ي" MIZWAR_M u"ا"},
    {u"ا*ق*ز", with(false, false, true), "stars, spaces ignored", u"ا(?=[^ق]*ق[^ز]*ز)"},
    {u" * يحيى", with(false, true), "word group before a rare word",
     u" .*? ي" MIZWAR_M u"ح" MIZWAR_M u"ي" MIZWAR_M u"ى"},
};

#undef MIZWAR_M
#undef MIZWAR_L

inline constexpr std::size_t kQueryCount = sizeof(kQueries) / sizeof(kQueries[0]);

} // namespace mizwar::bench
