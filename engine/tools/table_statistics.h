#pragma once

// «إحصائيات الـجـدول»: the totals of the verse table as check items (counts of surahs and verses,
// sums of the position, surah and verse numbers, words, letters, marks, repetition and code), and
// the small result table the user builds from them: labelled numbers with their prime factors,
// single or summed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;
class VerseTable;

// One total of the table: its label (with its trailing space, «الكلمات ») and its value. The value
// is kept as a number, so a negative code sum keeps its sign.
struct StatisticItem {
    std::u16string label;
    std::int64_t value = 0;
    bool checked = false;

    // What the check list shows: the label followed by the number.
    std::u16string text() const;
};

// The code value of a text while the code feature is on; empty while it is off.
using CodeValueOf = std::function<std::int64_t(std::u16string_view)>;

// The items of `table` in their order: the counts of surahs (and verses), the sums of the
// positions, surah numbers, revelation order (surah mode), verse numbers (verse counts), words,
// letters, marks, repetition (when its column is shown) and code (when `codeValue` is given).
// Letters, marks and code are counted over the rows' texts (the surah texts in surah mode) under
// the corpus's counting options.
std::vector<StatisticItem> TableStatisticsItems(const VerseTable& table, const CorpusStore& corpus,
                                                const CodeValueOf& codeValue);

// A row of the result table; an empty row has no value.
struct StatisticRow {
    std::u16string label;
    std::optional<std::int64_t> value;

    std::u16string number() const;  // «النتائج»
    std::u16string factors() const; // «التحليل»: PrimeFactorString of the value
};

// The grid of the result table as the export reads it: the headers in row 0, the cells in grid
// columns 1..3 (column 0 stays empty).
using StatisticsGrid = std::vector<std::vector<std::u16string>>;

class TableStatistics {
public:
    static constexpr std::u16string_view kLabelHeader = u"الإحصائيات";
    static constexpr std::u16string_view kNumberHeader = u"النتائج";
    static constexpr std::u16string_view kFactorsHeader = u"التحليل";

    // The window is shown with these items: the result table holds one empty row again.
    void show(std::vector<StatisticItem> items);

    const std::vector<StatisticItem>& items() const { return items_; }
    void setChecked(std::size_t index, bool checked);
    // «اختيار الكل» (true) and «نزع الاختيار من الكل» (false).
    void checkAll(bool checked);

    // The rows the result table shows (at least one).
    const std::vector<StatisticRow>& rows() const { return rows_; }
    // Whether a row carries `label`.
    bool hasLabel(std::u16string_view label) const;

    // «إضافة العناصر المختارة»: each checked item whose label no row carries yet. Returns the rows
    // added.
    int addChecked();
    // «جمع العناصر المختارة وإضافتها»: the checked items' labels joined by " + " with the sum of
    // their values, unless a row carries that label or the sum is 0. Whether a row was added.
    bool sumAndAdd();
    // «إضافة سطر فارغ للجدول»: an empty row, after which the next rows go.
    void addEmptyRow();
    // «مسح الجدول»: one empty row again.
    void clear();

    StatisticsGrid grid() const;

private:
    void append(StatisticRow row);

    std::vector<StatisticItem> items_;
    std::vector<StatisticRow> rows_{StatisticRow{}};
    // The rows that are filled or were added empty on purpose; the next row goes after them.
    std::size_t used_ = 0;
};

} // namespace mizwar
