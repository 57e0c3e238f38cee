// The element list's verse search as roots (the root state) and its look across the verse ends,
// against plain scans of the verses' root entries and of the whole text, and against the root
// searches the list stands for.

#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "element_lists/element_list_window.h"
#include "roots/root_search.h"
#include "search/edge_search.h"
#include "search/search_state.h"
#include "session/edge_search_commands.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "sorting/word_listings.h"
#include "support/corpus_scans.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace mizwar {
namespace {

using List = std::vector<std::u16string>;

using testing::corpusIn;

using testing::rootEntries;

// A table row as the tests compare them: VerseNo → (column 8, column 11).
using Rows = std::map<int, std::pair<std::int64_t, std::u16string>>;

Rows tableRows(const VerseTable& t) {
    Rows rows;
    if (!t.isEmpty())
        for (const ResultRow& r : t.rows())
            rows[static_cast<int>(DigitsToInt(r[col::VerseNo]))] = {DigitsToInt(r[col::Repetition]),
                                                                    r[col::Hits]};
    return rows;
}

struct ElementRootSearch : ::testing::Test {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, corpusIn(TextRendering::Uthmani)};
    const List elements{u"قول", u"علم"};

    void SetUp() override { ASSERT_TRUE(ToggleRootState(session)); }

    Rows search(ElementMode mode, const List& list, bool inTable = false) {
        const TextSearchResult r = ElementVerseSearch(session.searchContext(), list, mode, false,
                                                      inTable, &session.roots());
        EXPECT_TRUE(r.searched);
        EXPECT_EQ(r.rowsAdded, static_cast<int>(tableRows(session.table()).size()));
        return tableRows(session.table());
    }
};

TEST_F(ElementRootSearch, TheTogetherModesAreTheRootSearchOfTheJoinedElements) {
    // Each element mode and the mode of the root search it stands for.
    const std::pair<ElementMode, int> modes[] = {
        {ElementMode::AtLeastOne, 1},
        {ElementMode::AllAnyOrder, 2},
        {ElementMode::AllInOrder, 3},
        {ElementMode::AllInOrderAfterEach, 4},
        {ElementMode::AtLeastOneCountedOnce, 12},
    };
    for (const auto& [mode, rootMode] : modes) {
        const Rows got = search(mode, elements);
        RootQueryOptions options;
        options.mode = rootMode;
        const RootQueryResult direct = RunRootQuery(session.corpus(), u"قول علم", options);
        Rows want;
        for (const RootQueryRow& row : direct.rows)
            want[row.number] = {row.count, row.hits};
        EXPECT_EQ(got, want) << rootMode;
        EXPECT_FALSE(got.empty());
        EXPECT_EQ(session.searchState().lastSearchText, ElementSearchLabel(mode, elements));
        EXPECT_TRUE(session.table().options().rootSearchResult);
        EXPECT_EQ(session.roots().mode, rootMode);
    }
    // One at least, counted per word and per root, by a scan of the root entries.
    std::map<int, std::int64_t> words, roots;
    for (int v = 1; v <= kVerseTotal; ++v) {
        std::set<std::u16string> found;
        for (const std::u16string& e : rootEntries(session.corpus(), v)) {
            if (e == u"قول" || e == u"علم") {
                ++words[v];
                found.insert(e);
            }
        }
        if (!found.empty())
            roots[v] = static_cast<std::int64_t>(found.size());
    }
    const auto counts = [](const Rows& rows) {
        std::map<int, std::int64_t> out;
        for (const auto& [v, row] : rows)
            out[v] = row.first;
        return out;
    };
    EXPECT_EQ(counts(search(ElementMode::AtLeastOne, elements)), words);
    EXPECT_EQ(counts(search(ElementMode::AtLeastOneCountedOnce, elements)), roots);
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(ElementRootSearch, BeginsAndEndsAreTheRootStatesBeginsAndEndsSearches) {
    std::set<int> begins, ends, both, same;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto entries = rootEntries(session.corpus(), v);
        if (entries.empty())
            continue;
        const bool first = entries.front() == u"قول" || entries.front() == u"علم";
        const bool last = entries.back() == u"قول" || entries.back() == u"علم";
        if (first)
            begins.insert(v);
        if (last)
            ends.insert(v);
        if (first && last)
            both.insert(v);
        if (first && entries.back() == entries.front())
            same.insert(v);
    }
    const auto verses = [](const Rows& rows) {
        std::set<int> out;
        for (const auto& [v, row] : rows)
            out.insert(v);
        return out;
    };
    const Rows first = search(ElementMode::BeginsWithOne, elements);
    EXPECT_EQ(verses(first), begins);
    EXPECT_EQ(session.searchState().lastSearchText, u"تبدأ: قول علم");
    const Rows last = search(ElementMode::EndsWithOne, elements);
    EXPECT_EQ(verses(last), ends);
    const Rows firstAndLast = search(ElementMode::BeginsAndEnds, elements);
    EXPECT_EQ(verses(firstAndLast), both);
    const Rows sameEdge = search(ElementMode::BeginsAndEndsWithSame, elements);
    EXPECT_EQ(verses(sameEdge), same);
    // A verse that begins with one element and ends with the other is not one of them.
    ASSERT_LT(same.size(), both.size());
    ASSERT_FALSE(same.empty());

    // The menu's searches of the root state in «جذر على الأقل» give the same rows, counts and
    // words.
    session.searchState().searchBoxText = u"قول علم";
    EXPECT_TRUE(VerseEdgeCommand(session, EdgeMode::Begins).searched);
    EXPECT_EQ(tableRows(session.table()), first);
    EXPECT_TRUE(VerseEdgeCommand(session, EdgeMode::Ends).searched);
    EXPECT_EQ(tableRows(session.table()), last);
    prompts.queueAnswer(u"قول علم");
    prompts.queueAnswer(u"قول علم");
    EXPECT_TRUE(VerseEdgeCommand(session, EdgeMode::Both).searched);
    EXPECT_EQ(tableRows(session.table()), firstAndLast);

    // In the table's rows: the same-edge verses are among those that begin and end with one.
    search(ElementMode::BeginsAndEnds, elements);
    EXPECT_EQ(verses(search(ElementMode::BeginsAndEndsWithSame, elements, true)), same);
}

TEST_F(ElementRootSearch, TheSameEdgeRuleTakesTheFirstElementThatTookTheFirstWord) {
    // A verse of one word is its own first and last word: the verses of one word whose root is
    // the root of the first such verse.
    const auto oneWord = [&](int v) {
        return session.corpus().ActiveLine(v).find(u' ') == std::u16string::npos &&
               rootEntries(session.corpus(), v).size() == 1;
    };
    std::u16string root;
    for (int v = 1; v <= kVerseTotal && root.empty(); ++v)
        if (oneWord(v) && rootEntries(session.corpus(), v).front().size() == 3)
            root = rootEntries(session.corpus(), v).front();
    ASSERT_FALSE(root.empty());
    std::set<int> alone;
    for (int v = 1; v <= kVerseTotal; ++v)
        if (oneWord(v) && rootEntries(session.corpus(), v).front() == root)
            alone.insert(v);
    const Rows rows = search(ElementMode::BeginsAndEndsWithSame, {root});
    for (int v : alone)
        EXPECT_TRUE(rows.contains(v)) << v;
    // «*» takes every word: it begins and ends every verse, so an element after it is never
    // asked.
    const Rows every = search(ElementMode::BeginsAndEndsWithSame, {u"*", u"قول"});
    EXPECT_EQ(every.size(), static_cast<std::size_t>(kVerseTotal));
}

TEST_F(ElementRootSearch, RefusalsAndAnEmptyTableChangeNothing) {
    // A count before an element in the ordered modes is refused as the root search refuses it.
    const TextSearchResult refused =
        ElementVerseSearch(session.searchContext(), {u"3قول", u"علم"}, ElementMode::AllInOrder,
                           false, false, &session.roots());
    EXPECT_FALSE(refused.searched);
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices().back(), kCountPrefixRefused);
    const TextSearchResult nothing = ElementVerseSearch(
        session.searchContext(), {u"،"}, ElementMode::AtLeastOne, false, false, &session.roots());
    EXPECT_FALSE(nothing.searched);
    EXPECT_EQ(prompts.notices().back(), kNotARoot);
    search(ElementMode::AtLeastOne, {u"ققققق"});
    EXPECT_TRUE(session.table().isEmpty());
    const TextSearchResult empty = ElementVerseSearch(
        session.searchContext(), elements, ElementMode::AtLeastOne, false, true, &session.roots());
    EXPECT_FALSE(empty.searched);
    EXPECT_EQ(prompts.notices().back(), kNoRowsToSearch);
}

TEST_F(ElementRootSearch, TheWordScopeListsTheRootsThatHoldAnElement) {
    // The distinct roots of the text that hold «علم» or «قول», with their occurrences.
    std::map<std::u16string, std::int64_t> want;
    for (int v = 1; v <= kVerseTotal; ++v)
        for (const std::u16string& e : rootEntries(session.corpus(), v))
            if (e.find(u"علم") != std::u16string::npos || e.find(u"قول") != std::u16string::npos)
                ++want[e];
    ASSERT_GE(want.size(), 2u);
    const ListingOutcome out =
        SortElementWords(session.sortingContext(), elements, ElementMode::AtLeastOne, false, true);
    EXPECT_TRUE(out.filled);
    std::map<std::u16string, std::int64_t> got;
    for (const ElementRow& row : session.sorting().table.rows)
        got[row.element] = row.repetition;
    EXPECT_EQ(got, want);
    EXPECT_NE(session.sorting().caption.find(u"إحصاء كل الجذور"), std::u16string::npos);
}

// ---- Across the verse ends ------------------------------------------------------------------

struct ElementsBetweenVerses : ::testing::Test {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, corpusIn(TextRendering::StandardWithoutMarks)};

    // The (first verse, last verse) of each hit of `phrase` in the whole text that runs across a
    // verse end, a pair once in a row, by a plain scan.
    std::vector<std::pair<int, int>> across(const std::u16string& phrase) const {
        std::u16string whole;
        std::vector<std::size_t> verseOf;
        for (int v = 1; v <= kVerseTotal; ++v) {
            if (v > 1) {
                whole.push_back(u' ');
                verseOf.push_back(static_cast<std::size_t>(v - 1));
            }
            const std::u16string& line = session.corpus().ActiveLine(v);
            whole += line;
            verseOf.insert(verseOf.end(), line.size(), static_cast<std::size_t>(v));
        }
        std::vector<std::pair<int, int>> out;
        for (auto at = whole.find(phrase); at != std::u16string::npos;
             at = whole.find(phrase, at + 1)) {
            const std::pair<int, int> p{static_cast<int>(verseOf[at]),
                                        static_cast<int>(verseOf[at + phrase.size() - 1])};
            if (p.first != p.second && (out.empty() || out.back() != p))
                out.push_back(p);
        }
        return out;
    }

    std::vector<std::pair<int, int>> shownPairs() const {
        std::vector<std::pair<int, int>> out;
        for (const BetweenVersesRow& r : session.searchState().betweenVerses.rows)
            out.emplace_back(r.firstVerse, r.lastVerse);
        return out;
    }
};

TEST_F(ElementsBetweenVerses, EveryElementIsCountedAcrossTheVerseEndsWhenTheFirstIsAPhrase) {
    session.searchOptions().BetweenVerses = true;
    const List list{u"الرحيم الحمد", u"العالمين الرحمن", u"قال"};
    std::vector<std::pair<int, int>> want = across(list[0]);
    for (const auto& p : across(list[1]))
        want.push_back(p);
    ASSERT_GE(want.size(), 2u);
    for (ElementMode mode : {ElementMode::AtLeastOne, ElementMode::AtLeastOneCountedOnce}) {
        session.searchState().betweenVerses.rows.clear();
        const TextSearchResult r =
            ElementVerseSearch(session.searchContext(), list, mode, false, false);
        EXPECT_TRUE(r.searched);
        EXPECT_EQ(r.betweenVerses, static_cast<int>(want.size()));
        EXPECT_EQ(shownPairs(), want);
    }
    EXPECT_EQ(session.searchState().betweenVerses.caption(),
              u"النتائج " + DecimalText(static_cast<std::int64_t>(want.size())));

    // The first element a word: no look across the verse ends, the rows left as they were.
    const TextSearchResult word = ElementVerseSearch(
        session.searchContext(), {u"قال", u"الرحيم الحمد"}, ElementMode::AtLeastOne, false, false);
    EXPECT_EQ(word.betweenVerses, 0);
    EXPECT_EQ(shownPairs(), want);
    // Nor in the modes of all the elements, nor with the option off.
    EXPECT_EQ(
        ElementVerseSearch(session.searchContext(), list, ElementMode::AllAnyOrder, true, false)
            .betweenVerses,
        0);
    session.searchOptions().BetweenVerses = false;
    EXPECT_EQ(
        ElementVerseSearch(session.searchContext(), list, ElementMode::AtLeastOne, false, false)
            .betweenVerses,
        0);
}

} // namespace
} // namespace mizwar
