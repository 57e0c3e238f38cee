// The searches by attribute conditions from the search box to the verse table, on the real text.
// Expected rows and counts come from plain scans here: letters are the Arabic letters of the
// text, words the space-separated pieces that hold a letter.

#include "conditions/attribute_conditions.h"
#include "conditions/attribute_search.h"
#include "corpus/corpus_store.h"
#include "counting/number_text.h"
#include "engine/search/search_test_support.h"
#include "search/hit_list.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

// Drives attribute-condition searches through the session's search box and checks the verse table
// against expectations built by plain scans of the embedded corpus. Each test sets the box text
// through the fixture's search, which presses SearchButton. It then reads the table back with
// tableRows as a map from each row's number column to its Repetition count. That map is compared
// with expectedVerses built from plainLetters, plainWords and plainPrime. One fixture session
// keeps its table, options and prompts between the searches of a test, so a refusal is checked by
// the notice list growing by one while the table stays as the earlier search left it.
const CorpusStore& realCorpus() {
    static const CorpusStore corpus = CorpusStore::fromEmbeddedData();
    return corpus;
}

// Writes n as ASCII decimal digits widened to char16_t, the form queries and hit lists use for
// numbers; 42 becomes u"42", and a negative keeps its leading '-'.
std::u16string num(std::int64_t n) {
    const std::string a = std::to_string(n);
    return {a.begin(), a.end()};
}

// A letter is any code unit from hamza U+0621 to yeh U+064A, or alef wasla U+0671; harakat from
// U+064B on, spaces and digits fall outside, so they never add to a count.
bool plainLetter(char16_t c) {
    return (c >= u'\u0621' && c <= u'\u064A') || c == u'\u0671';
}

// Number of code units that plainLetter accepts; an empty text gives 0.
std::int64_t plainLetters(std::u16string_view text) {
    std::int64_t n = 0;
    for (char16_t c : text)
        n += plainLetter(c) ? 1 : 0;
    return n;
}

// One word found by plainWords: offset is where it starts in the scanned text, compared later with
// hit ranges, and text is a view into that same text, so it is valid only while the text lives.
struct PlainWord {
    std::size_t offset;
    std::u16string_view text;
};

// The space-separated pieces of a text that hold a letter.
std::vector<PlainWord> plainWords(std::u16string_view text) {
    // Splits on single spaces, so two spaces in a row give an empty piece; a piece with no letter
    // (empty, marks or digits only) is dropped, while the offsets of later words still count from
    // the text's start.
    std::vector<PlainWord> words;
    std::size_t i = 0;
    while (i < text.size()) {
        // find gives npos once no space is left, and min clamps it so the last piece runs to the
        // end of the text.
        const std::size_t end = std::min(text.find(u' ', i), text.size());
        const std::u16string_view piece = text.substr(i, end - i);
        if (plainLetters(piece) > 0)
            words.push_back({i, piece});
        // Steps over the space; after the last piece end + 1 passes size and the loop ends.
        i = end + 1;
    }
    return words;
}

// Trial division up to the square root, with 0, 1 and negatives not prime; for 19, d tries 2, 3
// and 4 (16 <= 19, 25 > 19) and finds no divisor.
bool plainPrime(std::int64_t n) {
    if (n < 2)
        return false;
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// Each test gets a fresh session over the shared corpus with default settings; prompts keeps every
// notice the session raises, in order, so tests read refusals from prompts.notices().
struct ConditionSearchFixture : ::testing::Test {
    ScriptedPrompts prompts;
    Session session{Settings{}, prompts, realCorpus()};

    // forceInTable goes to SearchButton as its second argument; the empty-table checks below pass
    // true to search within the table.
    SearchOutcome search(std::u16string_view query, bool forceInTable = false) {
        session.searchState().searchBoxText = std::u16string(query);
        return SearchButton(session, forceInTable);
    }

    // The VerseNo (SurahNo) of every row of the table, and their column-8 counts.
    std::map<int, std::int64_t> tableRows() const {
        // Rows are keyed by the digits in the column numberColumn picks for the table's mode, so
        // after ShowAllSurahs the keys are surah numbers; an empty table gives an empty map before
        // any row is read.
        std::map<int, std::int64_t> rows;
        const VerseTable& t = session.table();
        if (t.isEmpty())
            return rows;
        for (const ResultRow& r : t.rows())
            rows[static_cast<int>(DigitsToInt(r[numberColumn(t.mode())]))] =
                DigitsToInt(r[col::Repetition]);
        return rows;
    }

    template <typename Accept, typename Shown>
    static std::map<int, std::int64_t> expectedVerses(Accept accept, Shown shown) {
        // Walks verses 1..kVerseTotal, keeping those accept takes with the count shown gives, so
        // the map lines up with tableRows on a verse-mode table; filters that show no repetition
        // pass a shown of 0.
        std::map<int, std::int64_t> rows;
        for (int v = 1; v <= kVerseTotal; ++v)
            if (accept(v))
                rows[v] = shown(v);
        return rows;
    }

    // The verse text from ActiveLine, the same text every plain scan here counts.
    static const std::u16string& line(int v) { return realCorpus().ActiveLine(v); }
};

// Each query must be classed as an attribute filter, count as searched and leave exactly the
// verses its accept lambda picks, all with count 0 and no repetition column. =ح=ك picks no verse
// and may raise a notice, so the last loop only requires that any notice be kNoSearchResults.
TEST_F(ConditionSearchFixture, VerseFilterAgainstPlainScans) {
    struct Case {
        std::u16string_view query;
        std::function<bool(int)> accept;
    };
    const Case cases[] = {
        {u"=ص1..7", [](int v) { return v <= 7; }},
        {u"=ص!1..7", [](int v) { return v > 7; }},
        {u"=ح=ك", [](int) { return false; }},
        {u"=ح÷19", [](int v) { return plainLetters(line(v)) % 19 == 0; }},
        {u"=ح×", [](int v) { return plainPrime(plainLetters(line(v))); }},
        {u"=مدني.ك>30",
         [](int v) {
             // A verse passes when its revelation place reads '2' and it has more than 30 plain
             // words, the two parts of the query being joined by '.'.
             return CorpusTables::RevelationPlace(v, RevelationUnit::Verse) == u'2' &&
                    plainWords(line(v)).size() > 30;
         }},
    };
    for (const Case& c : cases) {
        const auto outcome = search(c.query);
        EXPECT_EQ(outcome.kind, SearchKind::AttributeFilter);
        EXPECT_TRUE(outcome.text.searched) << show(c.query);
        EXPECT_EQ(tableRows(), expectedVerses(c.accept, [](int) { return 0; })) << show(c.query);
        EXPECT_FALSE(session.table().repetitionShown());
    }
    for (const std::u16string& n : prompts.notices())
        EXPECT_EQ(n, kNoSearchResults);
}

// Keeps the Medinan case above from passing on an empty set: the filter must find more than ten
// verses.
TEST_F(ConditionSearchFixture, MedinanVersesOfMoreThanThirtyWordsExist) {
    search(u"=مدني.ك>30");
    EXPECT_GT(tableRows().size(), 10u);
}

// ShowAllSurahs puts the table in surah mode, so rows are keyed by surah number; the filter must
// keep exactly the surahs with revelation order below 10, and the size check pins the scan itself
// at nine.
TEST_F(ConditionSearchFixture, SurahModeRevelationOrder) {
    session.table().ShowAllSurahs();
    search(u"=ز<10");
    std::map<int, std::int64_t> expected;
    for (int s = 1; s <= kSurahTotal; ++s)
        if (CorpusTables::RevelationOrder(s) < 10)
            expected[s] = 0;
    EXPECT_EQ(expected.size(), 9u);
    EXPECT_EQ(tableRows(), expected);
}

// A repetition filter on a text search's table keeps the rows whose count is above 3, with their
// counts and hit lists as they were, and leaves the repetition column shown; the text search with
// >3 before the word must give the same rows.
TEST_F(ConditionSearchFixture, RepetitionFilterKeepsTheOldCountsAndHitLists) {
    search(u"الله");
    const auto all = tableRows();
    // Hit lists of the text search, saved per verse, to check after the filter that each kept row
    // still holds its own.
    std::map<int, std::u16string> hits;
    for (const ResultRow& r : session.table().rows())
        hits[static_cast<int>(DigitsToInt(r[col::VerseNo]))] = r[col::Hits];
    search(u"=ت>3");
    const auto filtered = tableRows();
    std::map<int, std::int64_t> expected;
    for (const auto& [v, n] : all)
        if (n > 3)
            expected[v] = n;
    // Keeps the test from passing on an empty expected set.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(filtered, expected);
    EXPECT_TRUE(session.table().repetitionShown());
    for (const ResultRow& r : session.table().rows())
        EXPECT_EQ(r[col::Hits], hits[static_cast<int>(DigitsToInt(r[col::VerseNo]))]);
    // The same rows as the count condition of the text search.
    search(u">3الله");
    EXPECT_EQ(tableRows(), filtered);
}

// Each bad query raises exactly one notice, the one listed, counts as not searched, and leaves
// verses 1..7 from the first search in place. A ÷0 divisor is refused in verse and word conditions
// alike, and =ت>1 is refused with kNoRepetitionToSearch over a table from =ص1..7, which shows no
// repetition.
TEST_F(ConditionSearchFixture, RefusedQueriesLeaveTheTableAsItWas) {
    search(u"=ص1..7");
    const auto before = tableRows();
    struct Case {
        std::u16string_view query;
        std::u16string_view notice;
    };
    const Case cases[] = {
        {u"=ص=1..7", kConditionsIncorrect},   {u"=ح÷0", kConditionsIncorrect},
        {u"==ح÷0", kWordConditionsIncorrect}, {u"===خ", kWordConditionsIncorrect},
        {u"=ت>1", kNoRepetitionToSearch},
    };
    for (const Case& c : cases) {
        const std::size_t n = prompts.notices().size();
        const auto outcome = search(c.query);
        EXPECT_FALSE(outcome.text.searched) << show(c.query);
        ASSERT_EQ(prompts.notices().size(), n + 1) << show(c.query);
        EXPECT_EQ(prompts.notices().back(), c.notice) << show(c.query);
        EXPECT_EQ(tableRows(), before) << show(c.query);
    }
    // An empty table searched in the table.
    search(u"=ح=ك");
    ASSERT_TRUE(session.table().isEmpty());
    // Searched within the empty table, each of the three prefixes must be refused with
    // kNoRowsToSearch and leave the table empty.
    for (std::u16string_view q : {u"=ح>3", u"==ح>3", u"===ح>3"}) {
        const std::size_t n = prompts.notices().size();
        EXPECT_FALSE(search(q, true).text.searched);
        ASSERT_EQ(prompts.notices().size(), n + 1);
        EXPECT_EQ(prompts.notices().back(), kNoRowsToSearch);
        EXPECT_TRUE(session.table().isEmpty());
    }
}

TEST_F(ConditionSearchFixture, WordConditionsCountTheWordsOfPlainScans) {
    // Three-letter words, as the word-length search counts them.
    const auto counted = search(u"==ح=3");
    EXPECT_EQ(counted.kind, SearchKind::WordSearch);
    EXPECT_TRUE(counted.text.searched);
    const auto three = tableRows();
    const auto expected = expectedVerses(
        [](int v) {
            for (const PlainWord& w : plainWords(line(v)))
                if (plainLetters(w.text) == 3)
                    return true;
            return false;
        },
        [](int v) {
            std::int64_t n = 0;
            for (const PlainWord& w : plainWords(line(v)))
                n += plainLetters(w.text) == 3 ? 1 : 0;
            return n;
        });
    EXPECT_EQ(three, expected);
    search(u"==3");
    EXPECT_EQ(tableRows(), three);

    // ع=1 takes each verse's first word, so a verse matches when that word has three letters, and
    // its count is 1.
    search(u"==ع=1.ح=3");
    EXPECT_EQ(
        tableRows(),
        expectedVerses([](int v) { return plainLetters(plainWords(line(v)).front().text) == 3; },
                       [](int) { return 1; }));

    // ع=-1 counts from the end: a verse matches when its last word has more than five letters.
    search(u"==ع=-1.ح>5");
    EXPECT_EQ(
        tableRows(),
        expectedVerses([](int v) { return plainLetters(plainWords(line(v)).back().text) > 5; },
                       [](int) { return 1; }));
    // The last word is the one coloured.
    const ResultRow& first = session.table().row(1);
    const int v = static_cast<int>(DigitsToInt(first[col::VerseNo]));
    const PlainWord last = plainWords(line(v)).back();
    // The hit list must hold one range, starting at the last word's offset and covering exactly
    // its text, so offsets are code units into ActiveLine.
    const auto ranges = ParseHitList(first[col::Hits]);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(static_cast<std::size_t>(ranges[0].offset), last.offset);
    EXPECT_EQ(line(v).substr(static_cast<std::size_t>(ranges[0].offset),
                             static_cast<std::size_t>(ranges[0].length)),
              last.text);
}

TEST_F(ConditionSearchFixture, RootStateTriesWordConditionsOnTheRootEntries) {
    session.searchOptions().setRootSearchState(true);
    // With root search on, word conditions are tried on each verse's root line: a verse matches
    // when a space-separated entry has three plain letters, and its hit list is every such entry's
    // zero-based index followed by 'a', all run together.
    search(u"==ح=3");
    // The plain scan: the space-separated entries of each verse's root line.
    std::map<int, std::int64_t> expected;
    std::map<int, std::u16string> expectedHits;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const std::u16string roots = realCorpus().RootsOfVerse(v);
        std::int64_t n = 0;
        std::u16string hits;
        std::size_t index = 0;
        // Looping while i <= size lets an empty root line, or a trailing space, give one last
        // empty entry; index rises on every pass, so empty entries still take up an index.
        for (std::size_t i = 0; i <= roots.size(); ++index) {
            const std::size_t end = std::min(roots.find(u' ', i), roots.size());
            if (plainLetters(std::u16string_view(roots).substr(i, end - i)) == 3) {
                ++n;
                hits += num(static_cast<std::int64_t>(index)) + u"a";
            }
            i = end + 1;
        }
        if (n > 0) {
            expected[v] = n;
            expectedHits[v] = hits;
        }
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(tableRows(), expected);
    for (const ResultRow& r : session.table().rows())
        EXPECT_EQ(r[col::Hits], expectedHits[static_cast<int>(DigitsToInt(r[col::VerseNo]))]);
    // The table records that it holds root-search results.
    EXPECT_TRUE(session.table().options().rootSearchResult);
}

TEST_F(ConditionSearchFixture, AnyConditionListsEveryVerseWithItsWordCount) {
    // With AllElementsTogether off, ==ح=3 lists every verse, each with its full plain word count
    // rather than only its three-letter words.
    session.searchOptions().AllElementsTogether = false;
    search(u"==ح=3");
    EXPECT_EQ(tableRows(),
              expectedVerses(
                  [](int) { return true; },
                  [](int v) { return static_cast<std::int64_t>(plainWords(line(v)).size()); }));
}

// Summing plain words and letters over all verses gives the running number of the text's last word
// and last letter; searched with آ, each must find only the final verse, with a count of 1.
TEST_F(ConditionSearchFixture, RunningNumbersFindTheLastWordAndLetterOfTheText) {
    std::int64_t words = 0;
    std::int64_t letters = 0;
    for (int v = 1; v <= kVerseTotal; ++v) {
        words += static_cast<std::int64_t>(plainWords(line(v)).size());
        letters += plainLetters(line(v));
    }
    search(u"==آ=" + num(words));
    EXPECT_EQ(tableRows(), (std::map<int, std::int64_t>{{kVerseTotal, 1}}));
    search(u"===آ=" + num(letters));
    EXPECT_EQ(tableRows(), (std::map<int, std::int64_t>{{kVerseTotal, 1}}));
    // The last letter is the one coloured.
    const auto ranges = ParseHitList(session.table().row(1)[col::Hits]);
    ASSERT_EQ(ranges.size(), 1u);
    const std::u16string& last = line(kVerseTotal);
    // Steps back over trailing non-letters, so at - 1 is the index of the last letter, where the
    // single hit range must start.
    std::size_t at = last.size();
    while (at > 0 && !plainLetter(last[at - 1]))
        --at;
    EXPECT_EQ(static_cast<std::size_t>(ranges[0].offset), at - 1);
    // "-1" with "آ" is the last letter of the text too.
    search(u"===آ=-1");
    EXPECT_EQ(tableRows(), (std::map<int, std::int64_t>{{kVerseTotal, 1}}));
}

TEST_F(ConditionSearchFixture, LetterConditionsCountLettersOfEachVerse) {
    // Every verse has a last letter, so ===ع=-1 matches each verse once.
    search(u"===ع=-1");
    EXPECT_EQ(tableRows(), expectedVerses([](int) { return true; }, [](int) { return 1; }));
    // Every letter: the count is the plain letter count.
    search(u"===ع>0");
    EXPECT_EQ(tableRows(), expectedVerses([](int) { return true; },
                                          [](int v) { return plainLetters(line(v)); }));
}

// `condition` written again and again, joined by ".", then spaces (which the splitting drops) up
// to exactly `length` characters.
std::u16string repeatedTo(std::u16string_view condition, std::size_t length) {
    // For condition ص<8 (3 units) and length 10: one copy is added (3 + 1 + 3 = 7 <= 10), the next
    // would reach 11, and resize pads with three spaces to 10; resize also cuts the text if the
    // condition alone is longer than length.
    std::u16string text(condition);
    while (text.size() + 1 + condition.size() <= length) {
        text += u'.';
        text += condition;
    }
    text.resize(length, u' ');
    return text;
}

// How many of a verse's words have exactly three plain letters: the per-verse count ==ح=3 shows.
std::int64_t threeLetterWords(int v) {
    std::int64_t n = 0;
    for (const PlainWord& w : plainWords(realCorpus().ActiveLine(v)))
        n += plainLetters(w.text) == 3 ? 1 : 0;
    return n;
}

// A list of conditions as long as a query may hold counts as the one condition it repeats (each
// key's quantity is worked out once per item and reused); one character more is refused with its
// own sentence and leaves the table as it was.
TEST_F(ConditionSearchFixture, ConditionQueriesAreBoundedAndALongListCountsAsItsCondition) {
    struct Case {
        std::u16string_view prefix;
        std::u16string_view condition;
        std::function<bool(int)> accept;
        std::function<std::int64_t(int)> count;
    };
    const Case cases[] = {
        {u"=", u"ص<8", [](int v) { return v < 8; }, [](int) { return 0; }},
        {u"==", u"ح=3", [](int v) { return threeLetterWords(v) > 0; }, threeLetterWords},
        {u"===", u"ح=1", [](int) { return true; }, [](int v) { return plainLetters(line(v)); }},
    };
    for (const Case& c : cases) {
        // 255 has to equal kMaxConditionsLength, as checked next, so the conditions sit exactly at
        // the limit and the prefix is not counted against it.
        const std::u16string longest = std::u16string(c.prefix) + repeatedTo(c.condition, 255);
        ASSERT_EQ(longest.size(), c.prefix.size() + kMaxConditionsLength);
        const std::size_t notices = prompts.notices().size();
        const auto outcome = search(longest);
        EXPECT_TRUE(outcome.text.searched) << show(c.prefix);
        const auto rows = tableRows();
        EXPECT_EQ(rows, expectedVerses(c.accept, c.count)) << show(c.prefix);
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(prompts.notices().size(), notices) << show(c.prefix);

        // One unit past the limit is refused with focus sent back to the search box, and
        // lastSearchText still holds the accepted longest query.
        const auto refused = search(longest + u"ح");
        EXPECT_FALSE(refused.text.searched) << show(c.prefix);
        EXPECT_TRUE(refused.focusSearchBox);
        ASSERT_EQ(prompts.notices().size(), notices + 1) << show(c.prefix);
        EXPECT_EQ(prompts.notices().back(), kConditionsTooLong);
        EXPECT_EQ(tableRows(), rows) << show(c.prefix);
        EXPECT_EQ(session.searchState().lastSearchText, longest);
    }
}

// «==» and a digit is the word-length search, in ASCII or Arabic-Indic digits alike; a length of
// 0 is no word's and is refused with its sentence, the table left as it was.
TEST_F(ConditionSearchFixture, WordLengthsReadArabicIndicDigitsAndRefuseALengthOfZero) {
    const auto three =
        expectedVerses([](int v) { return threeLetterWords(v) > 0; }, threeLetterWords);
    // The same length 3 written as an ASCII digit, an Arabic-Indic digit and an Extended
    // Arabic-Indic digit.
    for (std::u16string_view query : {u"==3", u"==٣", u"==۳"}) {
        const auto outcome = search(query);
        EXPECT_EQ(outcome.kind, SearchKind::WordLength) << show(query);
        EXPECT_EQ(tableRows(), three) << show(query);
    }
    EXPECT_TRUE(prompts.notices().empty());
    // A zero length is refused alone, among other lengths and written as 00; lastSearchText stays
    // ==۳, the last query the loop above accepted.
    for (std::u16string_view query : {u"==3 0 3", u"==0", u"==٠", u"==3 00", u"==٣ ٠"}) {
        const std::size_t notices = prompts.notices().size();
        const auto outcome = search(query);
        EXPECT_EQ(outcome.kind, SearchKind::WordLength) << show(query);
        EXPECT_FALSE(outcome.text.searched) << show(query);
        EXPECT_TRUE(outcome.focusSearchBox) << show(query);
        ASSERT_EQ(prompts.notices().size(), notices + 1) << show(query);
        EXPECT_EQ(prompts.notices().back(), kZeroWordLength);
        EXPECT_EQ(tableRows(), three) << show(query);
        EXPECT_EQ(session.searchState().lastSearchText, u"==۳");
    }
}

// The rows of a condition search are gone over as long work: given up (its Progress says so, or
// its runner reports it given up after the end), nothing changes, not even the last search text.
TEST_F(ConditionSearchFixture, GivenUpConditionWorkLeavesEverythingAsItWas) {
    // The table starts as verses 1..7 with no repetition shown, the state every given-up search
    // must leave behind.
    search(u"=ص1..7");
    const auto before = tableRows();
    ASSERT_EQ(before.size(), 7u);
    session.searchState().searchBoxText = u"ح>3";

    // Progress that reports cancellation each time it is asked and counts the asks, so the test
    // can show the work checked it.
    struct Cancelling final : Progress {
        int asked = 0;
        void start(long long) override {}
        void step(long long) override {}
        bool cancelled() override {
            ++asked;
            return true;
        }
        void finish() override {}
    };
    int cancelledAsked = 0;
    // Runs the work under the cancelling progress yet reports it not given up, so only the work's
    // own check of cancelled() can stop it.
    const LongWorkRunner cancelling = [&cancelledAsked](const LongWork& work) {
        Cancelling progress;
        work(progress);
        cancelledAsked += progress.asked;
        return true;
    };
    // Runs the work to its end with RunHere but reports it given up afterwards, the other way a
    // search must end with nothing changed.
    const LongWorkRunner givenUpAfter = [](const LongWork& work) {
        RunHere(work);
        return false;
    };
    const std::function<TextSearchResult(const LongWorkRunner&)> searches[] = {
        [&](const LongWorkRunner& r) {
            return AttributeFilter(session.searchContext(), u"ح>3", false, r);
        },
        [&](const LongWorkRunner& r) {
            return ConditionSearch(session.searchContext(), u"ح>3", false, ConditionScope::Words,
                                   r);
        },
        [&](const LongWorkRunner& r) {
            return ConditionSearch(session.searchContext(), u"ح=1", false, ConditionScope::Letters,
                                   r);
        },
    };
    // Every search under each runner must count as not searched, add no rows, and leave the table,
    // the last search text and the repetition state as they were.
    for (const auto& run : searches) {
        for (const LongWorkRunner* runner : {&cancelling, &givenUpAfter}) {
            const TextSearchResult r = run(*runner);
            EXPECT_FALSE(r.searched);
            EXPECT_EQ(r.rowsAdded, 0);
            EXPECT_EQ(tableRows(), before);
            EXPECT_EQ(session.searchState().lastSearchText, u"=ص1..7");
            EXPECT_FALSE(session.table().repetitionShown());
        }
    }
    EXPECT_GT(cancelledAsked, 0);
    EXPECT_TRUE(prompts.notices().empty());
    // Run to its end, the same search fills the table.
    EXPECT_TRUE(searches[0](RunHere).searched);
    EXPECT_GT(tableRows().size(), 1000u);
}

} // namespace
} // namespace mizwar
