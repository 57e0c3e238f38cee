// The word and letter lists of attribute conditions over the verse table, on the real text.
// Expected items and counts come from plain scans: words are the space-separated pieces that
// hold a letter, letters the Arabic letters.

#include "conditions/condition_lists.h"
#include "corpus/corpus_store.h"
#include "engine/search/search_test_support.h"
#include "search/text_search.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/letter_folding.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

// Checks the word and letter lists built from attribute conditions against plain scans of the
// embedded corpus: PlaceList for a place entry, and ConditionStatistics for a statistics query.
// Tests first fill or restrict the verse table, with ShowAllVerses or a =ص1..7 search through
// SearchButton, because the lists walk the table's rows and their headings name the table and its
// row count. On refusal a list result tests false, and the reason is the newest notice in prompts.
const CorpusStore& realCorpus() {
    static const CorpusStore corpus = CorpusStore::fromEmbeddedData();
    return corpus;
}

// Writes n as ASCII decimal digits widened to char16_t, the form totals use for numbers.
std::u16string num(std::int64_t n) {
    const std::string a = std::to_string(n);
    return {a.begin(), a.end()};
}

// A letter is any code unit from hamza U+0621 to yeh U+064A, or alef wasla U+0671; harakat, spaces
// and digits do not count.
bool plainLetter(char16_t c) {
    return (c >= u'\u0621' && c <= u'\u064A') || c == u'\u0671';
}

// Owned copies of the space-separated pieces that hold at least one plain letter, in text order;
// empty pieces and those without a letter are skipped.
std::vector<std::u16string> plainWords(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        // find gives npos once no space is left, and min clamps it so the last piece runs to the
        // end.
        const std::size_t end = std::min(text.find(u' ', i), text.size());
        const std::u16string_view piece = text.substr(i, end - i);
        for (char16_t c : piece)
            if (plainLetter(c)) {
                words.emplace_back(piece);
                break;
            }
        i = end + 1;
    }
    return words;
}

// The letter a letter counts as with the default options: the alef forms as alef, alef maqsura
// and yeh with hamza as yeh, waw with hamza as waw, teh marbuta as heh.
char16_t folded(char16_t c) {
    return mizwar::testing::foldedLetterForm(c);
}

// A bare place entry becomes a condition on ع: a number, a negative number, ÷ and × gain the ع
// prefix, a ح condition gets ع÷1 in front of it, and an entry already starting with ع is kept as
// it is.
TEST(PlaceEntryConditions, EntriesAndTheConditionsTheyStandFor) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"3", u"ع3"}, {u"-1", u"ع-1"},      {u"÷7", u"ع÷7"},
        {u"×", u"ع×"}, {u"ح>3", u"ع÷1.ح>3"}, {u"ع=2", u"ع=2"},
    };
    for (const auto& [entry, conditions] : cases)
        EXPECT_EQ(PlaceEntryConditions(entry), conditions) << show(entry);
}

// Each test gets a fresh session over the shared corpus; prompts keeps the notices raised, so
// refusals are read from prompts.notices().back().
struct ConditionListFixture : ::testing::Test {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, realCorpus()};
};

TEST_F(ConditionListFixture, LastWordOfEveryVerseSummarisedAndOneByOne) {
    // With every verse in the table, -1 takes each verse's last word. The summarised form lists
    // each distinct word once, in order of first appearance, with how often it occurs; the
    // one-by-one form gives one entry per verse in verse order.
    session.table().ShowAllVerses();
    std::vector<std::u16string> order;
    std::map<std::u16string, std::int64_t> counts;
    std::vector<std::u16string> lastWords;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const std::u16string last = plainWords(realCorpus().ActiveLine(v)).back();
        lastWords.push_back(last);
        // counts[last]++ == 0 holds only the first time a word is seen, which gives the order of
        // first appearance.
        if (counts[last]++ == 0)
            order.push_back(last);
    }

    const auto list = PlaceList(session.searchContext(), u"-1", ConditionScope::Words,
                                ConditionListForm::Summarised);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->heading, u"فرز الكلمة رقم -1 من كل آية من آيات القرآن الكريم ");
    EXPECT_EQ(list->occurrences, kVerseTotal);
    ASSERT_EQ(list->entries.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(list->entries[i].item, order[i]) << i;
        EXPECT_EQ(list->entries[i].occurrences, counts[order[i]]) << i;
    }
    // Totals must start with the word total and the number of distinct words, each followed by
    // four spaces; anything after that is not checked.
    EXPECT_TRUE(list->totals.starts_with(u"الكلمات " + num(kVerseTotal) + u"    النوع " +
                                         num(static_cast<std::int64_t>(order.size())) + u"    "))
        << show(list->totals);

    const auto each = PlaceList(session.searchContext(), u"-1", ConditionScope::Words,
                                ConditionListForm::OneByOne);
    ASSERT_TRUE(each);
    ASSERT_EQ(each->entries.size(), lastWords.size());
    for (std::size_t i = 0; i < lastWords.size(); ++i)
        EXPECT_EQ(each->entries[i].item, lastWords[i]) << i;
}

TEST_F(ConditionListFixture, FirstLetterOfTheTableRowsFromAStatisticsQuery) {
    // ===ع=1 on the 7-row table lists each verse's first letter, folded; entries go into a map, so
    // only items and counts are compared, not their order.
    session.searchState().searchBoxText = u"=ص1..7";
    SearchButton(session);
    ASSERT_EQ(session.table().rowCount(), 7);
    const auto list = ConditionStatistics(session.searchContext(), u"===ع=1");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->heading, u"فرز الحرف رقم ع=1 من كل آية من آيات الجدول  ( 7 )");
    std::map<std::u16string, std::int64_t> expected;
    for (int v = 1; v <= 7; ++v) {
        const std::u16string& line = realCorpus().ActiveLine(v);
        // Only the first plain letter of the verse counts, folded the way the default options
        // count it.
        for (char16_t c : line)
            if (plainLetter(c)) {
                ++expected[std::u16string(1, folded(c))];
                break;
            }
    }
    std::map<std::u16string, std::int64_t> got;
    for (const ConditionListEntry& e : list->entries)
        got[e.item] = e.occurrences;
    EXPECT_EQ(got, expected);
    EXPECT_EQ(list->occurrences, 7);
    EXPECT_EQ(list->totals,
              u"الحروف 7    النوع " + num(static_cast<std::int64_t>(expected.size())));
}

TEST_F(ConditionListFixture, RootStateListsTheFirstRootOfEachVerse) {
    session.searchState().searchBoxText = u"=ص1..7";
    SearchButton(session);
    // Root state is turned on after the table is filled, so position 1 gives the first
    // space-separated entry of each verse's root line, one entry per row in verse order.
    session.searchOptions().setRootSearchState(true);
    const auto list = PlaceList(session.searchContext(), u"1", ConditionScope::Words,
                                ConditionListForm::OneByOne);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->heading, u"فرز الجذر رقم 1 من كل آية من آيات الجدول  ( 7 )");
    ASSERT_EQ(list->entries.size(), 7u);
    for (int v = 1; v <= 7; ++v) {
        const std::u16string roots = realCorpus().RootsOfVerse(v);
        EXPECT_EQ(list->entries[static_cast<std::size_t>(v - 1)].item,
                  roots.substr(0, roots.find(u' ')))
            << v;
    }
    EXPECT_TRUE(list->totals.starts_with(u"الجذور 7    النوع ")) << show(list->totals);
}

TEST_F(ConditionListFixture, RefusalsShowTheirSentence) {
    session.table().ShowAllVerses();
    // A statistics query with a single = and a ÷0 condition are both refused with
    // kWordConditionsIncorrect.
    EXPECT_FALSE(ConditionStatistics(session.searchContext(), u"=ح>3"));
    EXPECT_EQ(prompts.notices().back(), kWordConditionsIncorrect);
    EXPECT_FALSE(ConditionStatistics(session.searchContext(), u"==ح÷0"));
    EXPECT_EQ(prompts.notices().back(), kWordConditionsIncorrect);
    // What the user wrote is bounded as a condition query is: the statistics query after its
    // "==" or "===", the place box's entry as typed.
    std::u16string longest = u"ح=3";
    while (longest.size() + 4 <= kMaxConditionsLength)
        longest += u".ح=3";
    longest.resize(kMaxConditionsLength, u' ');
    ASSERT_TRUE(ConditionStatistics(session.searchContext(), u"==" + longest));
    ASSERT_TRUE(PlaceList(session.searchContext(), longest, ConditionScope::Words,
                          ConditionListForm::Summarised));
    // Three refusals follow, two statistics queries and one place list, each one unit over the
    // limit, so the notices must grow by exactly three.
    const std::size_t notices = prompts.notices().size();
    for (std::u16string_view prefix : {u"==", u"==="}) {
        EXPECT_FALSE(
            ConditionStatistics(session.searchContext(), std::u16string(prefix) + longest + u"ح"));
        EXPECT_EQ(prompts.notices().back(), kConditionsTooLong);
    }
    EXPECT_FALSE(PlaceList(session.searchContext(), longest + u"ح", ConditionScope::Letters,
                           ConditionListForm::OneByOne));
    EXPECT_EQ(prompts.notices().back(), kConditionsTooLong);
    EXPECT_EQ(prompts.notices().size(), notices + 3);
    // Empties the table, so a place list has no rows to walk and is refused with kNoRowsToSearch.
    session.searchState().searchBoxText = u"=ح=ك";
    SearchButton(session);
    ASSERT_TRUE(session.table().isEmpty());
    EXPECT_FALSE(PlaceList(session.searchContext(), u"1", ConditionScope::Letters,
                           ConditionListForm::Summarised));
    EXPECT_EQ(prompts.notices().back(), kNoRowsToSearch);
}

} // namespace
} // namespace mizwar
