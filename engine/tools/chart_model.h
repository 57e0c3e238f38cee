#pragma once

// The chart under the display box: one column of the verse table against the row order, or the
// counts of a letter box. The model chooses what is plotted and gives the points; the desktop draws
// them.

#include "table/result_row.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class VerseTable;

// A point of the chart, with its label on the bottom axis (the letter of a letter-box entry; empty
// for a table column).
struct ChartPoint {
    std::int64_t x = 0;
    double y = 0;
    std::u16string label;
};

struct ChartData {
    std::vector<ChartPoint> points;
    // The spacing kept between the labels of the bottom axis: 0 for the letters of a letter box,
    // 10 for the rows of a table column.
    int labelSeparation = 0;
};

// A letter-box entry: its letter (or mark name) and its count.
struct ChartEntry {
    std::u16string label;
    std::int64_t count = 0;
};

// The items of the chart's menu that choose a column, by their Tag (the table column they plot).
namespace chart_column {
inline constexpr int LetterBox = 0;   // «مربع الحروف»
inline constexpr int SurahNumber = 2; // «رقم السورة»
inline constexpr int VerseNumber = 3; // «رقم الآية» (verses); «ترتيب النزول» (surahs)
inline constexpr int VerseCount = 4;     // «عدد الآيات» (surahs)
inline constexpr int Words = col::Words; // «عدد الكلمات»
inline constexpr int Measure = col::Measure;
inline constexpr int Percentage = col::Percentage; // «النسبة المئوية»
inline constexpr int Repetition = col::Repetition; // «التكرار»
} // namespace chart_column

class ChartModel {
public:
    static constexpr std::u16string_view kLetterBoxTitle = u"مربع الحروف";
    static constexpr std::u16string_view kVerseNumberCaption = u"رقم الآية";
    static constexpr int kLetterSeparation = 0;
    static constexpr int kRowSeparation = 10;

    // The plotted column (chart_column), LetterBox for the letter box.
    int column() const { return column_; }
    bool letterBoxChosen() const { return column_ == chart_column::LetterBox; }
    const std::u16string& title() const { return title_; }

    // A column item: the column and the item's caption as the title.
    void chooseColumn(int column, std::u16string caption);
    // «مربع الحروف».
    void chooseLetterBox();

    // «كل (الآيات/السور) خاص بالتكرار فقط»: the repetition over every verse (surah).
    bool allRows() const { return allRows_; }
    void setAllRows(bool on) { allRows_ = on; }

    // The entries of a letter box at x = 1..N; none for an empty list.
    static ChartData letterBoxData(std::span<const ChartEntry> entries);

    // The chosen column of `table`. The column first follows the table's mode: the surah number
    // is column 2 (its label) in verse mode and column 1 in surah mode, and a verse count chosen in
    // surah mode becomes the verse number in verse mode. Each row gives x = its row number and y =
    // its cell as a signed or decimal number; with allRows() on the repetition column, every verse
    // (surah) of the text is a point at x = its number, 0 where it is not in the table. Fewer than
    // two rows give no points. The measure column takes `measureCaption` as the title.
    ChartData tableData(const VerseTable& table, std::u16string_view measureCaption);

private:
    int column_ = chart_column::LetterBox;
    bool allRows_ = false;
    std::u16string title_ = std::u16string(kLetterBoxTitle);
};

// An item of the chart's menu that chooses what is plotted: its column and caption (the measure
// column's item takes the measure's caption), in menu order.
struct ChartItem {
    int column;
    std::u16string_view caption;
};
inline constexpr ChartItem kChartItems[] = {
    {chart_column::SurahNumber, u"رقم السورة"},
    {chart_column::VerseNumber, ChartModel::kVerseNumberCaption}, // verses
    {chart_column::VerseNumber, u"ترتيب النزول"},                 // surahs
    {chart_column::VerseCount, u"عدد الآيات"},                    // surahs
    {chart_column::Words, u"عدد الكلمات"},
    {chart_column::Measure, u""},
    {chart_column::Repetition, u"التكرار"},
    {chart_column::Percentage, u"النسبة المئوية"},
    {chart_column::LetterBox, ChartModel::kLetterBoxTitle},
};

// A cell as the chart reads it: "-15" is −15, "012.34560" is 12.3456, "002-البقرة" is 2.
double ChartCellValue(std::u16string_view cell);

} // namespace mizwar
