#include "tools/table_statistics.h"

#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "table/result_row.h"
#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

std::u16string StatisticItem::text() const {
    return label + DecimalText(value);
}

std::vector<StatisticItem> TableStatisticsItems(const VerseTable& table,
                                                const CountingOptions& counting,
                                                const CodeValueOf& codeValue) {
    std::vector<StatisticItem> items;
    if (table.isEmpty())
        return items;
    const bool verses = table.mode() == TableMode::Verses;
    const std::int64_t n = table.rowCount();
    std::int64_t letters = 0, marks = 0, code = 0;
    for (int r = 1; r <= n; ++r) {
        const std::u16string_view text = table.textOfRow(r);
        letters += CountLetters(text, counting);
        marks += CountDiacritics(text, counting);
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
    add(u"أرقام التسلسل ", n * (n + 1) / 2);
    add(u"أرقام السُور ", table.columnTotal(verses ? col::Label : col::SurahNo));
    if (!verses)
        add(u"أرقام النزول ", table.columnTotal(col::VerseInSurah));
    add(u"أرقام الآيات ", table.columnTotal(verses ? col::VerseInSurah : col::Text));
    add(u"الكلمات ", table.columnTotal(col::Words));
    add(u"الحروف ", letters);
    add(u"الحركات ", marks);
    if (table.repetitionShown())
        add(u"التكرار ", table.columnTotal(col::Repetition));
    if (codeValue)
        add(verses ? u"شيفرة كل الآيات " : u"شيفرة كل السُور ", code);
    return items;
}

std::u16string StatisticRow::number() const {
    return value ? DecimalText(*value) : std::u16string();
}

std::u16string StatisticRow::factors() const {
    return value ? PrimeFactorString(*value) : std::u16string();
}

void TableStatistics::show(std::vector<StatisticItem> items) {
    items_ = std::move(items);
    clear();
}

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
        return row.value && row.label == label;
    });
}

int TableStatistics::addChecked() {
    int added = 0;
    for (const StatisticItem& item : items_) {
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
        if (any)
            label += u" + ";
        label += item.label;
        sum += item.value;
        any = true;
    }
    if (!any || sum == 0 || hasLabel(label))
        return false;
    append({std::move(label), sum});
    return true;
}

void TableStatistics::addEmptyRow() {
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(used_), StatisticRow{});
    ++used_;
}

void TableStatistics::clear() {
    rows_.assign(1, StatisticRow{});
    used_ = 0;
}

void TableStatistics::append(StatisticRow row) {
    if (used_ < rows_.size())
        rows_[used_] = std::move(row);
    else
        rows_.push_back(std::move(row));
    ++used_;
}

StatisticsGrid TableStatistics::grid() const {
    StatisticsGrid grid;
    grid.reserve(rows_.size() + 1);
    grid.push_back({u"", std::u16string(kLabelHeader), std::u16string(kNumberHeader),
                    std::u16string(kFactorsHeader)});
    for (const StatisticRow& row : rows_)
        grid.push_back({u"", row.label, row.number(), row.factors()});
    return grid;
}

} // namespace mizwar
