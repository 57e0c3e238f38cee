#include "search/compiled_query.h"
#include "search/match_candidates.h"
#include "search/pattern_matcher.h"
#include "search_test_support.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::makeOptions;
using test::Opt;
using test::show;

// Four verses joined by spaces, as the whole text joins them: marks, shadda before the vowel,
// dagger alef, small yeh, alef wasla, hamza forms, taa marbuta, alef maqsura, "/", "-" and "؟".
const std::vector<std::u16string> kVerses = {
    u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ",
    u"قَالُوا۟ سُبْحَٰنَكَ لَا عِلْمَ لَنَآ إِلَّا مَا عَلَّمْتَنَآ إِنَّكَ أَنتَ ٱلْعَلِيمُ",
    u"كتب الكتب كتبه مكتبة - فِىۦهِ ئ ؤ ة كَتَبَ كَتَبْنَا كُتُبٌ ق/ل ؟ب",
    u"وَإِذْ قَالَ رَبُّكَ لِلْمَلَٰٓئِكَةِ إِنِّى جَاعِلٌ فِى ٱلْأَرْضِ خَلِيفَةً قَالُوٓا۟ أَتَجْعَلُ فِيهَا",
};

std::u16string joined() {
    std::u16string text;
    for (const auto& v : kVerses) {
        if (!text.empty())
            text += u' ';
        text += v;
    }
    return text;
}

// Queries of the shapes the fast path takes (a letter-like first character) and of those it
// leaves to the plain walk, compiled anew under each option set.
const std::u16string kQueries[] = {
    u"ك",   u"كتب", u"الله",    u"(:-ن)ب",  u"م1ت1ن",  u"؟؟؟؟", u"ق*ل", u"ا*ق*ز", u" * قال", u"كَتَبَ",
    u"ك^ت", u"ل{َُ}", u"رحمن",    u"ان الله", u"(بت )ل", u"لل",   u"اءى", u"ة",     u"ٱل*",    u"؟ ؟",
    u"ي=",  u"؟ب",  u" * الله", u" * ق",    u"(:-ن)",  u"؟",    u"ا",   u"ى",     u"(ب )",   u" ",
};

struct Run {
    int count = 0;
    MatchState state;
};

Run runOnce(PatternMatcher& m, std::u16string_view text, bool stopAtFirst, int start,
            int initialCount) {
    Run r;
    r.state.RecordHits = true;
    r.state.RecordPerHit = true;
    r.count = m.count(text, stopAtFirst, start, initialCount, r.state);
    return r;
}

void expectSame(const Run& fast, const Run& plain, std::u16string_view pattern, int combo) {
    const auto where = [&] { return show(pattern) + " options " + std::to_string(combo); };
    ASSERT_EQ(fast.count, plain.count) << where();
    ASSERT_EQ(show(fast.state.HitList), show(plain.state.HitList)) << where();
    ASSERT_EQ(fast.state.PerHitList.size(), plain.state.PerHitList.size()) << where();
    for (std::size_t i = 0; i < fast.state.PerHitList.size(); ++i)
        ASSERT_EQ(show(fast.state.PerHitList[i]), show(plain.state.PerHitList[i])) << where();
    ASSERT_EQ(fast.state.FirstHitStart, plain.state.FirstHitStart) << where();
    ASSERT_EQ(fast.state.FirstHitEnd, plain.state.FirstHitEnd) << where();
    ASSERT_EQ(fast.state.LastHitStart, plain.state.LastHitStart) << where();
    ASSERT_EQ(fast.state.LastHitEnd, plain.state.LastHitEnd) << where();
    ASSERT_EQ(fast.state.LastCount, plain.state.LastCount) << where();
}

SearchOptions optionsOf(int combo) {
    SearchOptions o;
    o.Exact.set(combo & 1);
    o.AllowShadda.set(!(combo & 2));
    o.AllowDaggerAlef.set(!(combo & 4));
    o.UnifyAlefs.set(combo & 8);
    o.UnifyHamzas.set(combo & 16);
    o.UnifyYaas.set(combo & 32);
    o.UnifyHaas.set(combo & 64);
    o.UnifyWaws.set(combo & 128);
    o.IgnoreSpaces.set(combo & 256);
    o.NumberSearch.set(combo & 512);
    o.StarIsWordGroup = combo & 1024;
    o.IndependenceMode.set(combo >> 11);
    return o;
}

// Every combination of the options the matcher reads (2^11 check boxes times the seven
// independence modes), each with two queries of the table in turn (so every query meets a few
// thousand combinations): the fast path must leave the counts, the hit lists, the first and last
// hits and the answer of stopAtFirst exactly as the plain walk has them, from the start of the
// text and from a later position, and in the between-verses pass.
TEST(MatchCandidates, AgreeWithThePlainWalkUnderEveryOptionSet) {
    const std::u16string text = joined();
    std::vector<int> ends = {0};
    for (const auto& v : kVerses)
        ends.push_back(ends.back() + static_cast<int>(v.size()) + 1);
    int fastPathTaken = 0;
    for (int combo = 0; combo < (1 << 11) * 7; ++combo) {
        const SearchOptions options = optionsOf(combo);
        constexpr int kQueryCount = static_cast<int>(std::size(kQueries));
        for (int k = 0; k < 2; ++k) {
            const std::u16string& query = kQueries[(combo * 2 + k) % kQueryCount];
            CompiledQuery q;
            const std::u16string pattern = CompileQuery(query, options, q);
            if (pattern.empty())
                continue;
            if (MatchCandidates::build(pattern, options, q))
                ++fastPathTaken;
            PatternMatcher fast(pattern, options, q);
            PatternMatcher plain(pattern, options, q);
            plain.setFastPath(false);
            expectSame(runOnce(fast, text, false, 1, 0), runOnce(plain, text, false, 1, 0), pattern,
                       combo);
            expectSame(runOnce(fast, text, true, 1, 0), runOnce(plain, text, true, 1, 0), pattern,
                       combo);
            expectSame(runOnce(fast, text, false, 40, 3), runOnce(plain, text, false, 40, 3),
                       pattern, combo);

            WholeTextPass fastPass, plainPass;
            fastPass.VerseEnds = plainPass.VerseEnds = ends;
            MatchState a, b;
            a.WholeTextMode = b.WholeTextMode = true;
            ASSERT_EQ(fast.count(text, false, 1, 0, a, &fastPass),
                      plain.count(text, false, 1, 0, b, &plainPass))
                << show(pattern) << " options " << combo;
            ASSERT_EQ(fastPass.Rows, plainPass.Rows) << show(pattern) << " options " << combo;
        }
    }
    // The table is of little use if the fast path never ran.
    EXPECT_GT(fastPathTaken, 10000);
}

// The same matcher counts texts one after the other while the options change between calls, as
// the search commands do: the candidates follow the options in force at each call.
TEST(MatchCandidates, FollowTheOptionsOfEachCall) {
    const std::u16string text = joined();
    CompiledQuery q;
    SearchOptions options;
    const std::u16string pattern = CompileQuery(u"الله", options, q);
    PatternMatcher fast(pattern, options, q);
    PatternMatcher plain(pattern, options, q);
    plain.setFastPath(false);
    for (int combo : {0, 8, 256, 264, 4, 0}) {
        const SearchOptions changed = optionsOf(combo);
        options.UnifyAlefs = changed.UnifyAlefs;
        options.IgnoreSpaces = changed.IgnoreSpaces;
        options.AllowDaggerAlef = changed.AllowDaggerAlef;
        expectSame(runOnce(fast, text, false, 1, 0), runOnce(plain, text, false, 1, 0), pattern,
                   combo);
    }
}

// Which first characters let attempts be left out: never one that accepts a character the
// matcher passes over, since its hit could then begin later than its attempt.
TEST(MatchCandidates, TakeOnlyPatternsWhoseAttemptsAreIndependent) {
    struct Case {
        const char* what;
        std::u16string query;
        SearchOptions options;
        bool taken;
    };
    const Case cases[] = {
        {"a letter", u"كتب", makeOptions(), true},
        {"any letter", u"؟ب", makeOptions(), true},
        {"a space", u" ب", makeOptions(), true},
        {"a space while spaces are ignored", u" ب", makeOptions({Opt::IgnoreSpaces}), false},
        {"a star", u"*ب", makeOptions(), false},
        {"a mark", u"َب", makeOptions(), false},
        {"a class holding a mark", u"(بَ)ت", makeOptions(), false},
        {"a class holding the dagger alef while it is allowed", u"(بٰ)ت", makeOptions(), false},
        {"a class holding the dagger alef while it is not", u"(بٰ)ت", makeOptions({Opt::NoDagger}),
         true},
        {"a class holding a space while spaces are ignored", u"(ب )ت",
         makeOptions({Opt::IgnoreSpaces}), false},
        {"the joining-letter symbol, which is also a character passed over", u"/ب", makeOptions(),
         false},
    };
    for (const Case& c : cases) {
        CompiledQuery q;
        const std::u16string pattern = CompileQuery(c.query, c.options, q);
        EXPECT_EQ(MatchCandidates::build(pattern, c.options, q) != nullptr, c.taken) << c.what;
    }
}

// The positions next() gives, against a plain scan: every place where the leading letters of
// the pattern follow one another with only marks between them, and no other.
TEST(MatchCandidates, NextFindsEveryRunOfTheLeadingLetters) {
    const std::u16string text = joined();
    const auto isMark = [](char16_t c) {
        return (c >= u'\u064B' && c <= u'\u0652') || c == u'\u0670' || c == u'\u06E6' || c == u'/';
    };
    for (const std::u16string word : {u"كتب", u"ال", u"قال", u"ك", u"لل"}) {
        std::vector<int> expected;
        for (std::size_t i = 0; i < text.size(); ++i) {
            std::size_t at = i, k = 0;
            while (k < word.size() && at < text.size() && text[at] == word[k]) {
                ++k;
                ++at;
                while (k < word.size() && at < text.size() && isMark(text[at]))
                    ++at;
            }
            if (k == word.size())
                expected.push_back(static_cast<int>(i) + 1);
        }
        const SearchOptions options;
        CompiledQuery q;
        const std::u16string pattern = CompileQuery(word, options, q);
        const auto c = MatchCandidates::build(pattern, options, q);
        ASSERT_TRUE(c) << show(word);
        std::vector<int> found;
        for (int b = c->next(text, 1); b <= static_cast<int>(text.size()); b = c->next(text, b + 1))
            found.push_back(b);
        EXPECT_EQ(found, expected) << show(word);
    }
}

// The places a one-character pattern may match, read sixteen characters at a time, against a
// plain scan with the matching rule, for every length of text up to 150 and every starting
// point: the text's last characters and short texts are read differently from the rest.
TEST(MatchCandidates, PlacesOfOneCharacterAgreeWithAPlainScan) {
    const std::u16string pool = u"كاأإآٱىيئبة َُّٰۦ/-؟";
    struct Shape {
        std::u16string query;
        SearchOptions options;
    };
    const Shape shapes[] = {
        {u"ك", makeOptions()},
        {u"ا", makeOptions()},
        {u"ا", makeOptions({Opt::Alefs})},
        {u"ى", makeOptions()},
        {u"ى", makeOptions({Opt::Yaas})},
        {u"(:-ن)", makeOptions()},
        {u"؟", makeOptions()},
        {u" ", makeOptions()},
        {u"(ب )", makeOptions()},
    };
    for (const Shape& shape : shapes) {
        CompiledQuery q;
        const std::u16string pattern = CompileQuery(shape.query, shape.options, q);
        ASSERT_EQ(pattern.size(), 1u) << show(shape.query);
        const auto c = MatchCandidates::build(pattern, shape.options, q);
        ASSERT_TRUE(c) << show(shape.query);
        std::u16string text;
        for (std::size_t length = 0; length <= 150; ++length) {
            for (std::size_t from = 0; from < length + 2; from += 1 + from / 16) {
                std::uint64_t expected = 0;
                for (std::size_t i = from; i < std::min(length, from + 64); ++i)
                    if (CharMatches(pattern[0], text[i], shape.options, &q.LetterClassSets))
                        expected |= std::uint64_t{1} << (i - from);
                ASSERT_EQ(c->placesIn(text, from), expected)
                    << show(shape.query) << " length " << length << " from " << from;
            }
            text.push_back(pool[(length * 7 + length / 5) % pool.size()]);
        }
    }
}

// A caller may count a new text in the same buffer as the last one, of the same length: what
// the candidates learnt of the old text must not decide the new one.
TEST(MatchCandidates, ANewTextInTheSameBufferIsReadAfresh) {
    SearchOptions options;
    options.StarIsWordGroup = true;
    CompiledQuery q;
    const std::u16string pattern = CompileQuery(u" * زكريا", options, q);
    PatternMatcher fast(pattern, options, q);
    PatternMatcher plain(pattern, options, q);
    plain.setFastPath(false);
    std::u16string buffer = u"قال ابن زكرتا ربي";
    for (const std::u16string_view next : {u"قال ابن زكريا ربي", u"قال ابن زكرتا ربي"}) {
        expectSame(runOnce(fast, buffer, false, 1, 0), runOnce(plain, buffer, false, 1, 0), pattern,
                   0);
        ASSERT_EQ(buffer.size(), next.size());
        std::copy(next.begin(), next.end(), buffer.begin());
    }
    expectSame(runOnce(fast, buffer, false, 1, 0), runOnce(plain, buffer, false, 1, 0), pattern, 0);
    // The fixture holds a hit in one of its texts, or the comparisons above prove little.
    MatchState st;
    EXPECT_GT(plain.count(u"قال ابن زكريا ربي", false, 1, 0, st), 0);
}

} // namespace
} // namespace mizwar
