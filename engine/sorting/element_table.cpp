/*
 * Turns the sorting table's rows into cell text and derives the table's totals, column header,
 * plural and sort names from its rows and mode flags. Every numeric cell goes through
 * ElementNumberText. The header and the plural choose their word by one shared order of checks,
 * and sortName builds on the header. reset and clearForFilling differ only in whether the adopted
 * copy survives.
 */
#include "sorting/element_table.h"

namespace mizwar {

std::u16string ElementNumberText(std::int64_t n) {
    const bool negative = n < 0;
    // Negating in unsigned arithmetic keeps even the most negative int64 representable; for -305,
    // u becomes 305.
    std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::u16string out;
    // Digits are prepended lowest first, so 305 builds "5", "05", "305"; the do-while still writes
    // "0" for zero.
    do {
        out.insert(out.begin(), static_cast<char16_t>(u'0' + u % 10));
        u /= 10;
    } while (u != 0);
    if (negative)
        out.insert(out.begin(), u'-');
    return out;
}

std::u16string ElementRow::cell(int column) const {
    switch (column) {
    case element_col::OrderKey:
        return ElementNumberText(orderKey);
    case element_col::Sequence:
        return ElementNumberText(sequence);
    case element_col::Element:
        return element;
    case element_col::Measure:
        return ElementNumberText(measure);
    case element_col::Repetition:
        return ElementNumberText(repetition);
    case element_col::Carried:
        return carried;
    case element_col::MatchDetail:
        return matchDetail;
    default:
        // Column Count and any other number give an empty cell.
        return {};
    }
}

ElementRow ElementRow::filled(std::int64_t n, std::u16string_view element, std::int64_t measure,
                              std::int64_t repetition) {
    ElementRow row;
    row.orderKey = n;
    row.sequence = n;
    row.element = std::u16string(element);
    row.measure = measure;
    row.repetition = repetition;
    return row;
}

void ElementTable::reset() {
    *this = ElementTable{};
}

void ElementTable::clearForFilling() {
    // The adopted copy is moved out before reset and back after it, so the instant search and the
    // complements keep their base until the filling replaces it.
    std::vector<ElementRow> kept = std::move(adopted);
    reset();
    adopted = std::move(kept);
}

std::int64_t ElementTable::totalRepetition() const {
    std::int64_t sum = 0;
    for (const ElementRow& r : rows)
        sum += r.repetition;
    return sum;
}

std::int64_t ElementTable::measureSum() const {
    std::int64_t sum = 0;
    for (const ElementRow& r : rows)
        sum += r.measure;
    return sum;
}

std::int64_t ElementTable::weightedMeasureSum() const {
    std::int64_t sum = 0;
    for (const ElementRow& r : rows)
        sum += r.measure * r.repetition;
    return sum;
}

std::u16string ElementTable::elementHeader() const {
    // Letters mode takes precedence over root mode, which takes precedence over the space test;
    // only the first row is examined, so a phrase in a later row does not change the word.
    if (lettersMode)
        return u"الحرف";
    if (rootMode)
        return u"الجذر";
    if (!rows.empty() && rows.front().element.find(u' ') != std::u16string::npos)
        return u"العبارة";
    return u"الكلمة";
}

std::u16string ElementTable::elementPlural() const {
    if (lettersMode)
        return u"الحروف";
    if (rootMode)
        return u"الجذور";
    if (!rows.empty() && rows.front().element.find(u' ') != std::u16string::npos)
        return u"العبارات";
    return u"الكلمات";
}

std::u16string ElementTable::sortName(ElementSort which, std::u16string_view measureCaption) const {
    switch (which) {
    case ElementSort::TextOrder:
        return u"المصحف";
    case ElementSort::Beginning:
        // In letters mode the beginning sort gets its own name instead of one built from the
        // header.
        return lettersMode ? u"ترتيب هجائي" : u"بداية " + elementHeader();
    case ElementSort::Ending:
        return u"نهاية " + elementHeader();
    case ElementSort::Measure:
        return std::u16string(measureCaption);
    case ElementSort::Repetition:
        return u"التكرار";
    case ElementSort::None:
        break;
    }
    // ElementSort::None, and any value outside the enum, names nothing.
    return {};
}

} // namespace mizwar
