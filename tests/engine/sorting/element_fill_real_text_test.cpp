// The distinct words of the text the program carries, checked against a plain split of the text
// at its spaces: every word once in order of first appearance, its count, and the letters.

#include "corpus/corpus_store.h"
#include "sorting/element_fill.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <memory>
#include <unordered_map>

namespace mizwar {
namespace {

struct PlainTally {
    std::vector<std::u16string> order;
    std::unordered_map<std::u16string, std::int64_t> counts;
    std::int64_t words = 0;
};

// The verses hold words separated by single spaces (and line breaks between surahs).
PlainTally splitAtSpaces(std::u16string_view text) {
    PlainTally t;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u'\n')
            continue;
        if (i > begin) {
            std::u16string w(text.substr(begin, i - begin));
            ++t.words;
            if (t.counts[w]++ == 0)
                t.order.push_back(w);
        }
        begin = i + 1;
    }
    return t;
}

// The letters of a text counted one character at a time by the letter keys of the rendering.
std::int64_t lettersOf(std::u16string_view text, const CountingOptions& counting) {
    std::int64_t n = 0;
    for (std::size_t p = 1; p <= text.size(); ++p)
        if (LetterChar(LetterKey(text, p, counting)) && text[p - 1] != kSmallYeh)
            ++n;
    return n;
}

void expectTallyMatches(const ElementTable& table, const PlainTally& plain) {
    ASSERT_EQ(table.rows.size(), plain.order.size());
    for (std::size_t i = 0; i < plain.order.size(); ++i) {
        ASSERT_EQ(table.rows[i].element, plain.order[i]) << i;
        ASSERT_EQ(table.rows[i].repetition, plain.counts.at(plain.order[i])) << i;
    }
}

class SortingWholeText : public ::testing::TestWithParam<WawMode> {};

TEST_P(SortingWholeText, WholeTextSummaryAgreesWithAPlainSplit) {
    CorpusOptions options;
    options.waw = GetParam();
    const CorpusStore store = CorpusStore::fromEmbeddedData(options);
    const std::u16string& text = store.WholeText();
    const PlainTally plain = splitAtSpaces(text);
    ScriptedPrompts prompts;
    ElementTable table;
    const ElementMeasure measure{store.countingOptions(), {}};
    ASSERT_TRUE(FillSummary(table, text, 0, measure, prompts));
    expectTallyMatches(table, plain);
    EXPECT_EQ(table.totalRepetition(), plain.words);
    EXPECT_EQ(plain.words, GetParam() == WawMode::Merged ? 77430 : 86965);
    // The distinct words hold every letter of the text once per occurrence.
    EXPECT_EQ(table.weightedMeasureSum(), lettersOf(text, store.countingOptions()));
    EXPECT_EQ(table.infoBar, u"الكلمات " + ElementNumberText(plain.words) + u"    النوع " +
                                 ElementNumberText(static_cast<std::int64_t>(plain.order.size())) +
                                 u"    الحروف " + ElementNumberText(table.weightedMeasureSum()));
}

INSTANTIATE_TEST_SUITE_P(WawModes, SortingWholeText,
                         ::testing::Values(WawMode::Merged, WawMode::Separated));

TEST(SortingSurah, InTheStandardRenderingWordByWordAndSummarised) {
    CorpusOptions options;
    options.rendering = TextRendering::Standard;
    const CorpusStore store = CorpusStore::fromEmbeddedData(options);
    const std::u16string& surah = store.SurahTexts()[1]; // البقرة
    const PlainTally plain = splitAtSpaces(surah);
    ScriptedPrompts prompts;
    ElementTable table;
    const ElementMeasure measure{store.countingOptions(), {}};
    ASSERT_TRUE(FillSummary(table, surah, 0, measure, prompts));
    expectTallyMatches(table, plain);
    EXPECT_EQ(table.weightedMeasureSum(), lettersOf(surah, store.countingOptions()));

    ASSERT_TRUE(FillWordByWord(table, surah, 0, measure, prompts));
    ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(plain.words));
    EXPECT_EQ(table.measureSum(), lettersOf(surah, store.countingOptions()));
    EXPECT_TRUE(prompts.notices().empty());
}

} // namespace
} // namespace mizwar
