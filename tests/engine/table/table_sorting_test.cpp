/*
 * Checks the locale comparison and the building of sort keys that order the result table. Rows are
 * made with verseRow, buildSortKeys turns one column of the rows into one key string per row for a
 * table mode, and sortedOrder turns the keys into a permutation of row indices, ascending or
 * descending. The helper order chains those two steps. The cases check the key layout field by
 * field, numeric order for wide and signed values, ties broken by VerseNo, the sort labels, and
 * the fixed-width percentage cell.
 */
#include "table/locale_order.h"
#include "table/table_sorting.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace mizwar {
namespace {

// Builds a verse-mode row with VerseNo and word count, and text and repetition that default to
// empty and "0"; Percentage is the zero-padded "000.00000", because the keys append it verbatim.
ResultRow verseRow(int verseNo, std::u16string words, std::u16string text = u"",
                   std::u16string repetition = u"0") {
    ResultRow r;
    const std::string digits = std::to_string(verseNo);
    // The digits from std::to_string are ASCII, so widening each char to char16_t gives the same
    // number in UTF-16.
    r[col::VerseNo] = std::u16string(digits.begin(), digits.end());
    r[col::Words] = std::move(words);
    r[col::Text] = std::move(text);
    r[col::Repetition] = std::move(repetition);
    r[col::Percentage] = u"000.00000";
    return r;
}

// Returns the row indices sorted by one column, with the fourth buildSortKeys argument off, the
// flag the signed-values case runs both ways.
std::vector<std::size_t> order(TableMode mode, int column, const std::vector<ResultRow>& rows,
                               bool descending) {
    return sortedOrder(buildSortKeys(mode, column, rows, false), descending);
}

TEST(LocaleOrder, IgnoresCaseButNotMarksOrLetters) {
    EXPECT_EQ(localeCompare(u"abc", u"ABC"), 0);
    EXPECT_LT(localeCompare(u"abc", u"abd"), 0);
    // A mark makes a difference, but a smaller one than a letter.
    EXPECT_NE(localeCompare(u"كَتَبَ", u"كتب"), 0);
    // Against a text whose last letter differs, the marked spelling still sorts first, so the
    // letter outweighs the marks.
    EXPECT_LT(localeCompare(u"كَتَبَ", u"كتم"), 0);
    // Arabic letters in alphabetical order.
    EXPECT_LT(localeCompare(u"باب", u"تاب"), 0);
    EXPECT_LT(localeCompare(u"ا", u"ي"), 0);
    // Zero-padded numbers compare as numbers.
    EXPECT_LT(localeSortKey(u"009:0001"), localeSortKey(u"010:0001"));
}

// The expected order is a stable sort by localeCompare; each position is checked by equality under
// localeCompare, not by index, because texts that compare equal may land in either order.
TEST(LocaleOrder, SortingByPrimaryKeysFirstGivesTheFullOrder) {
    // Texts that differ in letters, in marks only, in case only, or not at all.
    const std::u16string alphabet = u"ابتةثىيءأإآلم َُِّْ0123456789aAbB:.";
    std::vector<std::u16string> texts;
    unsigned seed = 12345;
    // A linear congruential generator with a fixed seed, so the 400 texts are the same on every
    // run.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Keeps bits 16 to 30 of the state, a value in 0..32767.
        return (seed >> 16) & 0x7FFF;
    };
    for (int i = 0; i < 400; ++i) {
        std::u16string t;
        // Lengths of 1 to 6 drawn from a small alphabet make repeats and near-repeats likely, so
        // ties in letters, marks and case all occur.
        const unsigned length = 1 + next() % 6;
        for (unsigned k = 0; k < length; ++k)
            t += alphabet[next() % alphabet.size()];
        texts.push_back(t);
    }
    // Three spellings of the same letters that differ only in their marks.
    texts.push_back(u"كَتَبَ");
    texts.push_back(u"كتب");
    texts.push_back(u"كُتُب");
    std::vector<std::size_t> expected(texts.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = i;
    std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
        return localeCompare(texts[a], texts[b]) < 0;
    });
    const std::vector<std::size_t> got = sortedOrder(texts, false);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(localeCompare(texts[got[i]], texts[expected[i]]), 0) << i;
}

TEST(SortKeys, VerseModeWordsKeyHasTheDocumentedFields) {
    std::vector<ResultRow> rows{verseRow(12, u"7", u"", u"3")};
    rows[0][col::Hits] = u"2.5.";
    const auto keys = buildSortKeys(TableMode::Verses, col::Words, rows, false);
    // Reading the expected key: words "7" padded to "007", a colon, VerseNo "0012", repetition
    // "003", Percentage "000.00000", then Hits "2.5." appended as it stands.
    EXPECT_EQ(keys[0], u"007:0012003000.000002.5.");
}

TEST(SortKeys, WordsTiesBreakByVerseNoInTheDirectionOfTheSort) {
    // Verses 5 and 9 have 4 words, verse 7 has 10.
    const std::vector<ResultRow> rows{verseRow(5, u"4"), verseRow(7, u"10"), verseRow(9, u"4")};
    // Descending (the numeric-descending item on): most words first, then the higher VerseNo first
    // among equals.
    EXPECT_EQ(order(TableMode::Verses, col::Words, rows, true),
              (std::vector<std::size_t>{1, 2, 0}));
    // Ascending: the lower VerseNo first among equals.
    EXPECT_EQ(order(TableMode::Verses, col::Words, rows, false),
              (std::vector<std::size_t>{0, 2, 1}));
}

TEST(SortKeys, NumbersWiderThanTheirFieldStillSortAsNumbers) {
    // Word count 1200 is wider than the three digits of "007", yet 5, 300, 1200 sort as indices 0,
    // 2, 1; measures 20, 999, 1000 give 2, 0, 1.
    std::vector<ResultRow> rows{verseRow(1, u"5"), verseRow(2, u"1200"), verseRow(3, u"300")};
    rows[0][col::Measure] = u"999";
    rows[1][col::Measure] = u"1000";
    rows[2][col::Measure] = u"20";
    EXPECT_EQ(order(TableMode::Verses, col::Words, rows, false),
              (std::vector<std::size_t>{0, 2, 1}));
    EXPECT_EQ(order(TableMode::Verses, col::Measure, rows, false),
              (std::vector<std::size_t>{2, 0, 1}));
}

TEST(SortKeys, SignedCodeValuesOfAnyLengthSortAsNumbers) {
    // Code values: negative ones, and values far beyond 8 digits.
    const std::vector<std::u16string> values = {u"2",           u"1",
                                                u"0",           u"-9",
                                                u"-8",          u"-1",
                                                u"-38",         u"123456789012345678901",
                                                u"99999999999", u"-100000000000000"};
    // Rows get VerseNo 1 to 10 in index order, and the extra tie row gets 20, so index order is
    // also VerseNo order.
    std::vector<ResultRow> rows;
    for (std::size_t i = 0; i < values.size(); ++i) {
        rows.push_back(verseRow(static_cast<int>(i) + 1, u"1"));
        rows.back()[col::Measure] = values[i];
    }
    // Ties: two rows with the same negative value.
    rows.push_back(verseRow(20, u"1"));
    rows.back()[col::Measure] = u"-8";
    // The expected order by a plain comparison of the values as numbers, ties by VerseNo.
    const auto less = [&](std::size_t a, std::size_t b) {
        const std::u16string& x = rows[a][col::Measure];
        const std::u16string& y = rows[b][col::Measure];
        const bool nx = x[0] == u'-', ny = y[0] == u'-';
        if (nx != ny)
            return nx;
        const std::u16string mx = nx ? x.substr(1) : x, my = ny ? y.substr(1) : y;
        if (mx != my) {
            // A longer digit string is the larger magnitude, because none of the values has
            // leading zeros; for example 11 digits of "99999999999" are fewer than 21. At equal
            // length a string comparison matches numeric order.
            const bool smallerMagnitude = mx.size() != my.size() ? mx.size() < my.size() : mx < my;
            // For negatives the larger magnitude is the smaller number, so -38 comes before -9.
            return nx ? !smallerMagnitude : smallerMagnitude;
        }
        return a < b;
    };
    std::vector<std::size_t> expected(rows.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = i;
    std::sort(expected.begin(), expected.end(), less);
    // With the flag on and off the keys must give the same order.
    for (bool code : {true, false}) {
        const auto keys = buildSortKeys(TableMode::Verses, col::Measure, rows, code);
        EXPECT_EQ(sortedOrder(keys, false), expected);
        // Descending is the reversal: the larger value first, ties in descending VerseNo.
        std::vector<std::size_t> reversed(expected.rbegin(), expected.rend());
        EXPECT_EQ(sortedOrder(keys, true), reversed);
    }
}

TEST(SortKeys, VerseEndingsGroupVersesThatEndAlike) {
    const std::vector<ResultRow> rows{verseRow(1, u"1", u"قال ربي"), verseRow(2, u"1", u"سمع قلب"),
                                      verseRow(3, u"1", u"نور ربي"), verseRow(4, u"1", u"ذا قلب")};
    // Only the last character of each text is compared, so the rows that end alike must come out
    // adjacent, whatever order the pairs take.
    const auto sorted = order(TableMode::Verses, kVerseEndingsSort, rows, false);
    // The two endings "ربي" stand together, and so do the two "قلب".
    EXPECT_EQ(rows[sorted[0]][col::Text].back(), rows[sorted[1]][col::Text].back());
    EXPECT_EQ(rows[sorted[2]][col::Text].back(), rows[sorted[3]][col::Text].back());
}

TEST(SortKeys, TextKeysEndWithTheVerseNo) {
    // Equal texts with verses 30 and 2: ascending puts index 1, verse 2, first.
    const std::vector<ResultRow> rows{verseRow(30, u"1", u"الم"), verseRow(2, u"1", u"الم")};
    // Equal texts: the VerseNo at the end of the key decides.
    EXPECT_EQ(order(TableMode::Verses, col::Text, rows, false), (std::vector<std::size_t>{1, 0}));
}

TEST(SortKeys, SurahModeKeys) {
    ResultRow r;
    r[col::SurahNo] = u"9";
    r[col::Label] = u"التوبة";
    r[col::VerseInSurah] = u"113";
    r[col::Text] = u"129";
    r[col::Words] = u"2505";
    r[col::Measure] = u"10873";
    r[col::Repetition] = u"0";
    r[col::Percentage] = u"023.03871";
    const std::vector<ResultRow> rows{r};
    // The Words key is "2505", SurahNo "009", "0000", then Percentage; Text and Label lead with
    // "129" and the name as they stand, and the Measure key under the flag pads 10873 to eight
    // digits.
    EXPECT_EQ(buildSortKeys(TableMode::Surahs, col::Words, rows, false)[0],
              u"25050090000023.03871");
    EXPECT_EQ(buildSortKeys(TableMode::Surahs, col::Text, rows, false)[0], u"1290090000023.03871");
    EXPECT_EQ(buildSortKeys(TableMode::Surahs, col::Label, rows, false)[0],
              u"التوبة0090000023.03871");
    EXPECT_EQ(buildSortKeys(TableMode::Surahs, col::Measure, rows, true)[0],
              u"000108730090000023.03871");
}

TEST(SortLabels, NameTheKey) {
    // sortLabel names the key for a mode and column, and kNoSort has an empty label;
    // sortsByNumericDirection is true for Text in surah mode, where that column holds a count, and
    // false in verse mode.
    EXPECT_EQ(sortLabel(TableMode::Verses, 1), u"المصحف");
    EXPECT_EQ(sortLabel(TableMode::Verses, col::Text), u"بداية الآيات");
    EXPECT_EQ(sortLabel(TableMode::Verses, kVerseEndingsSort), u"نهاية الآيات");
    EXPECT_EQ(sortLabel(TableMode::Surahs, col::VerseInSurah), u"النزول");
    EXPECT_EQ(sortLabel(TableMode::Surahs, col::Label), u"إسم السورة");
    EXPECT_EQ(sortLabel(TableMode::Verses, kNoSort), u"");
    EXPECT_TRUE(sortsByNumericDirection(TableMode::Surahs, col::Text));
    EXPECT_FALSE(sortsByNumericDirection(TableMode::Verses, col::Text));
}

TEST(PercentageCell, HasThreeIntegerDigitsAndFiveDecimals) {
    EXPECT_EQ(percentageCell(4.0 * 100 / 16), u"025.00000");
    // 100/3 = 33.333333… truncates at five decimals to 033.33333, while 200/3 = 66.666666… rounds
    // up to 066.66667; NaN is shown as zero.
    EXPECT_EQ(percentageCell(100.0 / 3), u"033.33333");
    EXPECT_EQ(percentageCell(200.0 / 3), u"066.66667");
    EXPECT_EQ(percentageCell(100), u"100.00000");
    EXPECT_EQ(percentageCell(std::nan("")), u"000.00000");
}

} // namespace
} // namespace mizwar
