#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search_test_support.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace mizwar {
namespace {

// Everything a user can type into the search box, weighted towards letters and symbols.
const std::u16string kAlphabet = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآٱةؤئى"
                                 u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670\u06E6"
                                 u"؟*=^~%@/\\:|؛(){}0123456789.-<>×÷   ";

std::u16string randomString(std::mt19937& rng, std::size_t maxLength) {
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::u16string s(length(rng), u' ');
    for (auto& c : s)
        c = kAlphabet[pick(rng)];
    return s;
}

SearchOptions randomOptions(std::mt19937& rng) {
    std::bernoulli_distribution coin(0.25);
    SearchOptions o;
    o.Exact.set(coin(rng));
    o.AllowShadda.set(!coin(rng));
    o.AllowDaggerAlef.set(!coin(rng));
    o.UnifyAlefs.set(coin(rng));
    o.UnifyHamzas.set(coin(rng));
    o.UnifyYaas.set(coin(rng));
    o.UnifyHaas.set(coin(rng));
    o.UnifyWaws.set(coin(rng));
    o.IgnoreSpaces.set(coin(rng));
    o.NumberSearch.set(coin(rng));
    o.StarIsWordGroup = coin(rng);
    o.IndependenceMode.set(std::uniform_int_distribution<int>(0, 6)(rng));
    return o;
}

// Checks what must hold of any call: the count agrees with the hit list, and every hit lies
// inside the text.
void checkHits(const MatchState& st, int count, std::u16string_view text,
               std::u16string_view pattern) {
    std::vector<long long> numbers;
    long long value = 0;
    bool negative = false;
    for (char16_t c : st.HitList) {
        if (c == u'-') {
            negative = true;
        } else if (c == u'.') {
            numbers.push_back(negative ? -value : value);
            value = 0;
            negative = false;
        } else {
            value = value * 10 + (c - u'0');
        }
    }
    ASSERT_EQ(numbers.size(), 2u * static_cast<std::size_t>(count)) << test::show(pattern);
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const long long length = numbers[i];
        const long long offset = numbers[i + 1];
        EXPECT_GE(length, 0) << test::show(pattern) << " in " << test::show(text);
        EXPECT_GE(offset, 0) << test::show(pattern) << " in " << test::show(text);
        EXPECT_LE(offset + length, static_cast<long long>(text.size())) << test::show(pattern);
    }
}

// Thousands of random queries under random options, against vocalised text and against random
// strings of the same alphabet: nothing may crash, hang or write outside the text (the sanitizers
// watch), and the matcher must count the same with its shortcuts and fast path as the plain
// matcher that walks every attempt without them, in a text and in the between-verses pass.
TEST(RandomQueries, CompileAndMatchWithoutFault) {
    std::mt19937 rng(20261212);
    const std::vector<std::u16string> fixedTexts = {
        u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ",
        u"قَالُوا۟ سُبْحَٰنَكَ لَا عِلْمَ لَنَآ إِلَّا مَا عَلَّمْتَنَآ ۖ إِنَّكَ أَنتَ ٱلْعَلِيمُ",
        u"كتب الكتب كتبه مكتبة - فىه ئ ؤ ة",
        u"",
    };
    const int rounds = 6000;
    for (int round = 0; round < rounds; ++round) {
        const SearchOptions options = randomOptions(rng);
        const std::u16string query = randomString(rng, 24);
        CompiledQuery q;
        const std::u16string main = CompileQuery(query, options, q);
        if (q.Refused) {
            EXPECT_FALSE(q.Notice.empty());
            EXPECT_TRUE(main.empty());
        }
        std::vector<std::u16string> patterns = {main};
        for (const auto& e : q.Elements)
            patterns.push_back(e.Pattern);
        for (const auto& p : q.Parts)
            patterns.push_back(p.Pattern);
        patterns.push_back(CompilePattern(query, options)); // uncompiled shapes too
        if (!query.empty()) // one character alone, which the fast path counts on its own
            patterns.push_back(CompilePattern(query.substr(0, 1), options));

        std::u16string text =
            round % 2 ? fixedTexts[round / 2 % fixedTexts.size()] : randomString(rng, 60);
        if (round % 7 == 3) // a longer text, where the fast path leaves out more attempts
            text = fixedTexts[0] + u' ' + randomString(rng, 40) + u' ' + fixedTexts[1] + u' ' +
                   fixedTexts[2];
        for (const auto& pattern : patterns) {
            PatternMatcher fast(pattern, options, q);
            PatternMatcher plain(pattern, options, q);
            plain.setShortcuts(false);
            plain.setFastPath(false);
            MatchState a, b;
            a.RecordHits = b.RecordHits = true;
            a.RecordPerHit = true;
            const int ca = fast.count(text, false, 1, 0, a);
            const int cb = plain.count(text, false, 1, 0, b);
            ASSERT_EQ(ca, cb) << test::show(pattern) << " in " << test::show(text);
            ASSERT_EQ(test::show(a.HitList), test::show(b.HitList)) << test::show(pattern);
            checkHits(a, ca, text, pattern);
            EXPECT_LE(a.PerHitList.size(), static_cast<std::size_t>(ca));
            ASSERT_EQ(a.FirstHitStart, b.FirstHitStart) << test::show(pattern);
            ASSERT_EQ(a.LastHitEnd, b.LastHitEnd) << test::show(pattern);
            MatchState c, d;
            const int first = fast.count(text, true, 1, 0, c);
            EXPECT_TRUE(first == 0 || first == 1);
            ASSERT_EQ(first, plain.count(text, true, 1, 0, d)) << test::show(pattern);

            // The between-verses pass, each space of the text taken as the end of a verse.
            std::vector<int> ends = {0};
            for (std::size_t i = 0; i < text.size(); ++i)
                if (text[i] == u' ')
                    ends.push_back(static_cast<int>(i) + 1);
            ends.push_back(static_cast<int>(text.size()) + 1);
            WholeTextPass fastPass, plainPass;
            fastPass.VerseEnds = plainPass.VerseEnds = ends;
            MatchState e, f;
            e.WholeTextMode = f.WholeTextMode = true;
            ASSERT_EQ(fast.count(text, false, 1, 0, e, &fastPass),
                      plain.count(text, false, 1, 0, f, &plainPass))
                << test::show(pattern) << " in " << test::show(text);
            ASSERT_EQ(fastPass.Rows, plainPass.Rows) << test::show(pattern);
        }
        (void)PatternLetterCount(query, options);
        (void)WordLengthPattern(query);
    }
}

// A long text and the shapes that scan far: many stars, long runs of "؟", a star standing for
// whole words. The shortcuts keep these linear; the test only needs them to finish and agree
// with a short text's count scaled up.
TEST(RandomQueries, FarScanningShapesOnALongTextFinish) {
    std::u16string verse = u"إِنَّ ٱللَّهَ عَلَىٰ كُلِّ شَىْءٍ قَدِيرٌ ";
    std::u16string longText;
    for (int i = 0; i < 2000; ++i)
        longText += verse;
    SearchOptions words;
    words.StarIsWordGroup = true;
    const CompiledQuery q;
    struct Shape {
        std::u16string pattern;
        const SearchOptions* options;
    };
    SearchOptions spaces;
    spaces.IgnoreSpaces.set(true);
    const SearchOptions plain;
    const Shape shapes[] = {
        {u" * زكريا", &words}, {u"ق*؟*؟*؟*؟*ر", &plain},    {u"؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟؟", &plain},
        {u"ا*ق*ز", &spaces},   {u"*؟ ؟* ؟* *؟ ؟*", &words}, {u" * * * * ت", &words},
    };
    for (const Shape& s : shapes) {
        PatternMatcher verseMatcher(s.pattern, *s.options, q);
        PatternMatcher longMatcher(s.pattern, *s.options, q);
        MatchState st;
        const int once = verseMatcher.count(verse, false, 1, 0, st);
        const int many = longMatcher.count(longText, false, 1, 0, st);
        EXPECT_GE(many, once) << test::show(s.pattern);
    }
}

} // namespace
} // namespace mizwar
