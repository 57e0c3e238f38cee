/*
 * Tests MatchMultisets and ComparisonWindow. The matching is checked against two independent
 * reference splits of two lists into items only in the first, only in the second, and common,
 * first on small cases and then on the words of two surahs. A fixture then drives a
 * ComparisonWindow over a session's corpus: groups are filled from verse or surah tables built by
 * scanning the corpus text, or from word lists. Compare fills the three result grids, and the
 * tests check their numbers, titles, headers and button states. Results are sent back to the verse
 * table, to a spreadsheet model or to an element list, and a group can be replaced by a result;
 * refusals must leave earlier state untouched and post a notice.
 */
#include "corpus/corpus_tables.h"
#include "session/comparison_commands.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/rendering_settings.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"
#include "tools/comparison_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
using mizwar::test::renderingSix;

namespace {

// ---- the test's own scans ----------------------------------------------------------------------

std::u16string decimal(std::int64_t n) {
    // The digits are ASCII, so widening each char gives the same text in UTF-16.
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// Splits on U+0020 only; runs of spaces and leading or trailing spaces give no empty words.
std::vector<std::u16string> spaceSplit(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t c : text) {
        if (c == u' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// Keeps the first occurrence of each word in its original order, e.g. {a, b, a, c} gives {a, b,
// c}.
std::vector<std::u16string> distinctOf(const std::vector<std::u16string>& words) {
    std::vector<std::u16string> out;
    std::set<std::u16string> seen;
    for (const std::u16string& w : words)
        if (seen.insert(w).second)
            out.push_back(w);
    return out;
}

// The three lists by the comparison's own description: every item of A searched for in what is
// left of B, from its start; a match is taken out of B.
struct ThreeLists {
    std::vector<std::u16string> onlyIn1, onlyIn2, common;
};
// b is taken by value, so erasing matches does not touch the caller's list. Example: a = {x, y}, b
// = {y, x, z, x}. x matches b[1], leaving {y, z, x}; y matches b[0], leaving {z, x}. So common =
// {x, y}, onlyIn1 is empty and onlyIn2 = {z, x}. The first unmatched copy is the one erased, which
// fixes which of B's duplicates are left over.
ThreeLists nestedSearch(const std::vector<std::u16string>& a, std::vector<std::u16string> b) {
    ThreeLists out;
    for (const std::u16string& x : a) {
        bool found = false;
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (b[j] == x) {
                out.common.push_back(x);
                // Removing the match means a later equal item of A cannot reuse it, so each
                // occurrence is matched at most once.
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(j));
                found = true;
                break;
            }
        }
        if (!found)
            out.onlyIn1.push_back(x);
    }
    out.onlyIn2 = b;
    return out;
}

// The same lists by counting: the i-th occurrence of a value in A is common while B holds at
// least i copies of it; B's leftovers are its occurrences beyond A's count.
ThreeLists countedSplit(const std::vector<std::u16string>& a,
                        const std::vector<std::u16string>& b) {
    // Missing keys read as 0 through operator[]. Example: a = {a, a, a}, b = {b, a, b, a}. inB[a]
    // = 2, so the first two a's are common and the third goes to onlyIn1. Each b exceeds inA[b] =
    // 0, so onlyIn2 = {b, b}. This is the same split the nested search gives.
    std::map<std::u16string, int> inA, inB, seenA, seenB;
    for (const auto& x : a)
        ++inA[x];
    for (const auto& x : b)
        ++inB[x];
    ThreeLists out;
    for (const auto& x : a)
        (++seenA[x] <= inB[x] ? out.common : out.onlyIn1).push_back(x);
    for (const auto& x : b)
        if (++seenB[x] > inA[x])
            out.onlyIn2.push_back(x);
    return out;
}

// MultisetMatch reports positions; this maps them back to the words, in the order of the
// positions.
std::vector<std::u16string> picked(const std::vector<std::u16string>& values,
                                   const std::vector<std::size_t>& places) {
    std::vector<std::u16string> out;
    for (std::size_t i : places)
        out.push_back(values[i]);
    return out;
}

// The views point into a and b, which the caller keeps alive for the call; the result holds
// indices, not views.
MultisetMatch matchOf(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
    std::vector<std::u16string_view> va(a.begin(), a.end()), vb(b.begin(), b.end());
    return MatchMultisets(va, vb);
}

// ---- the matching ------------------------------------------------------------------------------

TEST(MatchMultisets, GivesTheListsOfTheNestedSearch) {
    // The cases cover repeats on both sides, identical lists, an empty side each way, and an item
    // of B matched out of order with a duplicate left over.
    const std::vector<std::pair<std::vector<std::u16string>, std::vector<std::u16string>>> cases = {
        {{u"كتب", u"كتب", u"قال"}, {u"كتب"}},
        {{u"a", u"b", u"a", u"c"}, {u"a", u"b", u"a", u"c"}},
        {{u"a", u"a", u"a"}, {u"b", u"a", u"b", u"a"}},
        {{}, {u"a"}},
        {{u"a"}, {}},
        {{u"x", u"y"}, {u"y", u"x", u"z", u"x"}},
    };
    for (const auto& [a, b] : cases) {
        const MultisetMatch m = matchOf(a, b);
        const ThreeLists nested = nestedSearch(a, b);
        // Common and onlyInA index into a and onlyInB into b, so order as well as content must
        // agree with the nested search.
        EXPECT_EQ(picked(a, m.common), nested.common);
        EXPECT_EQ(picked(a, m.onlyInA), nested.onlyIn1);
        EXPECT_EQ(picked(b, m.onlyInB), nested.onlyIn2);
    }
}

// A larger case: the words of a long surah, one per occurrence, against a shuffled run of some of
// them with repeats.
TEST(MatchMultisets, AgreesWithTheNestedSearchOnTheWordsOfASurah) {
    ScriptedPrompts prompts;
    Settings settings;
    settings.main.renderingCode = u"6";
    Session session(settings, prompts);
    std::vector<std::u16string> a, b;
    // Only surahs 18 and 19 are kept: 18 fills a and 19 fills b, word by word with repeats.
    for (int v = 1; v <= kVerseTotal; ++v) {
        const int s = CorpusTables::SurahOf(v);
        if (s != 18 && s != 19)
            continue;
        for (auto& w : spaceSplit(session.corpus().ActiveLine(v)))
            (s == 18 ? a : b).push_back(std::move(w));
    }
    // Guards against an empty or tiny corpus turning this into a trivial case.
    ASSERT_GT(a.size(), 1000u);
    const MultisetMatch m = matchOf(a, b);
    const ThreeLists nested = nestedSearch(a, b);
    EXPECT_EQ(picked(a, m.common), nested.common);
    EXPECT_EQ(picked(a, m.onlyInA), nested.onlyIn1);
    EXPECT_EQ(picked(b, m.onlyInB), nested.onlyIn2);
    // A non-empty common list shows the two surahs really overlap, so the match does more than
    // copy both sides.
    EXPECT_FALSE(nested.common.empty());
}

// ---- the window over a session -----------------------------------------------------------------

class ComparisonWindowTest : public ::testing::Test {
protected:
    // Initialization follows declaration order: prompts_ and then session_ are built before
    // window_ takes session_.corpus(), so the member order must stay as it is.
    ComparisonWindowTest()
        : session_(renderingSix(), prompts_), window_(session_.corpus(), prompts_) {}

    VerseTable& table() { return session_.table(); }
    ComparisonWindow& window() { return window_; }
    // Verse v is 1-based; ActiveLines is indexed from 0.
    const std::u16string& line(int v) {
        return session_.corpus().ActiveLines()[static_cast<std::size_t>(v - 1)];
    }

    // The verses (surahs) whose text holds `word`, by a scan.
    std::vector<int> versesHolding(std::u16string_view word) {
        // Substring search, so a word found inside a longer word also counts.
        std::vector<int> out;
        for (int v = 1; v <= kVerseTotal; ++v)
            if (line(v).find(word) != std::u16string::npos)
                out.push_back(v);
        return out;
    }
    std::vector<int> surahsHolding(std::u16string_view word) {
        // Compares only with the last surah pushed, so it relies on the verses of a surah coming
        // one after another in the ascending scan.
        std::vector<int> out;
        for (int v : versesHolding(word))
            if (out.empty() || out.back() != CorpusTables::SurahOf(v))
                out.push_back(CorpusTables::SurahOf(v));
        return out;
    }
    std::vector<std::u16string> surahWords(int s) {
        std::vector<std::u16string> out;
        for (int v = 1; v <= kVerseTotal; ++v)
            if (CorpusTables::SurahOf(v) == s)
                for (auto& w : spaceSplit(line(v)))
                    out.push_back(std::move(w));
        return out;
    }

    // The verse table filled with these verses, or these surahs.
    void versesTable(const std::vector<int>& verses) {
        // Rows are numbered from 1 in the given order; the table is then cut to n rows and
        // finished, so rows from an earlier fill do not remain.
        int n = 0;
        for (int v : verses)
            table().setVerseRow(++n, v, line(v));
        table().hideRepetitionColumn();
        table().keepRows(n, true);
        table().finishFill(n, false);
    }
    void surahsTable(const std::vector<int>& surahs) {
        // The table is switched to surah mode before its rows are written.
        table().ShowAllSurahs();
        int n = 0;
        for (int s : surahs)
            table().setSurahRow(++n, s);
        table().hideRepetitionColumn();
        table().keepRows(n, true);
        table().finishFill(n, false);
    }
    void search(std::u16string_view query) {
        // Switching to verses first makes the search produce verse rows whatever mode an earlier
        // step left.
        table().ShowAllVerses();
        RunSearch(session_, query, false, 0, 0, 0);
    }

    // A grid's column as text, and as numbers.
    std::vector<std::u16string> column(CompareGridId id, int c) {
        std::vector<std::u16string> out;
        for (const CompareRow& r : window().grid(id).rows)
            out.push_back(r[c]);
        return out;
    }
    std::vector<int> numbers(CompareGridId id) {
        std::vector<int> out;
        for (const auto& t : column(id, comparecol::Number))
            out.push_back(std::stoi(std::string(t.begin(), t.end())));
        return out;
    }
    std::vector<int> tableNumbers() {
        std::vector<int> out;
        // An empty table has no rows to read, so it gives an empty list.
        if (table().isEmpty())
            return out;
        // The column holding the item's number depends on the table's mode.
        const int c = table().mode() == TableMode::Verses ? col::VerseNo : col::SurahNo;
        for (const ResultRow& r : table().rows())
            out.push_back(std::stoi(std::string(r[c].begin(), r[c].end())));
        return out;
    }

    ScriptedPrompts prompts_;
    Session session_;
    ComparisonWindow window_;
};

// Keeps a's order and duplicates, dropping anything present in b.
std::vector<int> setDifference(const std::vector<int>& a, const std::vector<int>& b) {
    const std::set<int> sb(b.begin(), b.end());
    std::vector<int> out;
    for (int x : a)
        if (!sb.count(x))
            out.push_back(x);
    return out;
}
// Keeps a's order, keeping only what b also holds.
std::vector<int> setIntersection(const std::vector<int>& a, const std::vector<int>& b) {
    const std::set<int> sb(b.begin(), b.end());
    std::vector<int> out;
    for (int x : a)
        if (sb.count(x))
            out.push_back(x);
    return out;
}

TEST_F(ComparisonWindowTest, StartsLabelledForVersesWithNothingToDo) {
    // Every grid, groups and results alike, starts empty with verse labels and disabled buttons.
    for (int g = 0; g < kCompareGrids; ++g) {
        const auto id = static_cast<CompareGridId>(g);
        EXPECT_TRUE(window().grid(id).empty());
        EXPECT_EQ(window().kindHeader(id), u"رقم الآية");
        EXPECT_EQ(window().buttonCaption(id), u"عرض الآيات");
        EXPECT_FALSE(window().buttonEnabled(id));
        EXPECT_FALSE(window().replaceEnabled(id));
    }
    EXPECT_EQ(window().grid(CompareGridId::Group1).title, u"آيات المجموعة 1");
    EXPECT_EQ(window().grid(CompareGridId::Common).title, u"الآيات المشتركة");
    EXPECT_FALSE(window().compareEnabled());
}

// «الله» against «الرحمن»: the verses of each, and the surahs that hold each.
TEST_F(ComparisonWindowTest, VersesAndSurahsOfTwoSearches) {
    const std::vector<int> allah = versesHolding(u"الله");
    const std::vector<int> rahman = versesHolding(u"الرحمن");
    search(u"الله");
    ASSERT_EQ(tableNumbers(), allah);
    window().FillGroupFromTable(CompareGridId::Group1, table());
    search(u"الرحمن");
    ASSERT_EQ(tableNumbers(), rahman);
    window().FillGroupFromTable(CompareGridId::Group2, table());
    // A filled group's title is its name, a line break, then the count with the noun for verses.
    EXPECT_EQ(window().grid(CompareGridId::Group1).title,
              u"المجموعة 1\n" + decimal(static_cast<std::int64_t>(allah.size())) + u" آية");
    EXPECT_EQ(numbers(CompareGridId::Group1), allah);
    ASSERT_TRUE(window().compareEnabled());
    ASSERT_TRUE(window().Compare());
    // A successful comparison posts no notice.
    EXPECT_TRUE(prompts_.notices().empty());

    const std::vector<int> common = setIntersection(allah, rahman);
    EXPECT_EQ(numbers(CompareGridId::Common), common);
    EXPECT_EQ(numbers(CompareGridId::OnlyIn1), setDifference(allah, rahman));
    EXPECT_EQ(numbers(CompareGridId::OnlyIn2), setDifference(rahman, allah));
    EXPECT_EQ(common.size(), 5u);
    EXPECT_EQ(window().grid(CompareGridId::Common).title, u"الآيات المشتركة\n5 آيات");
    // A result row: the surah label of three digits and the verse within the surah.
    const CompareRow& first = window().grid(CompareGridId::Common).rows.front();
    const int v = common.front();
    const int s = CorpusTables::SurahOf(v);
    std::u16string label = decimal(s);
    // The surah number is left-padded with zeros to three digits, e.g. 2 becomes "002", before the
    // dash and the surah name.
    label.insert(0, 3 - label.size(), u'0');
    label += u"-" + std::u16string(CorpusTables::surahName(s));
    EXPECT_EQ(first[comparecol::Name], label);
    int firstOfSurah = v;
    // Walks back to the first verse of the same surah; the ordinal is then v − firstOfSurah + 1.
    while (firstOfSurah > 1 && CorpusTables::SurahOf(firstOfSurah - 1) == s)
        --firstOfSurah;
    EXPECT_EQ(first[comparecol::Ordinal], decimal(v - firstOfSurah + 1));
    for (const CompareGridId id :
         {CompareGridId::OnlyIn1, CompareGridId::OnlyIn2, CompareGridId::Common})
        EXPECT_TRUE(window().buttonEnabled(id));

    // The common verses to the verse table: the rows, no repetition, the search box cleared.
    session_.searchState().searchBoxText = u"الرحمن";
    EXPECT_EQ(SendComparisonToTable(window_, CompareGridId::Common, session_),
              CompareButtonOutcome::TableFilled);
    EXPECT_EQ(tableNumbers(), common);
    EXPECT_FALSE(table().repetitionShown());
    // The repetition column is hidden and its cells hold 0, since comparison results carry no
    // repetition.
    EXPECT_EQ(table().cell(1, col::Repetition), u"0");
    EXPECT_EQ(table().cell(1, col::Text), line(common.front()));
    EXPECT_TRUE(session_.searchState().searchBoxText.empty());

    // The same over surahs.
    const std::vector<int> allahSurahs = surahsHolding(u"الله");
    const std::vector<int> rahmanSurahs = surahsHolding(u"الرحمن");
    surahsTable(allahSurahs);
    // Filling a group from a surah table clears the results and relabels them for surahs.
    window().FillGroupFromTable(CompareGridId::Group1, table());
    // The results were cleared and labelled for surahs.
    EXPECT_TRUE(window().grid(CompareGridId::Common).empty());
    surahsTable(rahmanSurahs);
    window().FillGroupFromTable(CompareGridId::Group2, table());
    EXPECT_EQ(window().kindHeader(CompareGridId::Common), u"رقم السورة");
    EXPECT_EQ(window().grid(CompareGridId::Common).title, u"السُور المشتركة");
    ASSERT_TRUE(window().Compare());
    EXPECT_EQ(numbers(CompareGridId::Common), setIntersection(allahSurahs, rahmanSurahs));
    EXPECT_EQ(numbers(CompareGridId::OnlyIn1), setDifference(allahSurahs, rahmanSurahs));
    EXPECT_EQ(numbers(CompareGridId::OnlyIn2), setDifference(rahmanSurahs, allahSurahs));
    EXPECT_EQ(window().buttonCaption(CompareGridId::Common), u"عرض السُور");
    const CompareRow& surahRow = window().grid(CompareGridId::Common).rows.front();
    EXPECT_EQ(surahRow[comparecol::Name],
              CorpusTables::surahName(setIntersection(allahSurahs, rahmanSurahs).front()));
    // For a surah, the ordinal and the number are the same value.
    EXPECT_EQ(surahRow[comparecol::Ordinal], surahRow[comparecol::Number]);
    EXPECT_EQ(SendComparisonToTable(window_, CompareGridId::OnlyIn1, session_),
              CompareButtonOutcome::TableFilled);
    EXPECT_EQ(tableNumbers(), setDifference(allahSurahs, rahmanSurahs));
}

TEST_F(ComparisonWindowTest, IdenticalGroupsHaveOnlyCommonItems) {
    const std::vector<int> verses = {1, 2, 8, 300, 6236};
    versesTable(verses);
    window().FillGroupFromTable(CompareGridId::Group1, table());
    window().FillGroupFromTable(CompareGridId::Group2, table());
    ASSERT_TRUE(window().Compare());
    EXPECT_EQ(numbers(CompareGridId::Common), verses);
    EXPECT_TRUE(window().grid(CompareGridId::OnlyIn1).empty());
    EXPECT_TRUE(window().grid(CompareGridId::OnlyIn2).empty());
    EXPECT_EQ(window().grid(CompareGridId::OnlyIn1).title,
              u"آيات خاصة بالمجموعة 1\nلا يوجد أي آية");
    EXPECT_FALSE(window().buttonEnabled(CompareGridId::OnlyIn1));
    EXPECT_FALSE(window().replaceEnabled(CompareGridId::OnlyIn1));
    EXPECT_TRUE(window().replaceEnabled(CompareGridId::Common));
    EXPECT_FALSE(window().replaceEnabled(CompareGridId::Group1));
    // An empty list is not sent.
    EXPECT_EQ(window().SendToTable(CompareGridId::OnlyIn1, table()), CompareButtonOutcome::Refused);
    EXPECT_EQ(prompts_.notices().back(), kSwitchTableKind);
    EXPECT_EQ(tableNumbers(), verses);
}

// The word example of the comparison: «كتب» twice and «قال» against «كتب» once; the numbering of
// each result starts at 1.
TEST_F(ComparisonWindowTest, WordsAreMatchedOncePerOccurrence) {
    // Groups built from words number their rows 1, 2, 3, and the still-empty results take word
    // labels.
    window().FillGroupWithWords(CompareGridId::Group1, {u"كتب", u"كتب", u"قال"});
    window().FillGroupWithWords(CompareGridId::Group2, {u"كتب"});
    EXPECT_EQ(window().grid(CompareGridId::Group1).title, u"المجموعة 1\n3 كلمات");
    EXPECT_EQ(window().nameHeader(CompareGridId::Group1), u"الكلمة");
    EXPECT_EQ(window().kindHeader(CompareGridId::Group2), u"رقم الكلمة");
    EXPECT_EQ(window().buttonCaption(CompareGridId::Group1), u"إرسال إلى ملف إكسل");
    EXPECT_EQ(column(CompareGridId::Group1, comparecol::Ordinal),
              (std::vector<std::u16string>{u"1", u"2", u"3"}));
    // The empty results took the words' labels.
    EXPECT_EQ(window().grid(CompareGridId::Common).title, u"الكلمات المشتركة");
    ASSERT_TRUE(window().Compare());
    EXPECT_EQ(column(CompareGridId::Common, comparecol::Name), std::vector<std::u16string>{u"كتب"});
    EXPECT_EQ(column(CompareGridId::OnlyIn1, comparecol::Name),
              (std::vector<std::u16string>{u"كتب", u"قال"}));
    // The ordinals of a result grid restart at 1 rather than copying the group's numbers.
    EXPECT_EQ(column(CompareGridId::OnlyIn1, comparecol::Ordinal),
              (std::vector<std::u16string>{u"1", u"2"}));
    EXPECT_EQ(column(CompareGridId::Common, comparecol::Ordinal),
              std::vector<std::u16string>{u"1"});
    EXPECT_TRUE(window().grid(CompareGridId::OnlyIn2).empty());
    // Words go to no verse table but to a spreadsheet: each word with its number under the
    // grid's headers, numbers as numbers.
    EXPECT_EQ(window().SendToTable(CompareGridId::OnlyIn1, table()),
              CompareButtonOutcome::ExportWords);
    // The sheet model holds two sheets. The first has a header row with the grid's two headers,
    // then one row per word with its number stored as a number, and dataRows counts only those
    // word rows.
    const SheetModel book = ComparisonWordsSheet(window(), CompareGridId::OnlyIn1, {});
    ASSERT_EQ(book.sheets.size(), 2u);
    const auto& rows = book.sheets[0].rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].text, u"الكلمة");
    EXPECT_EQ(rows[0][1].text, u"رقم الكلمة");
    EXPECT_EQ(rows[1][0].text, u"كتب");
    EXPECT_EQ(rows[2][0].text, u"قال");
    EXPECT_EQ(rows[2][1].kind, SheetCell::Kind::Number);
    EXPECT_EQ(rows[2][1].number, 2);
    EXPECT_EQ(book.dataRows, 2);
}

// Surah 112 word by word against its distinct words: the second occurrences are its own.
TEST_F(ComparisonWindowTest, WordsOfASurahAgainstItsDistinctWords) {
    // Surah 112 as every word occurrence against its distinct words: each first occurrence is
    // common, and each repeat falls to group 1 alone.
    const std::vector<std::u16string> words = surahWords(112);
    const std::vector<std::u16string> distinct = distinctOf(words);
    window().FillGroupWithWords(CompareGridId::Group1, words);
    window().FillGroupWithWords(CompareGridId::Group2, distinct);
    ASSERT_TRUE(window().Compare());
    // The counting split is the reference; the literal list below pins the three repeated words.
    const ThreeLists expected = countedSplit(words, distinct);
    EXPECT_EQ(column(CompareGridId::OnlyIn1, comparecol::Name), expected.onlyIn1);
    EXPECT_EQ(column(CompareGridId::OnlyIn1, comparecol::Name),
              (std::vector<std::u16string>{u"الله", u"ولم", u"أحد"}));
    EXPECT_EQ(column(CompareGridId::Common, comparecol::Name), distinct);
    EXPECT_TRUE(window().grid(CompareGridId::OnlyIn2).empty());
}

TEST_F(ComparisonWindowTest, DistinctWordsOfTwoSurahs) {
    // With no repeats on either side, the multiset match reduces to plain set membership, which
    // the loops below compute.
    const std::vector<std::u16string> two = distinctOf(surahWords(2));
    const std::vector<std::u16string> three = distinctOf(surahWords(3));
    window().FillGroupWithWords(CompareGridId::Group1, two);
    window().FillGroupWithWords(CompareGridId::Group2, three);
    ASSERT_TRUE(window().Compare());
    const std::set<std::u16string> inTwo(two.begin(), two.end()),
        inThree(three.begin(), three.end());
    std::vector<std::u16string> common, onlyTwo, onlyThree;
    for (const auto& w : two)
        (inThree.count(w) ? common : onlyTwo).push_back(w);
    for (const auto& w : three)
        if (!inTwo.count(w))
            onlyThree.push_back(w);
    EXPECT_EQ(column(CompareGridId::Common, comparecol::Name), common);
    EXPECT_EQ(column(CompareGridId::OnlyIn1, comparecol::Name), onlyTwo);
    EXPECT_EQ(column(CompareGridId::OnlyIn2, comparecol::Name), onlyThree);
    // The result title uses the count with the singular noun form for this size.
    EXPECT_EQ(window().grid(CompareGridId::OnlyIn2).title,
              u"كلمات خاصة بالمجموعة 2\n" + decimal(static_cast<std::int64_t>(onlyThree.size())) +
                  u" كلمة");
    EXPECT_EQ(column(CompareGridId::OnlyIn2, comparecol::Ordinal).back(),
              decimal(static_cast<std::int64_t>(onlyThree.size())));
}

TEST_F(ComparisonWindowTest, RefusesGroupsOfTwoKindsAndEmptyGroups) {
    // Only group 1 is filled, so the compare button stays off and Compare posts kCannotCompare.
    versesTable({1, 2, 3});
    window().FillGroupFromTable(CompareGridId::Group1, table());
    // Group 2 is empty: it takes the kind of the table.
    EXPECT_FALSE(window().compareEnabled());
    EXPECT_FALSE(window().Compare());
    EXPECT_EQ(prompts_.notices().back(), kCannotCompare);
    window().FillGroupWithWords(CompareGridId::Group2, {u"قال"});
    // Verses against words is refused with a different notice, and no result grid is filled.
    EXPECT_FALSE(window().Compare());
    EXPECT_EQ(prompts_.notices().back(), kCannotDoThat);
    for (const CompareGridId id :
         {CompareGridId::OnlyIn1, CompareGridId::OnlyIn2, CompareGridId::Common})
        EXPECT_TRUE(window().grid(id).empty());
    // A surah group against a verse group.
    surahsTable({1, 2});
    // Surahs against verses is refused in the same way.
    window().FillGroupFromTable(CompareGridId::Group2, table());
    EXPECT_FALSE(window().Compare());
    EXPECT_EQ(prompts_.notices().back(), kCannotDoThat);
    // An empty verse table sends nothing.
    table().ShowAllVerses();
    // An empty verse table filled into group 1 must leave the group's earlier verses 1, 2 and 3 in
    // place.
    table().showNoResult();
    table().finishFill(0, false);
    window().FillGroupFromTable(CompareGridId::Group1, table());
    EXPECT_EQ(numbers(CompareGridId::Group1), (std::vector<int>{1, 2, 3}));
}

TEST_F(ComparisonWindowTest, AVerseListIsNotSentToASurahTable) {
    versesTable({5, 6, 7});
    window().FillGroupFromTable(CompareGridId::Group1, table());
    versesTable({6, 7, 8});
    window().FillGroupFromTable(CompareGridId::Group2, table());
    ASSERT_TRUE(window().Compare());
    // The table is switched to surahs, so the common verses have a table of the wrong kind.
    surahsTable({3, 4});
    const std::vector<ResultRow> before = table().rows();
    session_.searchState().searchBoxText = u"قال";
    // The refusal must leave the table's mode, its rows and the search text exactly as they were.
    EXPECT_EQ(SendComparisonToTable(window_, CompareGridId::Common, session_),
              CompareButtonOutcome::Refused);
    EXPECT_EQ(prompts_.notices().back(), kSwitchTableKind);
    EXPECT_EQ(table().mode(), TableMode::Surahs);
    EXPECT_EQ(table().rows().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(table().rows()[i].cells, before[i].cells);
    EXPECT_EQ(session_.searchState().searchBoxText, u"قال");
}

TEST_F(ComparisonWindowTest, AResultReplacesAGroupAndIsComparedAgain) {
    versesTable({1, 2, 3, 4, 5});
    window().FillGroupFromTable(CompareGridId::Group1, table());
    versesTable({4, 5, 6});
    window().FillGroupFromTable(CompareGridId::Group2, table());
    ASSERT_TRUE(window().Compare());
    ASSERT_EQ(numbers(CompareGridId::OnlyIn1), (std::vector<int>{1, 2, 3}));
    // Group 2 takes the rows of "only in 1", is retitled with three verses, and the earlier
    // results are cleared, so Compare must run again.
    window().ReplaceGroup(CompareGridId::Group2, CompareGridId::OnlyIn1);
    EXPECT_EQ(numbers(CompareGridId::Group2), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(window().grid(CompareGridId::Group2).title, u"المجموعة 2\n3 آيات");
    // The results were cleared.
    EXPECT_TRUE(window().grid(CompareGridId::Common).empty());
    EXPECT_EQ(window().grid(CompareGridId::Common).title, u"الآيات المشتركة");
    ASSERT_TRUE(window().Compare());
    EXPECT_EQ(numbers(CompareGridId::Common), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(numbers(CompareGridId::OnlyIn1), (std::vector<int>{4, 5}));
    EXPECT_TRUE(window().grid(CompareGridId::OnlyIn2).empty());
    // A group is never the source of a replacement.
    window().ReplaceGroup(CompareGridId::Group1, CompareGridId::Group2);
    EXPECT_EQ(numbers(CompareGridId::Group1), (std::vector<int>{1, 2, 3, 4, 5}));
}

// The show step: empty grids follow the table's kind, unless a group holds words.
TEST_F(ComparisonWindowTest, EmptyGridsFollowTheCurrentKind) {
    // Show relabels the empty grids for the mode it is given.
    window().Show(TableMode::Surahs);
    EXPECT_EQ(window().grid(CompareGridId::Group2).title, u"سُور المجموعة 2");
    EXPECT_EQ(window().kindHeader(CompareGridId::OnlyIn1), u"رقم السورة");
    EXPECT_EQ(window().nameHeader(CompareGridId::OnlyIn1), u"اسم السُورة");
    window().FillGroupWithWords(CompareGridId::Group1, {u"قال"});
    // Once a group holds words, empty grids keep word labels even when shown for verses; a
    // one-word group uses the singular form in its title.
    window().Show(TableMode::Verses);
    EXPECT_EQ(window().grid(CompareGridId::Group2).title, u"كلمات المجموعة 2");
    EXPECT_EQ(window().buttonCaption(CompareGridId::Group2), u"إرسال إلى ملف إكسل");
    EXPECT_EQ(window().grid(CompareGridId::Group1).title, u"المجموعة 1\n كلمة واحدة");
}

// The element list's words as a group, and a result's words back to the list, without repeats.
TEST_F(ComparisonWindowTest, WordsGoBetweenTheElementListAndTheGroups) {
    ElementListWindow list;
    for (const auto* e : {u"قال", u"موسى", u"ربك"})
        list.add(e);
    // The element list's words fill group 1 in list order and switch it to word labels.
    SendElementListToComparison(list, window_, CompareGridId::Group1);
    EXPECT_EQ(column(CompareGridId::Group1, comparecol::Name), list.elements());
    EXPECT_EQ(window().kindHeader(CompareGridId::Group1), u"رقم الكلمة");
    window().FillGroupWithWords(CompareGridId::Group2, {u"ربك", u"نوح", u"قال", u"نوح"});
    ASSERT_TRUE(window().Compare());
    // The repeated word in group 2 has no partner, so both of its copies land in "only in 2".
    ASSERT_EQ(column(CompareGridId::OnlyIn2, comparecol::Name),
              (std::vector<std::u16string>{u"نوح", u"نوح"}));

    // With false, the group's words are added to the list in order, skipping any word already in
    // the list.
    AddComparisonWordsToElementList(window_, CompareGridId::Group2, list, false);
    EXPECT_EQ(list.elements(), (std::vector<std::u16string>{u"قال", u"موسى", u"ربك", u"نوح"}));
    // With true, the list is replaced by the grid's words, and the duplicate is added once.
    AddComparisonWordsToElementList(window_, CompareGridId::OnlyIn2, list, true);
    EXPECT_EQ(list.elements(), std::vector<std::u16string>{u"نوح"});

    // Verses do not go to the list.
    versesTable({1, 2});
    window().FillGroupFromTable(CompareGridId::Group1, table());
    // A verse group cannot go to the element list: the option is off and the call leaves the list
    // as it was.
    EXPECT_FALSE(window().toElementListEnabled(CompareGridId::Group1));
    AddComparisonWordsToElementList(window_, CompareGridId::Group1, list, true);
    EXPECT_EQ(list.elements(), std::vector<std::u16string>{u"نوح"});
}

} // namespace
} // namespace mizwar
