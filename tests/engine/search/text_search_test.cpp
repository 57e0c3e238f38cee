// The word and phrase search from the search box to the verse table, on the real text. Every
// expected count is worked out here by a plain scan of a mark-free copy of the text, not by the
// matcher.

#include "conditions/attribute_conditions.h"
#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"
#include "engine/search/search_test_support.h"
#include "search/hit_list.h"
#include "search/nth_occurrence.h"
#include "search/text_search.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

std::u16string dec(std::size_t n) {
    const std::string a = std::to_string(n);
    return {a.begin(), a.end()};
}

const CorpusStore& realCorpus() {
    static const CorpusStore corpus = CorpusStore::fromEmbeddedData();
    return corpus;
}

// The characters the matcher steps over while it expects a letter (with the default options):
// the eight marks, the dagger alef and the small yeh.
bool skipped(char16_t c) {
    return Marks8.find(c) != std::u16string_view::npos || c == u'\u0670' || c == u'\u06E6';
}

std::u16string stripped(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if (!skipped(c))
            out.push_back(c);
    return out;
}

// Occurrences of `word` in `text`, overlapping ones included.
int plainCount(std::u16string_view text, std::u16string_view word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::u16string_view::npos;
         at = text.find(word, at + 1))
        ++n;
    return n;
}

// The plain count of `word` in every verse (index v - 1).
std::vector<int> plainCounts(std::u16string_view word) {
    std::vector<int> counts;
    for (const std::u16string& line : realCorpus().ActiveLines())
        counts.push_back(plainCount(stripped(line), word));
    return counts;
}

struct SearchFixture : ::testing::Test {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, realCorpus()};

    SearchOutcome search(std::u16string_view query, bool forceInTable = false) {
        session.searchState().searchBoxText = std::u16string(query);
        return SearchButton(session, forceInTable);
    }

    // The VerseNo of every row of the table, and their column-8 counts.
    std::map<int, int> tableRows() const {
        std::map<int, int> rows;
        const VerseTable& t = session.table();
        if (t.isEmpty())
            return rows;
        for (const ResultRow& r : t.rows())
            rows[static_cast<int>(DigitsToInt(r[numberColumn(t.mode())]))] =
                static_cast<int>(DigitsToInt(r[col::Repetition]));
        return rows;
    }

    // The expected rows: verses whose plain counts satisfy `accept`, with count `shown`.
    template <typename Accept, typename Shown>
    static std::map<int, int> expectedRows(Accept accept, Shown shown) {
        std::map<int, int> rows;
        for (int v = 1; v <= kVerseTotal; ++v)
            if (accept(v))
                rows[v] = shown(v);
        return rows;
    }
};

TEST_F(SearchFixture, PlainWordListsTheVersesOfAPlainScanWithTheirCountsAndHits) {
    const std::u16string word = u"كتب";
    const auto counts = plainCounts(word);
    const auto outcome = search(word);
    EXPECT_EQ(outcome.kind, SearchKind::Text);
    EXPECT_TRUE(outcome.text.searched);
    EXPECT_TRUE(outcome.text.countWritten);

    const auto expected = expectedRows([&](int v) { return counts[v - 1] > 0; },
                                       [&](int v) { return counts[v - 1]; });
    ASSERT_GT(expected.size(), 100u);
    EXPECT_EQ(tableRows(), expected);
    EXPECT_TRUE(session.table().repetitionShown());
    EXPECT_TRUE(prompts.notices().empty());

    // Each hit of the hit list covers the word, marks aside.
    const VerseTable& t = session.table();
    for (const ResultRow& r : t.rows()) {
        const auto hits = ParseHitList(r[col::Hits]);
        ASSERT_EQ(static_cast<int>(hits.size()), DigitsToInt(r[col::Repetition]))
            << show(r[col::Text]);
        for (const HitRange& h : hits) {
            const std::u16string_view text = r[col::Text];
            ASSERT_LE(h.offset + h.length, static_cast<int>(text.size()));
            EXPECT_EQ(stripped(text.substr(h.offset, h.length)), word) << show(text);
        }
    }
    // The first row is shown with its hits; the information line counts the rows.
    EXPECT_EQ(t.display().text, t.cell(1, col::Text));
    EXPECT_EQ(t.display().hits, t.cell(1, col::Hits));
    EXPECT_NE(t.infoLabel().find(u"الآيات " + dec(expected.size()) + u" "), std::u16string::npos)
        << show(t.infoLabel());
    EXPECT_EQ(session.searchState().lastSearchText, word);
    EXPECT_TRUE(session.searchState().wordSearchResult);
}

// The text writes a shadda before its vowel; a query typed with the vowel first finds the verses
// that hold the word as the text writes it.
TEST_F(SearchFixture, AShaddaTypedAfterItsVowelFindsWhatTheTextHolds) {
    const struct {
        std::u16string_view typed, stored;
    } cases[] = {
        {u"\u0627\u0644\u0644\u064E\u0651\u0647\u064F", // «اللَّهُ», fatha first
         u"\u0627\u0644\u0644\u0651\u064E\u0647\u064F"},
        {u"\u0631\u064E\u0628\u0650\u0651", u"\u0631\u064E\u0628\u0651\u0650"}, // «رَبِّ»
    };
    for (const auto& c : cases) {
        search(c.typed);
        const std::map<int, int> typed = tableRows();
        EXPECT_EQ(session.searchState().lastSearchText, c.typed); // the box keeps what was typed
        search(c.stored);
        EXPECT_EQ(typed, tableRows()) << show(c.typed);
        // Every verse that holds the stored form as it stands is among them (the search finds
        // more: a shadda the query does not ask for is passed over).
        std::size_t holding = 0;
        for (int v = 1; v <= kVerseTotal; ++v) {
            const int n =
                plainCount(realCorpus().ActiveLines()[static_cast<std::size_t>(v - 1)], c.stored);
            if (n == 0)
                continue;
            ++holding;
            ASSERT_TRUE(typed.contains(v)) << v;
            EXPECT_GE(typed.at(v), n) << v;
        }
        EXPECT_GT(holding, 100u);
    }
}

TEST_F(SearchFixture, CountConditionsAndALeadingExclusion) {
    const auto k = plainCounts(u"كتب");
    struct Case {
        const char16_t* query;
        std::function<bool(int)> accept;
        bool countShown;
    };
    const Case cases[] = {
        {u"-كتب", [](int c) { return c == 0; }, false},
        {u"<1كتب", [](int c) { return c == 0; }, false},
        {u"<كتب", [](int c) { return c == 0; }, false},
        {u"3كتب", [](int c) { return c == 3; }, true},
        {u">2كتب", [](int c) { return c > 2; }, true},
        {u">كتب", [](int c) { return c >= 2; }, true},
        {u"<3كتب", [](int c) { return c == 1 || c == 2; }, true},
        {u"÷2كتب", [](int c) { return c > 0 && c % 2 == 0; }, true},
    };
    for (const Case& c : cases) {
        search(c.query);
        const auto expected = expectedRows([&](int v) { return c.accept(k[v - 1]); },
                                           [&](int v) { return c.countShown ? k[v - 1] : 0; });
        EXPECT_EQ(tableRows(), expected) << show(c.query);
        EXPECT_EQ(session.table().repetitionShown(), c.countShown) << show(c.query);
    }
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(SearchFixture, ElementsAllTogetherOrAnyOneAndTheCountOfTheFirstElement) {
    const auto k = plainCounts(u"كتب");
    const auto q = plainCounts(u"قال");

    session.searchOptions().AllElementsTogether = true;
    search(u"كتب.قال");
    EXPECT_EQ(tableRows(), expectedRows([&](int v) { return k[v - 1] > 0 && q[v - 1] > 0; },
                                        [&](int v) { return k[v - 1]; }));

    session.searchOptions().AllElementsTogether = false;
    search(u"كتب.قال");
    EXPECT_EQ(tableRows(), expectedRows([&](int v) { return k[v - 1] > 0 || q[v - 1] > 0; },
                                        [&](int v) { return k[v - 1]; }));

    // Each element carries its own condition.
    session.searchOptions().AllElementsTogether = true;
    search(u"2كتب.>3قال");
    EXPECT_EQ(tableRows(), expectedRows([&](int v) { return k[v - 1] == 2 && q[v - 1] > 3; },
                                        [&](int v) { return k[v - 1]; }));
}

TEST_F(SearchFixture, ExclusionsWithTheirOwnTests) {
    const auto k = plainCounts(u"كتب");
    const auto q = plainCounts(u"قال");
    // "<2" in an exclusion includes 0: verses with no قال and with one قال are dropped.
    search(u"كتب-<2قال");
    EXPECT_EQ(tableRows(), expectedRows([&](int v) { return k[v - 1] > 0 && q[v - 1] >= 2; },
                                        [&](int v) { return k[v - 1]; }));
    search(u"كتب-قال");
    EXPECT_EQ(tableRows(), expectedRows([&](int v) { return k[v - 1] > 0 && q[v - 1] == 0; },
                                        [&](int v) { return k[v - 1]; }));
    search(u"كتب-1قال");
    EXPECT_EQ(tableRows(), expectedRows([&](int v) { return k[v - 1] > 0 && q[v - 1] != 1; },
                                        [&](int v) { return k[v - 1]; }));
    // Two elements and an exclusion.
    session.searchOptions().AllElementsTogether = false;
    const auto m = plainCounts(u"موسى");
    search(u"كتب.قال-موسى");
    EXPECT_EQ(tableRows(),
              expectedRows([&](int v) { return (k[v - 1] > 0 || q[v - 1] > 0) && m[v - 1] == 0; },
                           [&](int v) { return k[v - 1]; }));
}

TEST_F(SearchFixture, SearchInTheTableAndCtrlEnterLeavesTheOptionAsItWas) {
    const auto k = plainCounts(u"كتب");
    const auto q = plainCounts(u"قال");
    search(u"كتب");
    const auto both = expectedRows([&](int v) { return k[v - 1] > 0 && q[v - 1] > 0; },
                                   [&](int v) { return q[v - 1]; });

    // Ctrl+Enter: only the rows shown, the option untouched.
    ASSERT_FALSE(session.searchOptions().SearchInTable.effective);
    search(u"قال", true);
    EXPECT_EQ(tableRows(), both);
    EXPECT_FALSE(session.searchOptions().SearchInTable.effective);
    EXPECT_FALSE(session.searchOptions().SearchInTable.chosen);

    // Enter without the option: every verse again.
    search(u"كتب");
    session.searchOptions().click(OptionControl::SearchInTable, true);
    search(u"قال");
    EXPECT_EQ(tableRows(), both);
    EXPECT_TRUE(session.searchOptions().SearchInTable.effective);
}

TEST_F(SearchFixture, SurahModeSearchesTheSurahTexts) {
    session.table().ShowAllSurahs();
    search(u"كتب");
    std::map<int, int> expected;
    for (int s = 1; s <= kSurahTotal; ++s) {
        const int c = plainCount(stripped(realCorpus().SurahTexts()[s - 1]), u"كتب");
        if (c > 0)
            expected[s] = c;
    }
    EXPECT_EQ(session.table().mode(), TableMode::Surahs);
    EXPECT_EQ(tableRows(), expected);
    EXPECT_LT(expected.size(), 114u);
}

// The pairs of verses a phrase spans, found by a plain scan of the mark-free whole text.
std::set<std::pair<int, int>> plainBetweenPairs(std::u16string_view phrase) {
    std::u16string whole;
    std::vector<std::size_t> ends; // ends[v - 1]: index of the separator after verse v
    for (const std::u16string& line : realCorpus().ActiveLines()) {
        if (!whole.empty())
            whole.push_back(u' ');
        whole += stripped(line);
        ends.push_back(whole.size());
    }
    const auto verseAt = [&](std::size_t i) {
        return static_cast<int>(std::lower_bound(ends.begin(), ends.end(), i + 1) - ends.begin()) +
               1;
    };
    std::set<std::pair<int, int>> pairs;
    for (std::size_t at = whole.find(phrase); at != std::u16string::npos;
         at = whole.find(phrase, at + 1)) {
        const int l = verseAt(at);
        const int h = verseAt(at + phrase.size() - 1);
        if (l != h)
            pairs.insert({l, h});
    }
    return pairs;
}

TEST_F(SearchFixture, BetweenVersesPassFindsThePhrasesAcrossVerseEnds) {
    session.searchOptions().click(OptionControl::BetweenVerses, true);
    const std::u16string phrase = u"الرحيم الحمد";
    const auto expected = plainBetweenPairs(phrase);
    ASSERT_FALSE(expected.empty());
    const auto outcome = search(phrase);
    EXPECT_EQ(outcome.text.betweenVerses, static_cast<int>(expected.size()));
    const auto& result = session.searchState().betweenVerses;
    std::set<std::pair<int, int>> found;
    for (const BetweenVersesRow& row : result.rows)
        found.insert({row.firstVerse, row.lastVerse});
    EXPECT_EQ(found, expected);
    EXPECT_EQ(result.caption(), u"النتائج " + dec(expected.size()));

    // The first verse of the book and the second: the row's texts.
    const BetweenVersesRow& first = result.rows.front();
    EXPECT_EQ(first.firstVerse, 1);
    EXPECT_EQ(first.from, u"الآية 1 سُورة 001-الفاتحة");
    EXPECT_EQ(first.to, u"الآية 2 سُورة 001-الفاتحة");
    EXPECT_EQ(first.text,
              realCorpus().ActiveLine(1) + u" ١ " + realCorpus().ActiveLine(2) + u" ٢ ");

    // No space in the query: no pass.
    session.searchState().betweenVerses = {};
    EXPECT_EQ(search(u"الرحيم").text.betweenVerses, 0);
    EXPECT_TRUE(session.searchState().betweenVerses.rows.empty());
}

TEST_F(SearchFixture, BetweenSurahsInSurahModeOnlyAcrossASurahEnd) {
    session.searchOptions().click(OptionControl::BetweenVerses, true);
    session.table().ShowAllSurahs();
    // 1:7 ends with «الضالين» and 2:1 is «الم»: across the end of a surah.
    EXPECT_EQ(search(u"الضالين الم").text.betweenVerses, 1);
    ASSERT_EQ(session.searchState().betweenVerses.rows.size(), 1u);
    EXPECT_EQ(session.searchState().betweenVerses.rows[0].firstVerse, 7);
    EXPECT_EQ(session.searchState().betweenVerses.rows[0].lastVerse, 8);
    // 1:1 and 1:2 lie in one surah: counted in verse mode only.
    EXPECT_EQ(search(u"الرحيم الحمد").text.betweenVerses, 0);
    session.table().ShowAllVerses();
    EXPECT_EQ(search(u"الرحيم الحمد").text.betweenVerses, 1);
}

TEST_F(SearchFixture, BetweenVersesPassDropsHitsWhoseVersesHoldAnExclusion) {
    session.searchOptions().click(OptionControl::BetweenVerses, true);
    search(u"الرحيم الحمد-مالك");
    for (const BetweenVersesRow& row : session.searchState().betweenVerses.rows)
        for (int v = row.firstVerse; v <= row.lastVerse; ++v)
            EXPECT_EQ(plainCount(stripped(realCorpus().ActiveLine(v)), u"مالك"), 0);
    EXPECT_FALSE(session.searchState().betweenVerses.rows.empty());
}

TEST_F(SearchFixture, FailuresShowTheirSentenceAndLeaveTheTableAsItWas) {
    session.table().ShowAllVerses();
    struct Case {
        const char16_t* query;
        std::u16string_view notice;
        bool focus;
    };
    const Case cases[] = {
        {u"", kWriteTextToSearch, true},
        {u"3", kWriteTextToSearch, true},
        {u"*", kWriteTextToSearch, true},
        {u"÷0كتب", kZeroDivisor, true},
        {u"=كلمات>30", kConditionsIncorrect, true},
        {u"==كتب", kWordConditionsIncorrect, true},
        {u"===كتب", kWordConditionsIncorrect, true},
    };
    for (const Case& c : cases) {
        const std::size_t before = prompts.notices().size();
        const auto outcome = search(c.query);
        ASSERT_EQ(prompts.notices().size(), before + 1) << show(c.query);
        EXPECT_EQ(prompts.notices().back(), c.notice) << show(c.query);
        EXPECT_EQ(outcome.focusSearchBox, c.focus) << show(c.query);
        EXPECT_EQ(session.table().rowCount(), kVerseTotal) << show(c.query);
    }

    // A number query without "1" searches nothing.
    session.searchOptions().click(OptionControl::NumberSearch, true);
    search(u"م2ت");
    EXPECT_EQ(prompts.notices().back(), kNotNumberPattern);
    EXPECT_EQ(session.table().rowCount(), kVerseTotal);
    session.searchOptions().click(OptionControl::NumberSearch, false);

    // Searching an empty table.
    search(u"زززز");
    EXPECT_TRUE(session.table().isEmpty());
    EXPECT_EQ(session.table().infoLabel(), kNoSearchResults);
    const std::size_t before = prompts.notices().size();
    search(u"كتب", true);
    ASSERT_EQ(prompts.notices().size(), before + 1);
    EXPECT_EQ(prompts.notices().back(), kNoRowsToSearch);

    // Incomplete brackets: the sentence, then the search with the brackets as characters.
    const auto outcome = search(u"كتب)");
    EXPECT_EQ(prompts.notices().back(), kBracketsIncomplete);
    EXPECT_TRUE(outcome.text.searched);
    EXPECT_TRUE(session.table().isEmpty());
}

TEST_F(SearchFixture, FloatingHamzaSearchesItsFixedPatternWithLooseOptions) {
    // What the fixed query finds with the loose options, whatever the user chose.
    search(u"/(ء)؟");
    const auto loose = tableRows();
    ASSERT_FALSE(loose.empty());

    SearchOptions& o = session.searchOptions();
    o.click(OptionControl::Exact, true);
    o.clickIndependence(3);
    for (const char16_t* box : {u"ءط", u"الهمزة الطافية"}) {
        const auto outcome = search(box);
        EXPECT_EQ(outcome.kind, SearchKind::FloatingHamza);
        EXPECT_EQ(tableRows(), loose);
        EXPECT_EQ(session.searchState().lastSearchText, box);
        EXPECT_TRUE(o.Exact.effective);
        EXPECT_EQ(o.IndependenceMode.effective, 3);
        EXPECT_FALSE(o.ModeLock);
    }
}

TEST_F(SearchFixture, WordLengthQueriesAreWholeWordsAndPutTheModeBack) {
    session.searchOptions().clickIndependence(1);
    const auto outcome = search(u"==3 5");
    EXPECT_EQ(outcome.kind, SearchKind::WordLength);
    EXPECT_EQ(session.searchOptions().IndependenceMode.effective, 1);
    EXPECT_EQ(session.searchOptions().IndependenceMode.chosen, 1);
    // Verse 1:1 «بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ»: بسم (3 letters) then الله (4) is not
    // a hit; a verse holding a three-letter word followed by a five-letter word is.
    const auto rows = tableRows();
    ASSERT_FALSE(rows.empty());
    for (const auto& [v, count] : rows) {
        // Hand check: some pair of neighbouring words has 3 and 5 letters.
        const std::u16string line = realCorpus().ActiveLine(v);
        // A word's letters; a word holding any other sign (a tatweel, a small high letter, a
        // pause mark) is no word of letters only and counts as -1.
        std::vector<int> lengths;
        int n = 0;
        for (char16_t c : line + u" ") {
            if (c == u' ') {
                lengths.push_back(n);
                n = 0;
            } else if (skipped(c)) {
            } else if (LetterChar(c) && n >= 0) {
                ++n;
            } else {
                n = -1;
            }
        }
        int pairs = 0;
        for (std::size_t i = 0; i + 1 < lengths.size(); ++i)
            pairs += lengths[i] == 3 && lengths[i + 1] == 5;
        EXPECT_EQ(count, pairs) << v;
    }
    EXPECT_EQ(rows.count(1), 0u);
}

// Verses without a letter of the pattern are passed over without the matcher: the counts must be
// those of the matcher run on every verse, whatever the options make equal.
TEST(TextSearcher, CountsAsTheMatcherOnEveryVerseUnderTheOptions) {
    using test::Opt;
    struct Case {
        const char16_t* query;
        SearchOptions options;
    };
    const Case cases[] = {
        {u"ابرهيم", test::makeOptions({Opt::Alefs, Opt::Hamzas})},
        {u"الذى", test::makeOptions({Opt::Yaas})},
        {u"رحمه", test::makeOptions({Opt::Haas})},
        {u"قالرب", test::makeOptions({Opt::IgnoreSpaces})},
        {u"كَتَبَ", test::makeOptions({Opt::Exact})},
        {u"(كق)ال", test::makeOptions()},
        {u"م1ت1ن", test::makeOptions({Opt::Numbers})},
        {u"من", test::makeOptions({}, 3)},
    };
    for (const Case& c : cases) {
        SearchOptions options = c.options;
        TextSearcher searcher(c.query, options);
        CompiledQuery q;
        const std::u16string pattern = CompileQuery(c.query, options, q);
        MatchState a;
        MatchState b;
        int verses = 0;
        for (const std::u16string& line : realCorpus().ActiveLines()) {
            const RowVerdict v = searcher.test(line, a);
            const int direct = CountPatternHits(pattern, line, false, 1, 0, options, q, b);
            ASSERT_EQ(v.count, direct) << show(c.query) << " " << show(line);
            verses += v.accepted;
        }
        EXPECT_GT(verses, 0) << show(c.query);
    }
}

TEST(DisplayBoxSearch, StepsThroughTheHitsAndGivesTheButtonsBack) {
    const std::u16string text = u"قال قال قال ربي";
    SearchOptions options;
    DisplayBoxSearch box;
    const HistoryButtonStates saved{true, false, true, false};
    ASSERT_TRUE(box.start(u"قال", text, options, saved));
    EXPECT_EQ(box.hitCount(), 3);
    EXPECT_EQ(box.statusLine(), u"1/3");
    EXPECT_EQ(box.colouredHits(), (std::vector<HitRange>{{0, 3}, {4, 3}, {8, 3}}));
    EXPECT_EQ(box.buttons(), (HistoryButtonStates{false, true, true, false}));

    box.step(HitStep::Next);
    EXPECT_EQ(box.statusLine(), u"2/3");
    EXPECT_EQ(box.colouredHits(), (std::vector<HitRange>{{4, 3}}));
    EXPECT_EQ(box.buttons(), (HistoryButtonStates{true, true, true, true}));
    box.step(HitStep::Last);
    box.step(HitStep::Next); // never beyond the last
    EXPECT_EQ(box.currentHit(), 3);
    EXPECT_EQ(box.buttons(), (HistoryButtonStates{true, false, false, true}));
    box.step(HitStep::First);
    box.step(HitStep::Previous);
    EXPECT_EQ(box.currentHit(), 1);

    EXPECT_EQ(box.end(), saved);
    EXPECT_FALSE(box.active());
    EXPECT_TRUE(box.colouredHits().empty());

    // No hit: the mode does not start.
    EXPECT_FALSE(box.start(u"موسى", text, options, saved));
    EXPECT_FALSE(box.active());
}

// The display box's search reads a shadda typed after its vowel as the text writes it: the typed
// and the stored forms colour the same places, those a plain scan finds.
TEST(DisplayBoxSearch, AShaddaTypedAfterItsVowelFindsWhatTheTextHolds) {
    const std::u16string stored = u"\u0627\u0644\u0644\u0651\u064E\u0647\u0650"; // «اللَّهِ»
    const std::u16string typed = u"\u0627\u0644\u0644\u064E\u0651\u0647\u0650"; // fatha first
    const std::u16string text = u"\u0628\u0650\u0633\u0652\u0645\u0650 " + stored +
                                u" \u0648\u064E" + stored + u" \u0631\u064E\u0628\u0651\u0650";
    std::vector<int> plain;
    for (std::size_t at = text.find(stored); at != std::u16string::npos;
         at = text.find(stored, at + 1))
        plain.push_back(static_cast<int>(at));
    ASSERT_EQ(plain.size(), 2u);
    const SearchOptions options;
    for (const std::u16string& query : {typed, stored}) {
        DisplayBoxSearch box;
        ASSERT_TRUE(box.start(query, text, options, HistoryButtonStates{})) << show(query);
        EXPECT_EQ(box.hitCount(), 2) << show(query);
        std::vector<int> starts;
        for (const HitRange& h : box.colouredHits())
            starts.push_back(h.offset);
        EXPECT_EQ(starts, plain) << show(query);
    }
}

TEST(GeneralForm, KeepsTheMarksAndTheSmallYehAndTurnsLettersIntoAnyLetter) {
    EXPECT_EQ(GeneralForm(u"  كَتَبَ "), u"؟َ؟َ؟َ");
    // The small yeh (U+06E6) and the dagger alef stay.
    EXPECT_EQ(GeneralForm(u"\u0625\u0650\u0628\u06E6\u0647\u0670"),
              u"\u061F\u0650\u061F\u06E6\u061F\u0670");
    EXPECT_EQ(GeneralForm(u"قال ربي"), u"؟؟؟ ؟؟؟");
    EXPECT_EQ(GeneralForm(u"   "), u"");
}

TEST(HitList, ReadsLengthAndOffsetPairs) {
    EXPECT_EQ(ParseHitList(u"3.10.5.20."), (std::vector<HitRange>{{10, 3}, {20, 5}}));
    EXPECT_TRUE(ParseHitList(u"").empty());
    // A damaged list stops where it breaks; ranges outside the text go, long ones are cut.
    EXPECT_EQ(ParseHitList(u"3.1.x.2."), (std::vector<HitRange>{{1, 3}}));
    EXPECT_EQ(ParseHitList(u"3.1.4.8.2.30.", 10), (std::vector<HitRange>{{1, 3}, {8, 2}}));
}

TEST_F(SearchFixture, NthOccurrenceFindsThePhraseInTableOrderFromEitherEnd) {
    session.table().ShowAllVerses();
    session.searchState().searchBoxText = u"موسى";
    const auto m = plainCounts(u"موسى");
    int firstVerse = 0, lastVerse = 0, total = 0;
    for (int v = 1; v <= kVerseTotal; ++v) {
        if (m[v - 1] > 0) {
            if (!firstVerse)
                firstVerse = v;
            lastVerse = v;
        }
        total += m[v - 1];
    }

    prompts.queueAnswer(u"1");
    NthOccurrence found = FindNthOccurrence(session.searchContext());
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.row, firstVerse);
    EXPECT_EQ(session.table().currentRow(), firstVerse);
    const std::u16string text = realCorpus().ActiveLine(firstVerse);
    EXPECT_EQ(stripped(text.substr(found.hit.offset, found.hit.length)), u"موسى");
    // Its place: the letters of the verses above and of its own verse up to the hit's end.
    std::int64_t letters = 0, all = 0;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto l = realCorpus().CorpusCounts().verses[v - 1].letters;
        all += l;
        if (v < firstVerse)
            letters += l;
    }
    letters +=
        CountLetters(std::u16string_view(text).substr(0, found.hit.offset + found.hit.length),
                     realCorpus().countingOptions());
    EXPECT_EQ(found.label.rfind(u"عبارة  'موسى'  ذات الرقم  1=1  موقعها  " +
                                    PercentageText(letters, all) + u" بعدد الحروف",
                                0),
              0u)
        << show(found.label);
    EXPECT_EQ(session.table().infoLabel(), found.label);

    // Counted from the end: number 1 is the last occurrence; the total is the first.
    session.searchOptions().click(OptionControl::ReverseCount, true);
    prompts.queueAnswer(u"1");
    EXPECT_EQ(FindNthOccurrence(session.searchContext()).row, lastVerse);
    prompts.queueAnswer(dec(total));
    EXPECT_EQ(FindNthOccurrence(session.searchContext()).row, firstVerse);
    EXPECT_EQ(prompts.unusedAnswers(), 0u);
}

TEST_F(SearchFixture, NthOccurrenceRefusals) {
    session.table().ShowAllVerses();
    session.searchState().searchBoxText = u"";
    EXPECT_TRUE(FindNthOccurrence(session.searchContext()).focusSearchBox);
    EXPECT_EQ(prompts.notices().back(), kWritePhrase);

    session.searchState().searchBoxText = u"موسى";
    struct Case {
        const char16_t* answer;
        std::u16string_view notice;
    };
    const Case cases[] = {{u"x", kNotANumber},
                          {u"1.5", kNotANumber},
                          {u"0", kBeyondPhrases},
                          {u"-3", kBeyondPhrases},
                          {u"999999", kBeyondPhrases}};
    for (const Case& c : cases) {
        prompts.queueAnswer(c.answer);
        const std::size_t before = prompts.notices().size();
        EXPECT_FALSE(FindNthOccurrence(session.searchContext()).found) << show(c.answer);
        ASSERT_EQ(prompts.notices().size(), before + 1);
        EXPECT_EQ(prompts.notices().back(), c.notice) << show(c.answer);
        EXPECT_EQ(session.table().currentRow(), 1);
    }
    prompts.queueCancel();
    const std::size_t before = prompts.notices().size();
    EXPECT_FALSE(FindNthOccurrence(session.searchContext()).found);
    EXPECT_EQ(prompts.notices().size(), before);
}

} // namespace
} // namespace mizwar
