// The searches that compare the verses with one another, against hash-map scans of the standard
// orthography without marks made here.

#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/number_text.h"
#include "search/alike_verses.h"
#include "search/search_state.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/corpus_scans.h"
#include "support/scripted_prompts.h"
#include "table/verse_table.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace mizwar {
namespace {

using testing::corpusIn;

// VerseNo (SurahNo) → the column asked for, of every row of the table.
std::map<int, std::int64_t> tableColumn(const VerseTable& t, int column) {
    // The number column depends on the table's mode, so the same helper reads verse tables and
    // surah tables. An empty table gives an empty map.
    std::map<int, std::int64_t> rows;
    if (!t.isEmpty())
        for (const ResultRow& r : t.rows())
            rows[static_cast<int>(DigitsToInt(r[numberColumn(t.mode())]))] = DigitsToInt(r[column]);
    return rows;
}

std::vector<std::u16string> tokens(std::u16string_view text) {
    std::vector<std::u16string> out;
    std::u16string w;
    // The loop runs one step past the end so that a final word is flushed. Runs of spaces yield no
    // empty tokens: " a  b" gives "a" and "b". Only U+0020 separates.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ') {
            w.push_back(text[i]);
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    return out;
}

struct AlikeVerses : ::testing::Test {
    ScriptedPrompts prompts;
    // All the expected scans compare texts of the standard orthography without marks, so the
    // session is built on that rendering.
    Session session{Settings{}, prompts, corpusIn(TextRendering::StandardWithoutMarks)};

    const std::u16string& line(int v) const { return session.corpus().ActiveLine(v); }

    // Rows 1..n grouped by `key`: the size of each row's group.
    template <class Key> std::vector<std::int64_t> groupSizes(int n, Key key) const {
        std::unordered_map<std::u16string, std::int64_t> sizes;
        for (int v = 1; v <= n; ++v)
            ++sizes[key(v)];
        std::vector<std::int64_t> out(static_cast<std::size_t>(n) + 1);
        for (int v = 1; v <= n; ++v)
            out[static_cast<std::size_t>(v)] = sizes[key(v)];
        return out;
    }
};

TEST_F(AlikeVerses, DistinctRepeatedAndGroupedVersesFollowTheScanOfTheTexts) {
    // Maps each text to its first verse. The group size is credited to that first verse, and every
    // later verse with the same text counts as a repeat.
    std::unordered_map<std::u16string, int> first;
    std::map<int, std::int64_t> distinct, groups;
    std::set<int> repeats;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto [at, fresh] = first.try_emplace(line(v), v);
        ++distinct[at->second];
        if (!fresh)
            repeats.insert(v);
    }
    std::set<int> single;
    for (const auto& [v, n] : distinct) {
        if (n >= 2)
            groups[v] = n;
        else
            single.insert(v);
    }
    // These fixed counts for the data hold the scan: 6054 distinct texts, and the text of 2:1
    // shared by six verses.
    ASSERT_EQ(distinct.size(), 6054u);
    const VerseNo v2_1 = CorpusTables::FirstVerseOf(2);
    EXPECT_EQ(distinct[v2_1], 6);

    EXPECT_TRUE(RepeatedVerses(session.searchContext(), RepeatKind::Distinct, false).searched);
    // Distinct rows carry the group size in the spare column, keyed by the first verse of each
    // text.
    EXPECT_EQ(tableColumn(session.table(), col::Spare), distinct);
    EXPECT_FALSE(session.table().repetitionShown());

    RepeatedVerses(session.searchContext(), RepeatKind::Repeats, false);
    std::set<int> got;
    for (const auto& [v, c] : tableColumn(session.table(), col::Spare))
        got.insert(v);
    EXPECT_EQ(got, repeats);

    RepeatedVerses(session.searchContext(), RepeatKind::Groups, false);
    // Groups keep only texts shared by two or more verses, with the size in the shown repetition
    // column.
    EXPECT_EQ(tableColumn(session.table(), col::Repetition), groups);
    EXPECT_TRUE(session.table().repetitionShown());
    EXPECT_EQ(groups.size(), 98u);

    SingularRows(session.searchContext(), SingularKey::Text, false);
    got.clear();
    for (const auto& [v, c] : tableColumn(session.table(), col::Spare)) {
        got.insert(v);
        EXPECT_EQ(c, 1);
    }
    // Singular rows are the verses whose text occurs once, with 1 in the spare column.
    EXPECT_EQ(got, single);
    EXPECT_TRUE(prompts.notices().empty());
}

TEST_F(AlikeVerses, SingularRowsByEachKey) {
    // The table's own columns give the words and the measure of every verse.
    session.table().ShowAllVerses();
    std::vector<std::u16string> words(kVerseTotal + 1), measure(kVerseTotal + 1);
    for (int v = 1; v <= kVerseTotal; ++v) {
        words[static_cast<std::size_t>(v)] = session.table().cell(v, col::Words);
        measure[static_cast<std::size_t>(v)] = session.table().cell(v, col::Measure);
    }
    const auto lastLetter = [&](int v) {
        const std::u16string& t = line(v);
        // Looks only at the last nine characters: i runs from size down to size - 8. If all nine
        // are spaces the key is a space, which matches the LastLetterOf check below.
        for (std::size_t i = t.size(); i > 0 && i + 9 > t.size(); --i)
            if (t[i - 1] != u' ')
                return std::u16string(1, t[i - 1]);
        return std::u16string(u" ");
    };
    const std::pair<SingularKey, std::function<std::u16string(int)>> keys[] = {
        {SingularKey::Number, [](int v) { return DecimalText(CorpusTables::VerseInSurah(v)); }},
        {SingularKey::Words, [&](int v) { return words[static_cast<std::size_t>(v)]; }},
        {SingularKey::Measure, [&](int v) { return measure[static_cast<std::size_t>(v)]; }},
        {SingularKey::FirstLetter, [&](int v) { return line(v).substr(0, 1); }},
        {SingularKey::LastLetter, lastLetter},
        {SingularKey::FirstWord, [&](int v) { return tokens(line(v)).front(); }},
        {SingularKey::LastWord, [&](int v) { return tokens(line(v)).back(); }},
    };
    for (const auto& [key, keyOf] : keys) {
        // The wanted rows are the verses whose key no other verse shares.
        const auto sizes = groupSizes(kVerseTotal, keyOf);
        std::set<int> want;
        for (int v = 1; v <= kVerseTotal; ++v)
            if (sizes[static_cast<std::size_t>(v)] == 1)
                want.insert(v);
        SingularRows(session.searchContext(), key, false);
        std::set<int> got;
        for (const auto& [v, c] : tableColumn(session.table(), col::Spare))
            got.insert(v);
        EXPECT_EQ(got, want) << static_cast<int>(key);
    }
    // By number: the verses 228 to 286 of al-Baqarah, the only surah that long; the first
    // letter: 30:41 alone; the last letter: 41:51 and 110:1.
    SingularRows(session.searchContext(), SingularKey::Number, false);
    // Only al-Baqarah has verse numbers 228 to 286, so the Number key leaves 59 singular rows.
    EXPECT_EQ(session.table().rowCount(), 59);
    SingularRows(session.searchContext(), SingularKey::FirstLetter, false);
    EXPECT_EQ(tableColumn(session.table(), col::Spare),
              (std::map<int, std::int64_t>{{CorpusTables::FirstVerseOf(30) + 40, 1}}));

    // Surahs by their number of verses, each with 1 in the count column.
    session.table().ShowAllSurahs();
    const auto sizes =
        groupSizes(kSurahTotal, [](int s) { return DecimalText(CorpusTables::VerseCount(s)); });
    std::map<int, std::int64_t> want;
    for (int s = 1; s <= kSurahTotal; ++s)
        if (sizes[static_cast<std::size_t>(s)] == 1)
            want[s] = 1;
    SingularRows(session.searchContext(), SingularKey::Number, false);
    EXPECT_EQ(tableColumn(session.table(), col::Repetition), want);
    EXPECT_EQ(want.size(), 53u);
}

TEST_F(AlikeVerses, IdenticalAndContainingVersesOfTheVerseShown) {
    session.searchState().searchBoxText = u"تكذبان";
    // A text search puts 55:13 in the table so that its row can be selected as the shown verse.
    RunSearch(session, u"تكذبان", false, 0, 0, 0);
    const VerseNo v55_13 = CorpusTables::FirstVerseOf(55) + 12;
    int shown = 0;
    for (int r = 1; r <= session.table().rowCount(); ++r)
        if (DigitsToInt(session.table().cell(r, col::VerseNo)) == v55_13)
            shown = r;
    ASSERT_GT(shown, 0);
    session.table().ShowRow(shown);
    // These cells are read before the next search replaces the table. Every identical-verse row
    // must carry them unchanged.
    const std::u16string count = session.table().cell(shown, col::Repetition);
    const std::u16string hits = session.table().cell(shown, col::Hits);
    std::set<int> same;
    for (int v = 1; v <= kVerseTotal; ++v)
        if (line(v) == line(v55_13))
            same.insert(v);
    ASSERT_EQ(same.size(), 31u);
    EXPECT_TRUE(IdenticalVerses(session.searchContext()).searched);
    std::set<int> got;
    for (const ResultRow& r : session.table().rows()) {
        got.insert(static_cast<int>(DigitsToInt(r[col::VerseNo])));
        EXPECT_EQ(r[col::Repetition], count);
        EXPECT_EQ(r[col::Hits], hits);
    }
    EXPECT_EQ(got, same);

    // F10 on 2:1 «الم»: anywhere in mode 0, as a whole word in mode 3; the options stay.
    const auto containing = [&](int v, int mode) {
        session.searchOptions().IndependenceMode.set(mode);
        session.table().ShowAllVerses();
        session.table().ShowRow(v);
        ContainingVerses(session.searchContext());
        EXPECT_EQ(session.searchOptions().IndependenceMode.effective, mode);
        EXPECT_FALSE(session.searchOptions().Exact.effective);
        std::set<int> rows;
        if (!session.table().isEmpty())
            for (const ResultRow& r : session.table().rows())
                rows.insert(static_cast<int>(DigitsToInt(r[col::VerseNo])));
        return rows;
    };
    const VerseNo v2_1 = CorpusTables::FirstVerseOf(2);
    std::set<int> anywhere, whole;
    for (int v = 1; v <= kVerseTotal; ++v) {
        if (line(v).find(u"الم") != std::u16string::npos)
            anywhere.insert(v);
        for (const std::u16string& w : tokens(line(v)))
            if (w == u"الم")
                whole.insert(v);
    }
    EXPECT_EQ(containing(v2_1, 0), anywhere);
    EXPECT_EQ(containing(v2_1, 3), whole);
    EXPECT_EQ(whole.size(), 6u);
    // The text of verse 1 occurs, in mode 0, only in itself and in 27:30.
    EXPECT_EQ(containing(1, 0), (std::set<int>{1, CorpusTables::FirstVerseOf(27) + 29}));
}

TEST_F(AlikeVerses, SameFirstAndLastLetterCountsThatLetterWhateverTheOptions) {
    session.table().ShowAllVerses();
    std::map<int, std::int64_t> want;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const std::u16string& t = line(v);
        // The count is every occurrence of the end letter in the line, not just the two ends. The
        // result must not depend on the independence mode.
        if (t.front() == t.back())
            want[v] = static_cast<std::int64_t>(std::count(t.begin(), t.end(), t.front()));
    }
    ASSERT_FALSE(want.empty());
    for (int mode : {0, 3}) {
        session.table().ShowAllVerses();
        session.searchOptions().IndependenceMode.set(mode);
        EXPECT_TRUE(SameFirstAndLastLetter(session.searchContext()).searched);
        EXPECT_EQ(tableColumn(session.table(), col::Repetition), want) << mode;
        EXPECT_EQ(session.searchOptions().IndependenceMode.effective, mode);
    }
    EXPECT_EQ(want[CorpusTables::FirstVerseOf(2) + 104], 10);
}

TEST_F(AlikeVerses, RowsWithoutARepeatedWordOrLetter) {
    std::set<int> want;
    for (int v = 1; v <= kVerseTotal; ++v) {
        const auto w = tokens(line(v));
        // A verse qualifies when removing duplicate tokens does not shrink its word list.
        if (std::set<std::u16string>(w.begin(), w.end()).size() == w.size())
            want.insert(v);
    }
    RowsWithoutRepeats(session.searchContext(), true, false);
    std::set<int> got;
    for (const auto& [v, c] : tableColumn(session.table(), col::Spare))
        got.insert(v);
    EXPECT_EQ(got, want);
    EXPECT_EQ(want.size(), 4393u);

    // Letters with every written form its own letter, with and without the alefs unified.
    CorpusStore separated = corpusIn(TextRendering::StandardWithoutMarks);
    CountingOptions counting = separated.countingOptions();
    counting.alphabetMode = AlphabetMode::AllSeparated;
    separated.SetCountingOptions(counting);
    Session own{Settings{}, prompts, std::move(separated)};
    for (bool unify : {false, true}) {
        own.searchOptions().UnifyAlefs.set(unify);
        std::set<int> noRepeat;
        for (int v = 1; v <= kVerseTotal; ++v) {
            std::set<char16_t> seen;
            bool repeated = false;
            for (char16_t c : line(v)) {
                if (c == u' ')
                    continue;
                const bool alef = std::u16string_view(u"اأإآٱ").find(c) != std::u16string::npos;
                // Once a repeat is found, the || keeps it. With unify on, all five alef forms go
                // into the set as one plain alef.
                repeated = repeated || !seen.insert(unify && alef ? u'ا' : c).second;
            }
            if (!repeated)
                noRepeat.insert(v);
        }
        RowsWithoutRepeats(own.searchContext(), false, false);
        std::set<int> rows;
        if (!own.table().isEmpty())
            for (const auto& [v, c] : tableColumn(own.table(), col::Spare))
                rows.insert(v);
        EXPECT_EQ(rows, noRepeat) << unify;
    }
}

TEST(AlikeVersesParts, KeysOfATextAndTheMenu) {
    EXPECT_EQ(LastLetterOf(u"قال ربي"), u'ي');
    // Only the last nine characters are searched, so a letter followed by ten spaces yields a
    // space.
    EXPECT_EQ(LastLetterOf(u"ب          "), u' ');
    // A lone "،" is not taken as a word, and neither is the closing mark in the next check.
    EXPECT_EQ(FirstWordOf(u" ، قالوا ربنا"), u"قالوا");
    EXPECT_EQ(LastWordOf(u"قالوا ربنا ۝"), u"ربنا");
    // A word after 120 leading spaces is not found, so the first word is empty.
    EXPECT_EQ(FirstWordOf(std::u16string(120, u' ') + u"كتب"), u"");
    // The two argument sets must give different captions and different enabled flags.
    const AlikeVersesMenu roots = AlikeVersesMenuState(true, true, false, true, 1);
    EXPECT_EQ(roots.number, u"عدد الآيات");
    EXPECT_EQ(roots.firstWord, u"الجذر الذي تبدأ به");
    EXPECT_EQ(roots.noRepeatedWords, u"التي لا يوجد بها جذور مكررة");
    EXPECT_FALSE(roots.versesOnlyShown);
    EXPECT_FALSE(roots.groupsEnabled);
    const AlikeVersesMenu words = AlikeVersesMenuState(false, false, true, false, 1);
    EXPECT_EQ(words.lastWord, u"الكلمة التي تنتهي بها");
    EXPECT_FALSE(words.shownRowEnabled);
    EXPECT_TRUE(words.groupsEnabled);
}

} // namespace
} // namespace mizwar
