/*
 * Checks the unit chooser, which lists surahs, parts, hizbs or pages, selects some of them, and
 * applies show, isolate, exclude or add to the session's verse table; KeepRowsWhere is checked as
 * well. The fixture builds a Session on scripted prompts, so notices and questions are recorded
 * and answers can be queued. The chooser is given the session's corpus, table, prompts and
 * page-numbering setting. Every case starts from a table of all verses. Helpers refill the table
 * with chosen verses or surahs, and choose drives the chooser through Open, Shown, a fresh
 * selection, the action and Apply, in that order.
 */
#include "corpus/corpus_tables.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "table/keep_rows.h"
#include "table/unit_chooser.h"
#include "table/verse_table.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
namespace {

int number(const std::u16string& cell) {
    // Parses the ASCII digits of a cell as an int; an empty cell reads as 0.
    return cell.empty() ? 0 : std::stoi(std::string(cell.begin(), cell.end()));
}

// The 28 Medinan surahs as the surah table lists them.
const std::set<int> kMedinan = {2,  3,  4,  5,  8,  9,  13, 22, 24, 33, 47, 48, 49, 55,
                                57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 76, 98, 99, 110};

// The primes up to n by trial division.
std::vector<int> primesUpTo(int n) {
    std::vector<int> primes;
    // Trial division up to the square root of k gives the reference lists for the prime
    // selections.
    for (int k = 2; k <= n; ++k) {
        bool prime = true;
        for (int d = 2; d * d <= k && prime; ++d)
            prime = k % d != 0;
        if (prime)
            primes.push_back(k);
    }
    return primes;
}

// Both ends are included, and the result is empty when from > to.
std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int k = from; k <= to; ++k)
        r.push_back(k);
    return r;
}

class UnitChooserTest : public ::testing::Test {
protected:
    // prompts_ is declared before session_ and chooser_, so it is built first and can be handed to
    // both. The body shows all verses, giving each case a table of kVerseTotal rows.
    UnitChooserTest()
        : session_(Settings{}, prompts_), chooser_(session_.corpus(), session_.table(), prompts_,
                                                   session_.settings().modernPageNumbering) {
        table().ShowAllVerses();
    }
    VerseTable& table() { return session_.table(); }

    // The table's row keys: VerseNo in verse mode, SurahNo in surah mode.
    std::vector<int> keys() {
        std::vector<int> out;
        // An empty table yields no keys without its rows being read.
        if (table().isEmpty())
            return out;
        for (const ResultRow& r : table().rows())
            out.push_back(number(r[numberColumn(table().mode())]));
        return out;
    }
    // The position column holds the row numbers, 1 to rowCount after a fill.
    std::vector<int> positions() {
        std::vector<int> out;
        for (const ResultRow& r : table().rows())
            out.push_back(number(r[positionColumn(table().mode())]));
        return out;
    }
    // Rows 1..n are written with each verse's active text, and only then does keepRows(n, true)
    // followed by finishFill(n, false) cut the table down to those n rows.
    void tableOfVerses(const std::vector<int>& verses) {
        int n = 0;
        for (int v : verses)
            table().setVerseRow(++n, v, session_.corpus().ActiveLine(v));
        table().hideRepetitionColumn();
        table().keepRows(n, true);
        table().finishFill(n, false);
    }
    void tableOfSurahs(const std::vector<int>& surahs) {
        // The table switches to surah mode first, so the setSurahRow calls fill a surah table.
        table().ShowAllSurahs();
        int n = 0;
        for (int s : surahs)
            table().setSurahRow(++n, s);
        table().keepRows(n, true);
        table().finishFill(n, false);
    }
    // Opens kind `kind`, selects `numbers`, checks `action` and presses OK.
    bool choose(TextUnit kind, const std::vector<int>& numbers, ChooserAction action) {
        chooser_.Open(kind);
        chooser_.Shown();
        // Clears any earlier selection; items are 0-based, so unit number n is item n-1. The
        // result is Apply's, which is false when the choice is refused.
        chooser_.setSelection({});
        for (int n : numbers)
            chooser_.setSelected(n - 1, true);
        chooser_.setAction(action);
        return chooser_.Apply();
    }

    ScriptedPrompts prompts_;
    Session session_;
    UnitChooser chooser_;
};

TEST_F(UnitChooserTest, KeepRowsWhereMovesTheRowsAndLeavesThePositions) {
    // Verse 13 is 1-based row 4 and gets repetition 7; KeepRowsWhere moves the odd verses to the
    // front and returns 3, and keepRows drops the rest. Row 2 then holds verse 13 with its values,
    // while the positions read 1, 2, 3 again.
    tableOfVerses({10, 11, 12, 13, 14, 15});
    table().setRepetition(4, 7);
    const int kept =
        KeepRowsWhere(table(), [](const ResultRow& r) { return number(r[col::VerseNo]) % 2 == 1; });
    EXPECT_EQ(kept, 3);
    table().keepRows(kept, false);
    EXPECT_EQ(keys(), (std::vector<int>{11, 13, 15}));
    EXPECT_EQ(positions(), (std::vector<int>{1, 2, 3}));
    // The row of verse 13 carries its repetition and its own text with it.
    EXPECT_EQ(table().cell(2, col::Repetition), u"7");
    EXPECT_EQ(table().cell(2, col::Text), session_.corpus().ActiveLine(13));
    // None kept: the table stays as it was.
    EXPECT_EQ(KeepRowsWhere(table(), [](const ResultRow&) { return false; }), 0);
    EXPECT_EQ(keys(), (std::vector<int>{11, 13, 15}));
}

TEST_F(UnitChooserTest, ListsEachKindWithItsTexts) {
    struct Case {
        TextUnit kind;
        std::size_t items;
        int columns;
        std::u16string first, last, caption;
    };
    // Each kind gives its item count, grid columns, first and last item texts, and caption; pages
    // run 001 to 604.
    const Case cases[] = {
        {TextUnit::Surahs, 114, 8, u"001-الفاتحة", u"114-الناس", u"اختيار السور"},
        {TextUnit::Parts, 30, 2, u"الجزء 01", u"الجزء 30", u"اختيار الأجزاء"},
        {TextUnit::Hizbs, 60, 4, u"الحزب 01", u"الحزب 60", u"اختيار الأحزاب"},
        {TextUnit::Pages, 604, 15, u"001", u"604", u"اختيار الصفحات"},
    };
    for (const Case& c : cases) {
        chooser_.Open(c.kind);
        ASSERT_EQ(chooser_.items().size(), c.items);
        EXPECT_EQ(chooser_.columns(), c.columns);
        EXPECT_EQ(chooser_.items().front(), c.first);
        EXPECT_EQ(chooser_.items().back(), c.last);
        EXPECT_EQ(chooser_.caption(), c.caption);
    }
    chooser_.Open(TextUnit::Parts);
    chooser_.setSelected(0, true);
    chooser_.setSelected(29, true);
    EXPECT_EQ(chooser_.countLine(), u"عدد الأجزاء المحددة  2");
    EXPECT_EQ(chooser_.chooseLabel(), u"حدد الأجزاء التي تريدها");
}

TEST_F(UnitChooserTest, ShowOfPartsOneAndThirtyGivesTheirVerses) {
    tableOfVerses({300, 301});
    ASSERT_TRUE(choose(TextUnit::Parts, {1, 30}, ChooserAction::Show));
    // Part 2 begins at verse 149 and part 30 at verse 5,673.
    std::vector<int> expected = range(1, 148);
    const std::vector<int> last = range(5673, 6236);
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(keys(), expected);
    EXPECT_EQ(table().rowCount(), 712);
    EXPECT_EQ(positions(), range(1, 712));
    EXPECT_TRUE(prompts_.notices().empty());
}

TEST_F(UnitChooserTest, PagesFollowTheChosenNumbering) {
    // Page 121 is verses 747–752 under the modern numbering and 746–751 under the other; 36 pages
    // differ between the two.
    ASSERT_TRUE(choose(TextUnit::Pages, {121}, ChooserAction::Show));
    EXPECT_EQ(keys(), range(747, 752));
    // The check box of the page numbering writes the session's setting.
    chooser_.setModernPages(false);
    EXPECT_FALSE(session_.settings().modernPageNumbering);
    ASSERT_TRUE(choose(TextUnit::Pages, {121}, ChooserAction::Show));
    EXPECT_EQ(keys(), range(746, 751));
    EXPECT_EQ(pagesDifferingBetweenNumberings().size(), 36u);
}

TEST_F(UnitChooserTest, IsolateOfAnAbsentSurahKeepsTheTable) {
    tableOfVerses(range(8, 20)); // verses of surah 2
    const std::vector<int> before = keys();
    // Verses 8–20 lie in surah 2, so isolating surah 1 matches no row: Apply returns false, one
    // notice is recorded, and the table is unchanged.
    EXPECT_FALSE(choose(TextUnit::Surahs, {1}, ChooserAction::Isolate));
    EXPECT_EQ(prompts_.notices(),
              std::vector<std::u16string>{u"ما اخترته غير موجود في جدول الآيات"});
    EXPECT_EQ(keys(), before);
}

TEST_F(UnitChooserTest, IsolateAndExcludeKeepTheRowsOfTheUnits) {
    tableOfVerses({1, 8, 148, 149, 300, 6236});
    // Parts 1 and 30 keep 1, 8 and 148 (part 1) and 6236 (part 30), dropping 149 and 300;
    // excluding surah 2 then drops 8 and 148.
    ASSERT_TRUE(choose(TextUnit::Parts, {1, 30}, ChooserAction::Isolate));
    EXPECT_EQ(keys(), (std::vector<int>{1, 8, 148, 6236}));
    ASSERT_TRUE(choose(TextUnit::Surahs, {2}, ChooserAction::Exclude));
    EXPECT_EQ(keys(), (std::vector<int>{1, 6236}));
}

TEST_F(UnitChooserTest, ExcludeOfTheMeccanSurahsLeavesTheMedinanVerses) {
    chooser_.Open(TextUnit::Surahs);
    chooser_.Shown();
    chooser_.SelectRevelation(RevelationChoice::Meccan);
    // 114 − 28 Medinan = 86 Meccan surahs; excluding them leaves the verses of the Medinan surahs,
    // 1623 rows.
    EXPECT_EQ(chooser_.selectedCount(), 86);
    chooser_.setAction(ChooserAction::Exclude);
    ASSERT_TRUE(chooser_.Apply());
    std::vector<int> expected;
    for (int v = 1; v <= kVerseTotal; ++v)
        if (kMedinan.contains(CorpusTables::SurahOf(v)))
            expected.push_back(v);
    EXPECT_EQ(keys(), expected);
    EXPECT_EQ(table().rowCount(), 1623);
}

TEST_F(UnitChooserTest, AddInSurahModePutsTheChosenFirst) {
    tableOfSurahs({5, 2});
    // Surah 2 is already in the table and is not duplicated; the chosen 2 and 9 come first in
    // number order, then the rest, and the sort state is reset to kNoSort.
    ASSERT_TRUE(choose(TextUnit::Surahs, {2, 9}, ChooserAction::Add));
    EXPECT_EQ(keys(), (std::vector<int>{2, 9, 5}));
    EXPECT_EQ(table().sortState().column, kNoSort);
}

TEST_F(UnitChooserTest, AddInVerseModeAppendsTheMissingVerses) {
    tableOfVerses({5, 300});
    // Surah 1 is verses 1–7; verse 5 is already present, so 1, 2, 3, 4, 6 and 7 follow the
    // existing rows.
    ASSERT_TRUE(choose(TextUnit::Surahs, {1}, ChooserAction::Add));
    EXPECT_EQ(keys(), (std::vector<int>{5, 300, 1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(table().sortState().column, kNoSort);
}

TEST_F(UnitChooserTest, ShowInSurahModeListsTheSurahs) {
    tableOfSurahs({1, 2, 3});
    // Show in surah mode lists the chosen surahs in number order, 4 and 9; isolating surah 7,
    // which is not in that table, is then refused with the surah-mode notice.
    ASSERT_TRUE(choose(TextUnit::Surahs, {9, 4}, ChooserAction::Show));
    EXPECT_EQ(keys(), (std::vector<int>{4, 9}));
    EXPECT_FALSE(choose(TextUnit::Surahs, {7}, ChooserAction::Isolate));
    EXPECT_EQ(prompts_.notices().back(), u"السور التي قمت بتحديدها لا وجود لها في الجدول");
}

TEST_F(UnitChooserTest, NothingSelectedIsRefused) {
    // With no selection Apply is refused and the table keeps all its verses.
    EXPECT_FALSE(choose(TextUnit::Surahs, {}, ChooserAction::Show));
    EXPECT_EQ(prompts_.notices(), std::vector<std::u16string>{u"لم يتم تحديد أي شيء"});
    EXPECT_EQ(table().rowCount(), kVerseTotal);
}

TEST_F(UnitChooserTest, AnEmptyTableOffersShowOnly) {
    table().showNoResult();
    chooser_.Open(TextUnit::Surahs);
    chooser_.Shown();
    // On an empty table only Show stays checked, and setAction for another action leaves it so.
    EXPECT_EQ(chooser_.actions().checked, ChooserAction::Show);
    EXPECT_FALSE(chooser_.actions().enabled(ChooserAction::Isolate));
    chooser_.setAction(ChooserAction::Exclude);
    EXPECT_EQ(chooser_.actions().checked, ChooserAction::Show);
}

TEST_F(UnitChooserTest, TheMenuSelectsByNumber) {
    chooser_.Open(TextUnit::Surahs);
    // Opening letters select 29 surahs and same order selects 38, 71 and 82; there are 30 primes
    // up to 114, 110 up to 604, and 302 odd pages. Index 0 is page 1, odd, and index 1 is page 2.
    chooser_.SelectOpeningLetters();
    EXPECT_EQ(chooser_.selectedCount(), 29);
    chooser_.SelectSameOrder();
    EXPECT_EQ(chooser_.selectedNumbers(), (std::vector<int>{38, 71, 82}));
    chooser_.SelectPrimes();
    EXPECT_EQ(chooser_.selectedNumbers(), primesUpTo(114));
    EXPECT_EQ(chooser_.selectedCount(), 30);
    chooser_.Open(TextUnit::Pages);
    chooser_.SelectPrimes();
    EXPECT_EQ(chooser_.selectedNumbers(), primesUpTo(604));
    EXPECT_EQ(chooser_.selectedCount(), 110);
    chooser_.SelectOdd();
    EXPECT_EQ(chooser_.selectedCount(), 302);
    EXPECT_TRUE(chooser_.isSelected(0));
    EXPECT_FALSE(chooser_.isSelected(1));

    chooser_.Open(TextUnit::Parts);
    // The answer is queued before SelectMultiples asks for it; 7 selects 7 to 28 among 30 parts,
    // and 0 is refused with a notice while the earlier selection stays.
    prompts_.queueAnswer(u"7");
    chooser_.SelectMultiples();
    EXPECT_EQ(chooser_.selectedNumbers(), (std::vector<int>{7, 14, 21, 28}));
    prompts_.queueAnswer(u"0");
    chooser_.SelectMultiples();
    EXPECT_EQ(prompts_.notices().back(), u"أدخل عددا طبيعيا أكبر من الصفر");
    EXPECT_EQ(chooser_.selectedNumbers(), (std::vector<int>{7, 14, 21, 28}));
    EXPECT_EQ(prompts_.questions().back().prompt, u"قابلية القسمة على ");
}

TEST_F(UnitChooserTest, InvertSwapsTheRevelationButtons) {
    chooser_.Open(TextUnit::Surahs);
    // Inverting 28 Medinan surahs selects the 86 Meccan ones, so index 1, surah 2, is cleared;
    // inverting an empty selection reports All.
    chooser_.SelectRevelation(RevelationChoice::Medinan);
    EXPECT_EQ(chooser_.selectedCount(), 28);
    chooser_.Invert();
    EXPECT_EQ(chooser_.revelation(), RevelationChoice::Meccan);
    EXPECT_EQ(chooser_.selectedCount(), 86);
    EXPECT_FALSE(chooser_.isSelected(1));
    chooser_.setSelection({});
    chooser_.Invert();
    EXPECT_EQ(chooser_.revelation(), RevelationChoice::All);
}

TEST_F(UnitChooserTest, TypingSelectsOneItem) {
    chooser_.Open(TextUnit::Surahs);
    // Typed returns the text it kept: "115" is cut to "11" because there are 114 surahs, and "605"
    // to "60" because there are 604 pages. The hint describes the surah selected by name.
    EXPECT_EQ(chooser_.Typed(u"114"), u"114");
    EXPECT_EQ(chooser_.selectedNumbers(), std::vector<int>{114});
    // A name from its start; a text no name begins with loses its characters again.
    EXPECT_EQ(chooser_.Typed(u"البقرة"), u"البقرة");
    EXPECT_EQ(chooser_.selectedNumbers(), std::vector<int>{2});
    EXPECT_EQ(chooser_.listHint(), u"سُورة البقرة مـدنية ترتيب نزولها 87");
    EXPECT_EQ(chooser_.Typed(u"يوسفز"), u"يوسف");
    EXPECT_EQ(chooser_.selectedNumbers(), std::vector<int>{12});
    EXPECT_EQ(chooser_.Typed(u"115"), u"11");
    EXPECT_EQ(chooser_.selectedNumbers(), std::vector<int>{11});
    chooser_.Open(TextUnit::Pages);
    EXPECT_EQ(chooser_.Typed(u"605"), u"60");
    EXPECT_EQ(chooser_.selectedNumbers(), std::vector<int>{60});
}

TEST_F(UnitChooserTest, SelectUnitsHandsOverTheGroupedUnits) {
    // SelectUnits sets the kind and the selection without a call to Open, and countLine follows
    // the new kind.
    chooser_.SelectUnits(TextUnit::Hizbs, {3, 60});
    EXPECT_EQ(chooser_.kind(), TextUnit::Hizbs);
    EXPECT_EQ(chooser_.selectedNumbers(), (std::vector<int>{3, 60}));
    EXPECT_EQ(chooser_.countLine(), u"عدد الأحزاب المحددة  2");
}

} // namespace
} // namespace mizwar
