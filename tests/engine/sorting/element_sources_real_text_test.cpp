// The element sources over the text the program carries: words of other renderings and of the
// separated waw, the roots and morphemes of every word, and the connected segments of the whole
// text, each checked against a plain split of the test's own.

#include "corpus/corpus_store.h"
#include "sorting/element_fill.h"
#include "sorting/element_sources.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace mizwar {
namespace {

// Tallies items as they come: total counts every add, duplicates included, while order keeps each
// distinct item once, at its first appearance; adding "a", "b", "a" gives total 3, order {"a",
// "b"} and a count of 2 for "a". counts[item] makes the map's key before the move, so the move
// only empties the parameter.
struct PlainTally {
    std::int64_t total = 0;
    std::unordered_map<std::u16string, std::int64_t> counts;
    std::vector<std::u16string> order;
    void add(std::u16string item) {
        ++total;
        if (counts[item]++ == 0)
            order.push_back(std::move(item));
    }
};

// Runs of characters other than a space or a line feed.
PlainTally splitAtSpaces(std::u16string_view text) {
    // Only a space or a line feed splits, so a carriage return or a sign stays inside its run;
    // separators side by side add nothing, because an empty run is skipped.
    PlainTally t;
    std::u16string run;
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\n') {
            if (!run.empty())
                t.add(std::move(run));
            // The run was just moved into the tally, so it is cleared before it is reused.
            run.clear();
        } else {
            run += c;
        }
    }
    // A text that does not end in a separator still has its last run counted here.
    if (!run.empty())
        t.add(std::move(run));
    return t;
}

// Puts one space between lines so that splitAtSpaces sees each line's items as runs; the space is
// added only once the result is not empty.
std::u16string joined(const std::vector<std::u16string>& lines) {
    std::u16string out;
    for (const auto& l : lines) {
        if (!out.empty())
            out += u' ';
        out += l;
    }
    return out;
}

std::int64_t lettersOf(std::u16string_view text, const CountingOptions& counting) {
    std::int64_t n = 0;
    // Positions go from 1 to the size: LetterKey is called with p, while the unit itself is read
    // at p - 1. A unit counts when LetterChar accepts its key and it is not the small yeh.
    for (std::size_t p = 1; p <= text.size(); ++p)
        if (LetterChar(LetterKey(text, p, counting)) && text[p - 1] != kSmallYeh)
            ++n;
    return n;
}

// Compares rows in order of first appearance, element and repetition only; the first mismatch
// stops the test, with its index in the message.
void expectSameTable(const ElementTable& table, const PlainTally& plain) {
    ASSERT_EQ(table.rows.size(), plain.order.size());
    for (std::size_t i = 0; i < plain.order.size(); ++i) {
        ASSERT_EQ(table.rows[i].element, plain.order[i]) << i;
        ASSERT_EQ(table.rows[i].repetition, plain.counts.at(plain.order[i])) << i;
    }
}

// Without marks and with the waw separated, the filler's words must be exactly the runs between
// spaces of the whole text.
TEST(ElementSourcesRealText, WordsOfTheStandardRenderingWithTheWawSeparated) {
    CorpusOptions options;
    options.rendering = TextRendering::StandardWithoutMarks;
    options.waw = WawMode::Separated;
    const CorpusStore store = CorpusStore::fromEmbeddedData(options);
    const std::u16string& text = store.WholeText();
    const PlainTally plain = splitAtSpaces(text);
    ScriptedPrompts prompts;
    ElementTable table;
    const ElementMeasure measure{store.countingOptions(), {}};
    ASSERT_TRUE(FillFromSource(table, text, 0, ElementSource::words(), FillMode::Summary, measure,
                               prompts));
    expectSameTable(table, plain);
    // Each measure times its repetition, summed over all rows, must equal the letters of the whole
    // text.
    EXPECT_EQ(table.weightedMeasureSum(), lettersOf(text, store.countingOptions()));
    EXPECT_EQ(table.infoBar, u"الكلمات " + ElementNumberText(plain.total) + u"    النوع " +
                                 ElementNumberText(static_cast<std::int64_t>(plain.order.size())) +
                                 u"    الحروف " + ElementNumberText(table.weightedMeasureSum()));
}

class RootsAndTags : public ::testing::TestWithParam<WawMode> {};

TEST_P(RootsAndTags, EveryWordGivesOneRootEntry) {
    CorpusOptions options;
    options.waw = GetParam();
    const CorpusStore store = CorpusStore::fromEmbeddedData(options);
    // The root lines are taken under the same waw mode the store was built with.
    const std::u16string roots = joined(store.verseRootLines(GetParam()));
    const PlainTally plain = splitAtSpaces(roots);
    ScriptedPrompts prompts;
    ElementTable table;
    const ElementMeasure measure{store.countingOptions(), {}};
    ASSERT_TRUE(FillFromSource(table, roots, 0,
                               ElementSource::rootStatistics(StatisticsKind::Roots),
                               FillMode::Summary, measure, prompts));
    expectSameTable(table, plain);
    // One entry per word of the text.
    EXPECT_EQ(plain.total, splitAtSpaces(store.WholeText()).total);
    // Only the start of the bar is checked, since its letter total is not worked out here.
    EXPECT_TRUE(table.infoBar.starts_with(
        u"جذور " + ElementNumberText(plain.total) + u"    النوع " +
        ElementNumberText(static_cast<std::int64_t>(plain.order.size()))));
}

TEST_P(RootsAndTags, TheMorphemesAreTheFieldsBeforeTheMarker) {
    const CorpusStore store = CorpusStore::fromEmbeddedData(CorpusOptions{});
    const std::u16string tags = joined(store.verseTagLines(GetParam()));
    // The test's split: each tag at its slashes, the fields before "." are the morphemes; the
    // fields after it are the codes.
    PlainTally morphemes, codes;
    {
        std::u16string field;
        bool afterMarker = false;
        // The loop runs one step past the end and reads a space there, so the last field is
        // flushed.
        for (std::size_t i = 0; i <= tags.size(); ++i) {
            const char16_t c = i < tags.size() ? tags[i] : u' ';
            if (c == u'/' || c == u' ' || c == u'\n') {
                // The "." field is not an item itself; it only switches the fields after it to
                // codes.
                if (field == u".")
                    afterMarker = true;
                else if (!field.empty())
                    (afterMarker ? codes : morphemes).add(field);
                field.clear();
                // A space or a line feed ends a tag, so the next tag starts among morphemes again;
                // a slash keeps the current side.
                if (c != u'/')
                    afterMarker = false;
            } else {
                field += c;
            }
        }
    }
    const auto morphemeItems = TagItems(tags, StatisticsKind::Morphemes);
    ASSERT_EQ(static_cast<std::int64_t>(morphemeItems.size()), morphemes.total);
    PlainTally found;
    for (const auto m : morphemeItems)
        found.add(std::u16string(m));
    EXPECT_EQ(found.order, morphemes.order);

    // Codes: the fields after the marker less the eleven attribute codes.
    std::int64_t excluded = 0;
    // The excluded codes are taken off by their counts among the fields after the marker; a code
    // that never appears takes off nothing.
    for (const std::u16string_view code : ExcludedTagCodes()) {
        const auto at = codes.counts.find(std::u16string(code));
        excluded += at == codes.counts.end() ? 0 : at->second;
    }
    EXPECT_EQ(static_cast<std::int64_t>(TagItems(tags, StatisticsKind::Codes).size()),
              codes.total - excluded);
    // All is the morphemes plus the codes that are left.
    EXPECT_EQ(static_cast<std::int64_t>(TagItems(tags, StatisticsKind::All).size()),
              codes.total - excluded + morphemes.total);
}

INSTANTIATE_TEST_SUITE_P(WawModes, RootsAndTags,
                         ::testing::Values(WawMode::Merged, WawMode::Separated));

TEST(ElementSourcesRealText, TheSegmentsOfTheWholeTextHoldEachOfItsLetters) {
    for (const TextRendering rendering : {TextRendering::Uthmani, TextRendering::Standard}) {
        CorpusOptions options;
        options.rendering = rendering;
        const CorpusStore store = CorpusStore::fromEmbeddedData(options);
        const std::u16string& text = store.WholeText();
        ScriptedPrompts prompts;
        ElementTable table;
        const ElementMeasure measure{store.countingOptions(), {}};
        ASSERT_TRUE(FillFromSource(table, text, 0, ElementSource::segments(u"حساب التجزئة"),
                                   FillMode::Summary, measure, prompts));
        // Under each rendering, the segments' measures weighted by their repetitions must add up
        // to every letter of the text.
        EXPECT_EQ(table.weightedMeasureSum(), lettersOf(text, store.countingOptions()))
            << static_cast<char>(rendering);
        // A segment never spans two words: there are at least as many segments as words.
        EXPECT_GE(table.totalRepetition(), splitAtSpaces(text).total);
    }
}

} // namespace
} // namespace mizwar
