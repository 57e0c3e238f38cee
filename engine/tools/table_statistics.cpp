/*
 * Builds the statistics window's totals from the verse table and keeps the small result table the
 * user fills from them. TableStatisticsItems walks the rows once, counting letters, marks and code
 * over each row's text, and reads the other totals from column sums. TableStatistics holds those
 * items with their check marks and turns checked items into rows, one by one or summed. rows_
 * always keeps at least one row, and used_ marks where the next appended row goes, so an empty row
 * added on purpose stays before later rows while the spare blank row at the end is overwritten.
 */
#include "tools/table_statistics.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "table/result_row.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

namespace {

// The sum of a column as the table's column sums read it: the digits of each cell, the measure
// column with its sign.
std::int64_t columnTotal(const VerseTable& table, int column) {
    std::int64_t sum = 0;
    for (const ResultRow& row : table.rows())
        sum +=
            column == col::Measure ? cells::signedCellValue(row[column]) : DigitsToInt(row[column]);
    return sum;
}

// The text a row stands for: its verse text, or in surah mode the whole surah's text.
std::u16string_view textOfRow(const VerseTable& table, const CorpusStore& corpus,
                              const ResultRow& row) {
    if (table.mode() == TableMode::Verses)
        return row[col::Text];
    // A surah number outside 1 to the count of surah texts gives an empty text instead of reading
    // outside the list; surah 1 reads texts[0].
    const auto s = DigitsToInt(row[col::SurahNo]);
    const auto& texts = corpus.SurahTexts();
    if (s < 1 || static_cast<std::size_t>(s) > texts.size())
        return {};
    return texts[static_cast<std::size_t>(s - 1)];
}

} // namespace

std::u16string StatisticItem::text() const {
    return label + DecimalText(value);
}

std::vector<StatisticItem> TableStatisticsItems(const VerseTable& table, const CorpusStore& corpus,
                                                const CodeValueOf& codeValue) {
    std::vector<StatisticItem> items;
    // An empty table gives no items at all, not items with value 0.
    if (table.isEmpty())
        return items;
    const bool verses = table.mode() == TableMode::Verses;
    const std::int64_t n = table.rowCount();
    std::int64_t letters = 0, marks = 0, code = 0;
    const CountingOptions& counting = corpus.countingOptions();
    for (const ResultRow& row : table.rows()) {
        const std::u16string_view text = textOfRow(table, corpus, row);
        letters += CountLetters(text, counting);
        marks += CountDiacritics(text, counting);
        // Code is summed only when a code function is given; without one its item is left out
        // below.
        if (codeValue)
            code += codeValue(text);
    }
    const auto add = [&items](std::u16string_view label, std::int64_t value) {
        items.push_back({std::u16string(label), value});
    };
    if (verses) {
        add(u"عدد السُور ", table.distinctSurahs());
        add(u"عدد الآيات ", n);
    } else {
        add(u"عدد السُور ", n);
    }
    // The positions 1..n sum to n(n+1)/2: for 4 rows, 4*5/2 = 10.
    add(u"أرقام التسلسل ", n * (n + 1) / 2);
    // The column depends on the mode: in verse mode the surah numbers sit in col::Label and the
    // verse numbers in col::VerseInSurah; in surah mode the surah numbers are in col::SurahNo, the
    // revelation order in col::VerseInSurah and the verse counts in col::Text.
    add(u"أرقام السُور ", columnTotal(table, verses ? col::Label : col::SurahNo));
    if (!verses)
        add(u"أرقام النزول ", columnTotal(table, col::VerseInSurah));
    add(u"أرقام الآيات ", columnTotal(table, verses ? col::VerseInSurah : col::Text));
    add(u"الكلمات ", columnTotal(table, col::Words));
    add(u"الحروف ", letters);
    add(u"الحركات ", marks);
    if (table.repetitionShown())
        add(u"التكرار ", columnTotal(table, col::Repetition));
    if (codeValue)
        add(verses ? u"شيفرة كل الآيات " : u"شيفرة كل السُور ", code);
    return items;
}

std::u16string StatisticRow::number() const {
    // A row without a value shows empty number and factor cells.
    return value ? DecimalText(*value) : std::u16string();
}

std::u16string StatisticRow::factors() const {
    return value ? PrimeFactorString(*value) : std::u16string();
}

void TableStatistics::show(std::vector<StatisticItem> items) {
    items_ = std::move(items);
    clear();
}

// An index past the items is ignored.
void TableStatistics::setChecked(std::size_t index, bool checked) {
    if (index < items_.size())
        items_[index].checked = checked;
}

void TableStatistics::checkAll(bool checked) {
    for (StatisticItem& item : items_)
        item.checked = checked;
}

bool TableStatistics::hasLabel(std::u16string_view label) const {
    return std::any_of(rows_.begin(), rows_.end(), [label](const StatisticRow& row) {
        // Only rows with a value count, so the empty labels of blank rows never match.
        return row.value && row.label == label;
    });
}

int TableStatistics::addChecked() {
    int added = 0;
    for (const StatisticItem& item : items_) {
        // A checked item already in the table is skipped, so pressing the button twice adds no
        // duplicates; the count returned covers only the new rows.
        if (!item.checked || hasLabel(item.label))
            continue;
        append({item.label, item.value});
        ++added;
    }
    return added;
}

bool TableStatistics::sumAndAdd() {
    std::u16string label;
    std::int64_t sum = 0;
    bool any = false;
    for (const StatisticItem& item : items_) {
        if (!item.checked)
            continue;
        // The labels keep their trailing spaces: «الكلمات » (100) and «الحروف » (400) give
        // «الكلمات  + الحروف » with the value 500.
        if (any)
            label += u" + ";
        label += item.label;
        sum += item.value;
        any = true;
    }
    // Nothing is added when no item is checked, when the values sum to 0, or when a row already
    // carries that joined label.
    if (!any || sum == 0 || hasLabel(label))
        return false;
    append({std::move(label), sum});
    return true;
}

void TableStatistics::addEmptyRow() {
    // From a fresh table (one blank row, used_ 0) this gives two blank rows with used_ 1, so the
    // next append fills the second and the first stays empty.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(used_), StatisticRow{});
    ++used_;
}

void TableStatistics::clear() {
    rows_.assign(1, StatisticRow{});
    used_ = 0;
}

void TableStatistics::append(StatisticRow row) {
    // The spare blank row past used_ is reused when there is one; otherwise the table grows.
    if (used_ < rows_.size())
        rows_[used_] = std::move(row);
    else
        rows_.push_back(std::move(row));
    ++used_;
}

StatisticsGrid TableStatistics::grid() const {
    StatisticsGrid grid;
    // One header row plus one grid row per table row.
    grid.reserve(rows_.size() + 1);
    grid.push_back({u"", std::u16string(kLabelHeader), std::u16string(kNumberHeader),
                    std::u16string(kFactorsHeader)});
    for (const StatisticRow& row : rows_)
        grid.push_back({u"", row.label, row.number(), row.factors()});
    return grid;
}

} // namespace mizwar
