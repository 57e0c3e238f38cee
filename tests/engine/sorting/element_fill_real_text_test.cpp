// The distinct words of the text the program carries, checked against a plain split of the text
// at its spaces: every word once in order of first appearance, its count, and the letters.

#include "corpus/corpus_store.h"
#include "sorting/element_fill.h"
#include "sorting/element_sort.h"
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

// By the repetition, most frequent first; among equal counts the word that first appears later
// comes first (مَا, first at 2:17, before اللَّهِ, first at 1:1, as the README says).
TEST(SortingWholeTextTies, EqualCountsPutTheLaterFirstAppearanceFirst) {
    const CorpusStore store = CorpusStore::fromEmbeddedData();
    const std::u16string& text = store.WholeText();
    const PlainTally plain = splitAtSpaces(text);
    std::unordered_map<std::u16string, std::size_t> firstAt;
    for (std::size_t i = 0; i < plain.order.size(); ++i)
        firstAt[plain.order[i]] = i;
    ScriptedPrompts prompts;
    ElementTable table;
    const ElementMeasure measure{store.countingOptions(), {}};
    ASSERT_TRUE(FillSummary(table, text, 0, measure, prompts));
    ASSERT_TRUE(SortElements(table, ElementSort::Repetition));
    std::size_t ties = 0;
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const auto& upper = table.rows[i - 1];
        const auto& lower = table.rows[i];
        ASSERT_GE(upper.repetition, lower.repetition) << i;
        if (upper.repetition != lower.repetition)
            continue;
        ++ties;
        ASSERT_GT(firstAt.at(upper.element), firstAt.at(lower.element)) << i;
    }
    EXPECT_GT(ties, 0u);
    // The README's example: two words of equal count, the one first seen later above.
    const auto rowOf = [&](std::u16string_view word) {
        for (std::size_t i = 0; i < table.rows.size(); ++i)
            if (table.rows[i].element == word)
                return i;
        return table.rows.size();
    };
    // (the text writes the shadda before the fatha)
    const std::u16string allahWord = u"\u0627\u0644\u0644\u0651\u064E\u0647\u0650";
    const std::size_t ma = rowOf(u"مَا"), allah = rowOf(allahWord);
    ASSERT_LT(allah, table.rows.size());
    EXPECT_EQ(table.rows[ma].repetition, plain.counts.at(u"مَا"));
    EXPECT_EQ(plain.counts.at(u"مَا"), plain.counts.at(allahWord));
    EXPECT_EQ(ma + 1, allah);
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
