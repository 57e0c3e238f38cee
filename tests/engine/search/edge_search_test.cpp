// The begins-with, ends-with and containment searches of the verses. On the real text (the
// standard orthography without marks unless a case says otherwise), every expected row and count
// is worked out here by a plain scan of the verse's characters, not by the matcher; small
// fixtures show the rules the real text does not reach.

#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "engine/search/search_test_support.h"
#include "roots/root_search.h"
#include "search/edge_search.h"
#include "search/hit_list.h"
#include "session/edge_search_commands.h"
#include "session/root_commands.h"
#include "session/session.h"
#include "support/corpus_scans.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

using testing::corpusIn;

// What the plain scans call a letter and a mark: the Arabic letters (hamza to yeh, and the wasla
// alef), and the eight marks with the dagger alef and the small yeh.
bool plainLetter(char16_t c) {
    return (c >= u'\u0621' && c <= u'\u064A' && c != u'\u0640') || c == u'\u0671';
}
bool plainMark(char16_t c) {
    return (c >= u'\u064B' && c <= u'\u0652') || c == u'\u0670' || c == u'\u06E6';
}

std::u16string withoutMarks(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if (!plainMark(c))
            out.push_back(c);
    return out;
}

// The text from its first letter to its last, marks left out.
std::u16string core(std::u16string_view text) {
    std::u16string t = withoutMarks(text);
    while (!t.empty() && !plainLetter(t.back()))
        t.pop_back();
    const auto first = std::find_if(t.begin(), t.end(), plainLetter);
    return std::u16string(first, t.end());
}

int plainCount(std::u16string_view text, std::u16string_view word) {
    int n = 0;
    for (auto at = text.find(word); at != std::u16string_view::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

struct EdgeFixture : ::testing::Test {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, corpusIn(TextRendering::StandardWithoutMarks)};

    const std::u16string& line(int v) const { return session.corpus().ActiveLine(v); }

    // VerseNo → column 8 of every row of the table.
    std::map<int, std::int64_t> tableRows() const {
        std::map<int, std::int64_t> rows;
        const VerseTable& t = session.table();
        if (t.isEmpty())
            return rows;
        for (const ResultRow& r : t.rows())
            rows[static_cast<int>(DigitsToInt(r[col::VerseNo]))] = DigitsToInt(r[col::Repetition]);
        return rows;
    }

    std::map<int, std::int64_t>
    expected(const std::function<bool(std::u16string_view)>& accept,
             const std::function<std::int64_t(std::u16string_view)>& shown) const {
        std::map<int, std::int64_t> rows;
        for (int v = 1; v <= kVerseTotal; ++v) {
            const std::u16string c = core(line(v));
            if (accept(c))
                rows[v] = shown(c);
        }
        return rows;
    }

    TextSearchResult edge(EdgeMode mode, std::u16string_view query) {
        session.searchState().searchBoxText = std::u16string(query);
        return VerseEdgeCommand(session, mode);
    }
    TextSearchResult contains(ContainmentMode mode, std::u16string_view query) {
        session.searchState().searchBoxText = std::u16string(query);
        return VerseContainmentCommand(session, mode);
    }
};

TEST_F(EdgeFixture, BeginsWithBismLists1v1AloneWhateverModeIsChosen) {
    const auto want = expected([](std::u16string_view c) { return c.starts_with(u"بسم"); },
                               [](std::u16string_view c) { return plainCount(c, u"بسم"); });
    ASSERT_EQ(want, (std::map<int, std::int64_t>{{1, 1}}));
    for (int chosen : {0, 3}) {
        session.searchOptions().IndependenceMode.set(chosen);
        const TextSearchResult r = edge(EdgeMode::Begins, u"بسم");
        EXPECT_TRUE(r.searched);
        EXPECT_EQ(tableRows(), want) << chosen;
        // The chosen mode is put back.
        EXPECT_EQ(session.searchOptions().IndependenceMode.effective, chosen);
        EXPECT_EQ(session.searchOptions().IndependenceMode.chosen, chosen);
    }
    EXPECT_EQ(session.searchState().lastSearchText, u"تبدأ: بسم");
    // The hit is coloured over the first word's letters.
    const auto hits = ParseHitList(session.table().cell(1, col::Hits));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(line(1).substr(static_cast<std::size_t>(hits[0].offset),
                             static_cast<std::size_t>(hits[0].length)),
              u"بسم");
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(EdgeFixture, BeginsAndEndsOnTheRealTextAgreeWithAPlainScan) {
    struct Case {
        EdgeMode mode;
        std::u16string_view query;
        std::function<bool(std::u16string_view)> accept;
        std::function<std::int64_t(std::u16string_view)> shown;
    };
    const auto none = [](std::u16string_view) -> std::int64_t { return 0; };
    const Case cases[] = {
        {EdgeMode::Ends, u"ين", [](auto c) { return c.ends_with(u"ين"); },
         [](auto c) { return plainCount(c, u"ين"); }},
        {EdgeMode::Ends, u"-ين-ون",
         [](auto c) { return !c.ends_with(u"ين") && !c.ends_with(u"ون"); }, none},
        {EdgeMode::Begins, u"-قل", [](auto c) { return !c.starts_with(u"قل"); }, none},
        {EdgeMode::Begins, u"قل-الله",
         [](auto c) { return c.starts_with(u"قل") && plainCount(c, u"الله") == 0; },
         [](auto c) { return plainCount(c, u"قل"); }},
        {EdgeMode::Begins, u"2الله",
         [](auto c) { return c.starts_with(u"الله") && plainCount(c, u"الله") == 2; },
         [](auto) -> std::int64_t { return 2; }},
        // An operator written with the count is ignored: the number must equal the count.
        {EdgeMode::Begins, u">2الله",
         [](auto c) { return c.starts_with(u"الله") && plainCount(c, u"الله") == 2; },
         [](auto) -> std::int64_t { return 2; }},
        // A phrase that begins with a space may end the verse: the space before the last word is
        // part of the ending.
        {EdgeMode::Ends, u" عليم", [](auto c) { return c.ends_with(u" عليم"); },
         [](auto c) { return plainCount(c, u" عليم"); }},
    };
    for (const Case& c : cases) {
        edge(c.mode, c.query);
        const auto want = expected(c.accept, c.shown);
        ASSERT_FALSE(want.empty()) << show(c.query);
        EXPECT_EQ(tableRows(), want) << show(c.query);
    }
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(EdgeFixture, BothAsksForTwoTextsAndCountsEach) {
    prompts.queueAnswer(u"يا");
    prompts.queueAnswer(u"ون");
    const TextSearchResult r = VerseEdgeCommand(session, EdgeMode::Both);
    EXPECT_TRUE(r.searched);
    ASSERT_EQ(prompts.questions().size(), 2u);
    EXPECT_EQ(prompts.questions()[0].prompt, u"اكتب العبارة التي تبحث عنها في بداية الآية");
    EXPECT_EQ(prompts.questions()[1].prompt, u"اكتب العبارة التي تبحث عنها في نهاية الآية");
    const auto want = expected(
        [](auto c) { return c.starts_with(u"يا") && c.ends_with(u"ون"); },
        [](auto c) -> std::int64_t { return plainCount(c, u"يا") + plainCount(c, u"ون"); });
    ASSERT_GT(want.size(), 10u);
    EXPECT_EQ(tableRows(), want);
    EXPECT_EQ(session.searchState().lastSearchText, u"تبدأ: يا تنتهي: ون");
}

TEST_F(EdgeFixture, ACancelledQuestionOrAnEmptyBoxSearchesNothing) {
    session.table().ShowAllVerses();
    const auto before = tableRows();
    prompts.queueAnswer(u"يا");
    prompts.queueCancel();
    EXPECT_FALSE(VerseEdgeCommand(session, EdgeMode::Both).searched);
    EXPECT_TRUE(prompts.notices().empty());
    EXPECT_EQ(tableRows(), before);

    for (EdgeMode mode : {EdgeMode::Begins, EdgeMode::Ends}) {
        const TextSearchResult r = edge(mode, u"");
        EXPECT_FALSE(r.searched);
        EXPECT_TRUE(r.focusSearchBox);
    }
    const TextSearchResult c = contains(ContainmentMode::AnyOrder, u"");
    EXPECT_FALSE(c.searched);
    EXPECT_EQ(prompts.notices(),
              (std::vector<std::u16string>{u"اكتب نصا للبحث عنه", u"اكتب نصا للبحث عنه",
                                           u"اكتب الحروف في مربع البحث"}));
    EXPECT_EQ(tableRows(), before);

    // Nothing found: the table is emptied and the status says so.
    edge(EdgeMode::Begins, u"ظظظ");
    EXPECT_TRUE(session.table().isEmpty());
    EXPECT_EQ(prompts.notices().size(), 3u);
}

TEST_F(EdgeFixture, ContainmentInOrderAnyOrderAndAtLeastOne) {
    // ب، س، م in this order, others between.
    const auto inOrder = [](std::u16string_view c, std::u16string_view q) {
        std::size_t at = 0;
        for (char16_t x : q) {
            at = c.find(x, at);
            if (at == std::u16string_view::npos)
                return false;
            ++at;
        }
        return true;
    };
    const auto occurrences = [](std::u16string_view c, std::u16string_view distinct) {
        std::int64_t n = 0;
        for (char16_t x : c)
            n += distinct.find(x) != std::u16string_view::npos ? 1 : 0;
        return n;
    };
    contains(ContainmentMode::InOrder, u"بسم");
    auto want = expected([&](auto c) { return inOrder(c, u"بسم"); },
                         [&](auto c) { return occurrences(c, u"بسم"); });
    ASSERT_GT(want.size(), 100u);
    EXPECT_EQ(tableRows(), want);
    EXPECT_EQ(session.searchState().lastSearchText, u"مرتبة: بسم");

    contains(ContainmentMode::AnyOrder, u"ممم");
    want = expected([&](auto c) { return occurrences(c, u"م") >= 3; },
                    [&](auto c) { return occurrences(c, u"م"); });
    ASSERT_GT(want.size(), 100u);
    EXPECT_EQ(tableRows(), want);
    // Each occurrence is a hit of one character.
    for (const ResultRow& r : session.table().rows()) {
        const auto hits = ParseHitList(r[col::Hits]);
        ASSERT_EQ(static_cast<std::int64_t>(hits.size()), DigitsToInt(r[col::Repetition]));
        for (const HitRange& h : hits) {
            EXPECT_EQ(h.length, 1);
            EXPECT_EQ(r[col::Text][static_cast<std::size_t>(h.offset)], u'م');
        }
    }

    contains(ContainmentMode::AtLeastOne, u"ظغ-ب");
    want = expected([&](auto c) { return occurrences(c, u"ظغ") > 0 && occurrences(c, u"ب") == 0; },
                    [&](auto c) { return occurrences(c, u"ظغ"); });
    ASSERT_GT(want.size(), 10u);
    EXPECT_EQ(tableRows(), want);
    EXPECT_EQ(session.searchState().lastSearchText, u"أحدها: ظغ-ب");

    // A count condition is tested on the occurrences.
    contains(ContainmentMode::AnyOrder, u"5ق");
    want = expected([&](auto c) { return occurrences(c, u"ق") == 5; },
                    [](auto) -> std::int64_t { return 5; });
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(tableRows(), want);
}

TEST_F(EdgeFixture, LetterPositionsOfTheAlefsOfTheFirstVerse) {
    // بسم الله الرحمن الرحيم: the alefs are the 4th, 8th and 14th letters.
    ASSERT_EQ(line(1), u"بسم الله الرحمن الرحيم");
    session.table().ShowAllVerses();
    session.table().keepRows(1, true);
    session.searchOptions().SearchInTable.set(true);
    session.table().setSearchInTable(true);
    session.searchOptions().SumLetterPositions = true;
    contains(ContainmentMode::AtLeastOne, u"ا");
    EXPECT_EQ(tableRows(), (std::map<int, std::int64_t>{{1, 4 + 8 + 14}}));
    session.searchOptions().SumLetterPositions = false;
    contains(ContainmentMode::AtLeastOne, u"ا");
    EXPECT_EQ(tableRows(), (std::map<int, std::int64_t>{{1, 3}}));
}

TEST(EdgeSearchRules, TheMarkSymbolsAreWrittenOut) {
    EXPECT_EQ(ExpandMarkSymbols(u"ب%"), u"ب\u064E\u064F\u0650");
    EXPECT_EQ(ExpandMarkSymbols(u"@"), u"\u064B\u064D\u064C");
    EXPECT_EQ(ExpandMarkSymbols(u"~"), u"\u064E\u064F\u0650\u064B\u064D\u064C\u0652");
    EXPECT_EQ(ExpandMarkSymbols(u"^"), u"\u064E\u064F\u0650\u064B\u064D\u064C\u0652\u0651");
}

// With the alefs and the hamzas unified, «ا» may take أ or ا and «ء» may take أ but not ا. In
// «أا» taking the first character that fits gives أ to «ا» and leaves nothing for «ء»; the
// search must find the other choice.
TEST(EdgeSearchRules, AnyOrderFindsAMatchingWhereTheFirstFitFails) {
    SearchOptions o = test::makeOptions({test::Opt::Alefs, test::Opt::Hamzas});
    const ContainmentQuery q(u"اء", o);
    EXPECT_TRUE(q.passes(u"أا", ContainmentMode::AnyOrder));
    EXPECT_FALSE(q.passes(u"اا", ContainmentMode::AnyOrder));
    EXPECT_TRUE(q.passes(u"أا", ContainmentMode::InOrder) == false);
    EXPECT_TRUE(q.passes(u"اأ", ContainmentMode::InOrder));
    // Each query character needs a character of its own.
    const ContainmentQuery twice(u"مم", test::makeOptions());
    EXPECT_FALSE(twice.passes(u"م", ContainmentMode::AnyOrder));
    EXPECT_TRUE(twice.passes(u"م م", ContainmentMode::AnyOrder));
}

TEST(EdgeSearchRules, TheEndingOfAText) {
    // «ين» in «قالوا آمنين»: from the ي, in mode 0 back over nothing (a letter precedes it).
    const std::u16string_view text = u"قالوا آمنين";
    EXPECT_EQ(EndingTail(text, 2, 2, 0), text.size() - 2);
    // In mode 0 a space and marks before the letter belong to the ending.
    EXPECT_EQ(EndingTail(u"في الله", 4, 5, 0), 2u);
    EXPECT_EQ(EndingTail(u"بِ اللهُ", 4, 5, 0), 1u);
    // Too few letters, or a letterless pattern longer than the text: no ending.
    EXPECT_FALSE(EndingTail(u"من", 3, 3, 0));
    EXPECT_FALSE(EndingTail(u"َ", 0, 2, 0));
    // A letterless pattern takes its own length from the end (never as a whole word).
    EXPECT_EQ(EndingTail(u"منَ", 0, 1, 0), 2u);
    EXPECT_FALSE(EndingTail(u"منَ", 0, 1, 3));
    // A hit that must begin a word cannot begin inside one.
    EXPECT_FALSE(EndingTail(text, 2, 2, 1));
    EXPECT_FALSE(EndingTail(text, 2, 2, 3));
    EXPECT_EQ(EndingTail(u"في ين", 2, 2, 1), 3u);
    // In the other modes the matcher decides what stands before.
    EXPECT_EQ(EndingTail(text, 2, 2, 4), text.size() - 2);
    EXPECT_EQ(EndingTail(text, 2, 2, 2), text.size() - 2);
}

// Mode 4 wants letters before the hit: the ending starts inside the word and the matcher, started
// there, sees the letters before it.
TEST(EdgeSearchRules, AnEndingInModeFourSeesTheLettersBeforeIt) {
    SearchOptions o = test::makeOptions({}, 4);
    EdgeQuery q(u"ين", o);
    MatchState state;
    EXPECT_TRUE(q.ends(u"قالوا آمنين", state));
    EXPECT_FALSE(q.ends(u"قالوا ين", state));
    SearchOptions whole = test::makeOptions({}, 3);
    EdgeQuery w(u"ين", whole);
    EXPECT_FALSE(w.ends(u"قالوا آمنين", state));
    EXPECT_TRUE(w.ends(u"قالوا ين", state));
}

TEST(EdgeSearchRules, ExclusionsOnlyTestEachOnItsOwnEnding) {
    SearchOptions o = test::makeOptions();
    EdgeQuery q(u"-ين-ون", o);
    MatchState state;
    EXPECT_TRUE(q.ends(u"كتاب", state));
    EXPECT_FALSE(q.ends(u"المؤمنون", state));
    EXPECT_FALSE(q.ends(u"العالمين", state));
    // Anywhere else they do not count.
    EXPECT_TRUE(q.ends(u"العالمين كتاب", state));
    EXPECT_TRUE(q.begins(u"كتاب", state));
    EXPECT_FALSE(q.begins(u"ونحن", state));
}

TEST(EdgeSearchVocalised, AVowelInTheQueryNarrowsTheEnding) {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, corpusIn(TextRendering::Standard)};
    const auto rowsOf = [&] {
        std::vector<int> rows;
        if (!session.table().isEmpty())
            for (const ResultRow& r : session.table().rows())
                rows.push_back(static_cast<int>(DigitsToInt(r[col::VerseNo])));
        return rows;
    };
    session.searchState().searchBoxText = u"ين";
    VerseEdgeCommand(session, EdgeMode::Ends);
    const std::vector<int> plain = rowsOf();
    session.searchState().searchBoxText = u"ينَ";
    VerseEdgeCommand(session, EdgeMode::Ends);
    const std::vector<int> withFatha = rowsOf();
    ASSERT_FALSE(withFatha.empty());
    EXPECT_LT(withFatha.size(), plain.size());
    EXPECT_TRUE(std::includes(plain.begin(), plain.end(), withFatha.begin(), withFatha.end()));
    // Every verse listed has a fatha among the marks of its last letter, a ن; the others of
    // the «ين» list do not.
    const auto fathaOnLastNun = [&](int v) {
        const std::u16string& t = session.corpus().ActiveLine(v);
        std::size_t end = t.size();
        while (end > 0 && !plainLetter(t[end - 1]))
            --end;
        if (end == 0 || t[end - 1] != u'ن')
            return false;
        return std::u16string_view(t).substr(end).find(u'\u064E') != std::u16string_view::npos;
    };
    for (int v : plain) {
        const bool listed = std::binary_search(withFatha.begin(), withFatha.end(), v);
        EXPECT_EQ(listed, fathaOnLastNun(v)) << v;
    }
}

using testing::rootEntries;

TEST(EdgeSearchRootState, EndsAndBothKeepTheVersesWhoseLastWordHasTheRoot) {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, corpusIn(TextRendering::Uthmani)};
    ASSERT_TRUE(ToggleRootState(session));
    const auto rows = [&session] {
        std::vector<int> got;
        if (!session.table().isEmpty())
            for (const ResultRow& row : session.table().rows())
                got.push_back(static_cast<int>(DigitsToInt(row[col::VerseNo])));
        return got;
    };
    std::vector<int> ending, both;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto entries = rootEntries(session.corpus(), v);
        if (!entries.empty() && entries.back() == u"علم") {
            ending.push_back(v);
            if (entries.front() == u"قول")
                both.push_back(v);
        }
    }
    ASSERT_GT(ending.size(), 10u);
    ASSERT_FALSE(both.empty());
    session.searchState().searchBoxText = u"علم";
    EXPECT_TRUE(VerseEdgeCommand(session, EdgeMode::Ends).searched);
    EXPECT_EQ(rows(), ending);
    EXPECT_EQ(session.searchState().lastSearchText, u"تنتهي: علم");

    prompts.queueAnswer(u"قول");
    prompts.queueAnswer(u"علم");
    EXPECT_TRUE(VerseEdgeCommand(session, EdgeMode::Both).searched);
    EXPECT_EQ(prompts.questions().back().prompt, u"اكتب الجذور التي تبحث عنها في نهاية الآية");
    EXPECT_EQ(rows(), both);
    EXPECT_EQ(session.searchState().lastSearchText, u"تبدأ: قول تنتهي: علم");
    EXPECT_TRUE(prompts.notices().empty());
}

TEST(EdgeSearchRootState, BeginsKeepsTheVersesWhoseFirstWordHasTheRoot) {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, corpusIn(TextRendering::Uthmani)};
    ASSERT_TRUE(ToggleRootState(session));
    session.searchState().searchBoxText = u"سمو";
    const TextSearchResult r = VerseEdgeCommand(session, EdgeMode::Begins);
    EXPECT_TRUE(r.searched);
    std::vector<int> want;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const std::u16string roots = session.corpus().RootsOfVerse(v);
        const std::u16string_view firstEntry =
            std::u16string_view(roots).substr(0, roots.find_first_of(u" \t"));
        if (firstEntry == u"سمو")
            want.push_back(v);
    }
    ASSERT_FALSE(want.empty());
    std::vector<int> got;
    for (const ResultRow& row : session.table().rows())
        got.push_back(static_cast<int>(DigitsToInt(row[col::VerseNo])));
    EXPECT_EQ(got, want);
    EXPECT_EQ(session.searchState().lastSearchText, u"تبدأ: سمو");
}

} // namespace
} // namespace mizwar
