#include "table/table_sorting.h"

#include "table/locale_order.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace mizwar {

namespace {

// One field of a key line.
enum class Field {
    Number3,      // a number padded to 3 digits
    Number4,      // … to 4
    VerseOrSurah, // VerseNo (4) in verse mode, SurahNo (3) in surah mode
    Words,        // column 5: 3 digits (verses) or 4 (surahs)
    Measure,      // column 6: 3 (verses) or 5 (surahs); 8 for the code
    Repetition,   // column 8: 3 (verses) or 4 (surahs)
    VerseInSurah, // column 3: 3 digits (verse number, or revelation order)
    VerseCount,   // column 4 in surah mode: 3 digits
    Percentage,   // column 7 text, widened with zeros to the longest
    Hits,         // column 11 text
    Text,         // column 4 text (verses) or the surah name
    Reversed,     // column 4 text reversed character by character
    Colon,        // ":"
};

struct FieldSpec {
    Field field;
    int column;
    int width;
    bool signedValues = false; // some cell of the column is negative
};

std::vector<FieldSpec> keyFields(TableMode mode, int column, bool measureIsCode) {
    const bool v = mode == TableMode::Verses;
    const int numberCol = numberColumn(mode);
    const FieldSpec number{Field::VerseOrSurah, numberCol, v ? 4 : 3};
    const FieldSpec rep{Field::Repetition, col::Repetition, v ? 3 : 4};
    const FieldSpec pct{Field::Percentage, col::Percentage, 9};
    const FieldSpec hits{Field::Hits, col::Hits, 0};
    const FieldSpec colon{Field::Colon, -1, 0};
    if (v) {
        switch (column) {
        case col::Words:
            return {{Field::Words, col::Words, 3}, colon, number, rep, pct, hits};
        case col::VerseInSurah:
            return {{Field::VerseInSurah, col::VerseInSurah, 3}, number, rep, pct, hits};
        case col::Measure:
            return {{Field::Measure, col::Measure, measureIsCode ? 8 : 3},
                    colon,
                    number,
                    rep,
                    pct,
                    hits};
        case col::Repetition:
            return {rep, colon, number, pct, hits};
        case col::Percentage:
            return {pct, colon, number, rep, hits};
        case col::Text:
            return {{Field::Text, col::Text, 0}, rep, pct, hits, number};
        case kVerseEndingsSort:
            return {{Field::Reversed, col::Text, 0}, rep, pct, hits, number};
        default: // 0, 1, 2: the mushaf order
            return {number, rep, pct, hits};
        }
    }
    switch (column) {
    case col::Words:
        return {{Field::Words, col::Words, 4}, number, rep, pct, hits};
    case col::Measure:
        return {{Field::Measure, col::Measure, measureIsCode ? 8 : 5}, number, rep, pct, hits};
    case col::Repetition:
        return {rep, number, pct, hits};
    case col::Percentage:
        return {pct, rep, number, hits};
    case col::VerseInSurah: // the revelation order
        return {{Field::VerseInSurah, col::VerseInSurah, 3}, number, rep, pct, hits};
    case col::Text: // the verse count
        return {{Field::VerseCount, col::Text, 3}, number, rep, pct, hits};
    case col::Label:
        return {{Field::Text, col::Label, 0}, hits, number, rep, pct};
    default: // 0, 1: the mushaf order
        return {number, rep, pct, hits};
    }
}

bool isPadded(Field f) {
    return f != Field::Hits && f != Field::Text && f != Field::Reversed && f != Field::Colon;
}

bool isNegative(const std::u16string& cell) {
    return !cell.empty() && cell[0] == u'-';
}

// A number cell written so that keys compare as the numbers do: its digits zero-padded to
// `width`. When the column holds negative values, every cell starts with a sign digit, "0" for a
// negative value and "1" for the others, and a negative value's digits are complemented (9 - d),
// so the larger magnitude comes first among the negatives.
void appendPadded(std::u16string& out, const std::u16string& cell, std::size_t width,
                  bool signedValues) {
    const bool negative = isNegative(cell);
    const std::u16string_view digits = std::u16string_view(cell).substr(negative ? 1 : 0);
    if (signedValues)
        out += negative ? u'0' : u'1';
    if (digits.size() < width)
        out.append(width - digits.size(), negative ? u'9' : u'0');
    if (!negative) {
        out += digits;
        return;
    }
    for (char16_t c : digits)
        out += c >= u'0' && c <= u'9' ? static_cast<char16_t>(u'9' - (c - u'0')) : c;
}

} // namespace

std::u16string_view sortLabel(TableMode mode, int column) {
    if (column == kVerseEndingsSort)
        return u"نهاية الآيات";
    switch (column) {
    case col::Words:
        return u"الكلمات";
    case col::Measure:
        return u"الحروف";
    case col::Percentage:
        return u"النسبة";
    case col::Repetition:
        return u"التكرار";
    default:
        break;
    }
    if (mode == TableMode::Verses) {
        switch (column) {
        case 0:
        case 1:
        case 2:
            return u"المصحف";
        case col::VerseInSurah:
            return u"رقم الآية";
        case col::Text:
            return u"بداية الآيات";
        default:
            return u"";
        }
    }
    switch (column) {
    case 0:
    case 1:
        return u"المصحف";
    case col::Label:
        return u"إسم السورة";
    case col::VerseInSurah:
        return u"النزول";
    case col::Text:
        return u"عدد الآيات";
    default:
        return u"";
    }
}

bool sortsByNumericDirection(TableMode mode, int column) {
    switch (column) {
    case col::Words:
    case col::Measure:
    case col::Percentage:
    case col::Repetition:
    case col::VerseInSurah:
        return true;
    case col::Text:
        return mode == TableMode::Surahs;
    default:
        return false;
    }
}

std::vector<std::u16string> buildSortKeys(TableMode mode, int column,
                                          const std::vector<ResultRow>& rows, bool measureIsCode) {
    std::vector<FieldSpec> fields = keyFields(mode, column, measureIsCode);
    // Widen a padded field to its longest cell so that wide numbers still compare as numbers.
    for (FieldSpec& f : fields) {
        if (!isPadded(f.field))
            continue;
        std::size_t widest = static_cast<std::size_t>(f.width);
        for (const ResultRow& row : rows) {
            const std::u16string& cell = row[f.column];
            const bool negative = isNegative(cell);
            f.signedValues = f.signedValues || negative;
            widest = std::max(widest, cell.size() - (negative ? 1 : 0));
        }
        f.width = static_cast<int>(widest);
    }
    std::vector<std::u16string> keys;
    keys.reserve(rows.size());
    for (const ResultRow& row : rows) {
        std::u16string key;
        for (const FieldSpec& f : fields) {
            switch (f.field) {
            case Field::Colon:
                key += u':';
                break;
            case Field::Hits:
            case Field::Text:
                key += row[f.column];
                break;
            case Field::Reversed:
                key.append(row[f.column].rbegin(), row[f.column].rend());
                break;
            default:
                appendPadded(key, row[f.column], static_cast<std::size_t>(f.width), f.signedValues);
                break;
            }
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<std::size_t> sortedOrder(const std::vector<std::u16string>& keys, bool descending) {
    // Primary keys decide almost every comparison; only keys equal at that level (the same
    // letters with other marks, or the same text twice) are compared in full.
    // All primary keys live in one buffer; key i is buffer[start[i] .. start[i + 1]).
    std::size_t total = 0;
    for (const std::u16string& k : keys)
        total += k.size();
    std::u16string buffer;
    buffer.reserve(total + total / 8);
    std::vector<std::size_t> start;
    start.reserve(keys.size() + 1);
    bool usable = true;
    for (const std::u16string& k : keys) {
        start.push_back(buffer.size());
        usable = appendLocalePrimaryKey(k, buffer) && usable;
    }
    start.push_back(buffer.size());
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!usable) {
        // Some character has no usable primary weights: full sort keys for every row.
        std::vector<std::string> full;
        full.reserve(keys.size());
        for (const std::u16string& k : keys)
            full.push_back(localeSortKey(k));
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return full[a] < full[b]; });
        if (descending)
            std::reverse(order.begin(), order.end());
        return order;
    }
    auto primary = [&](std::size_t i) {
        return std::u16string_view(buffer).substr(start[i], start[i + 1] - start[i]);
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byPrimary = primary(a).compare(primary(b));
        if (byPrimary != 0)
            return byPrimary < 0;
        return localeCompare(keys[a], keys[b]) < 0;
    });
    if (descending)
        std::reverse(order.begin(), order.end());
    return order;
}

std::u16string percentageCell(double value) {
    if (!std::isfinite(value) || value < 0 || value > 1e12)
        value = 0;
    // Rounded to five decimals, then written as digits: at least three before the point.
    const auto scaled = static_cast<std::uint64_t>(std::llround(value * 100000.0));
    std::uint64_t whole = scaled / 100000;
    std::uint64_t fraction = scaled % 100000;
    char16_t buffer[40];
    char16_t* end = buffer + 40;
    char16_t* p = end;
    for (int i = 0; i < 5; ++i) {
        *--p = static_cast<char16_t>(u'0' + fraction % 10);
        fraction /= 10;
    }
    *--p = u'.';
    int digits = 0;
    do {
        *--p = static_cast<char16_t>(u'0' + whole % 10);
        whole /= 10;
        ++digits;
    } while (whole != 0);
    for (; digits < 3; ++digits)
        *--p = u'0';
    return std::u16string(p, end);
}

} // namespace mizwar
