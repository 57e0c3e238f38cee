#include "search/compiled_query.h"
#include "search/pattern_batch.h"
#include "search/pattern_matcher.h"
#include "search_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::makeOptions;
using test::Opt;
using test::show;

const std::vector<std::u16string> kTexts = {
    u"بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ",
    u"قَالُوا۟ سُبْحَٰنَكَ لَا عِلْمَ لَنَآ إِلَّا مَا عَلَّمْتَنَآ",
    u"",
    u"كتب الكتب كتبه مكتبة - فِىۦهِ ئ ؤ ة",
    u"وَإِذْ قَالَ رَبُّكَ لِلْمَلَٰٓئِكَةِ إِنِّى جَاعِلٌ فِى ٱلْأَرْضِ خَلِيفَةً",
    u"أَتَجْعَلُ فِيهَا مَن يُفْسِدُ فِيهَا وَيَسْفِكُ ٱلدِّمَآءَ",
};

// Every text that the batch leaves out would have given 0, and every count it gives is the one
// of a plain matcher call on that text, for patterns of every shape and several option sets.
TEST(PatternBatch, CountsAsOneMatcherCallPerPatternAndText) {
    const std::u16string queries[] = {u"الله", u"قال", u"(بت)ل",  u"ك؟ب", u"ق*ل", u"كتب",
                                      u"فيها", u"ا*ق", u" * قال", u"كَتَب", u"ء",   u"ةي",
                                      u"(ز)",  u"ى",   u"هِ",      u"ان",  u"ؤ ة"};
    const SearchOptions optionSets[] = {
        makeOptions(),
        makeOptions({Opt::Alefs, Opt::Hamzas, Opt::Yaas, Opt::Haas, Opt::Waws}),
        makeOptions({Opt::Exact}),
        makeOptions({Opt::IgnoreSpaces, Opt::NoDagger}, 3),
        makeOptions({Opt::StarIsWordGroup}, 1),
    };
    const PatternBatch batch(kTexts);
    for (const SearchOptions& options : optionSets) {
        for (const std::u16string& query : queries) {
            CompiledQuery q;
            const std::vector<std::u16string> patterns = {CompileQuery(query, options, q)};
            const auto counts = batch.count(patterns, options, q);
            ASSERT_EQ(counts.size(), 1u);
            std::vector<TextCount> expected;
            PatternMatcher plain(patterns[0], options, q);
            plain.setFastPath(false);
            MatchState state;
            for (std::size_t i = 0; i < kTexts.size() && !patterns[0].empty(); ++i)
                if (const int c = plain.count(kTexts[i], false, 1, 0, state); c > 0)
                    expected.push_back({static_cast<int>(i), c});
            EXPECT_EQ(counts[0], expected) << show(query);
        }
    }
}

// Many patterns in one call, each with its own answer in the order given.
TEST(PatternBatch, AnswersEachPatternOfABatch) {
    const SearchOptions options;
    const CompiledQuery q;
    const std::vector<std::u16string> patterns = {u"كتب", u"", u"زز", u"ٱلل"};
    const PatternBatch batch(kTexts);
    const auto counts = batch.count(patterns, options, q);
    ASSERT_EQ(counts.size(), 4u);
    // كتب: in text 3 alone and inside الكتب, كتبه and مكتبة: four times.
    EXPECT_EQ(counts[0], (std::vector<TextCount>{{3, 4}}));
    EXPECT_TRUE(counts[1].empty());
    EXPECT_TRUE(counts[2].empty());
    EXPECT_EQ(counts[3], (std::vector<TextCount>{{0, 1}}));
}

} // namespace
} // namespace mizwar
