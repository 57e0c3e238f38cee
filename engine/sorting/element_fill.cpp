#include "sorting/element_fill.h"

#include "counting/letter_classes.h"
#include "sorting/element_tokens.h"

namespace mizwar {

namespace {

// The state every filling starts from (`clos`), keeping what the window keeps across fillings.
void startFilling(ElementTable& table, bool summarised) {
    std::vector<ElementRow> adopted = std::move(table.adopted);
    table.reset();
    table.adopted = std::move(adopted);
    table.summarised = summarised;
}

// Shows the filled rows (`bit_form3`): the adopted copy follows the new rows.
void finishFilling(ElementTable& table) {
    table.adopted = table.rows;
}

// A row of a filling: order key and sequence n, empty carried value and match detail.
ElementRow filledRow(std::int64_t n, std::u16string_view element, std::int64_t measure,
                     std::int64_t repetition) {
    ElementRow row;
    row.orderKey = n;
    row.sequence = n;
    row.element = std::u16string(element);
    row.measure = measure;
    row.repetition = repetition;
    return row;
}

} // namespace

std::int64_t ElementMeasure::of(std::u16string_view element) const {
    return ColumnMeasureB(element, counting, codeValue);
}

std::u16string ElementMeasure::label() const {
    return std::u16string(MeasureLabel(counting.columnMeasure));
}

bool FillSummary(ElementTable& table, std::u16string_view source, std::size_t start,
                 const ElementMeasure& measure, Prompts& prompts) {
    const auto words = WordTokens(source, start);
    if (words.empty()) {
        prompts.showNotice(std::u16string(kNoSortingResults));
        return false;
    }
    const auto distinct = CountDistinct(words);
    startFilling(table, true);
    table.rows.reserve(distinct.size());
    std::int64_t n = 0;
    for (const DistinctElement& d : distinct) {
        ++n;
        table.rows.push_back(filledRow(n, d.element, measure.of(d.element), d.count));
    }
    table.infoBar = u"الكلمات " + ElementNumberText(static_cast<std::int64_t>(words.size())) +
                    u"    النوع " + ElementNumberText(n) + measure.label() +
                    ElementNumberText(table.weightedMeasureSum());
    finishFilling(table);
    return true;
}

bool FillWordByWord(ElementTable& table, std::u16string_view source, std::size_t start,
                    const ElementMeasure& measure, Prompts& prompts) {
    const auto words = WordTokens(source, start);
    if (words.empty()) {
        prompts.showNotice(std::u16string(kNoSortingResults));
        return false;
    }
    startFilling(table, false);
    table.unmerged = true;
    table.columnsShown = 4;
    table.rows.reserve(words.size());
    std::int64_t n = 0;
    for (const std::u16string_view w : words) {
        ++n;
        table.rows.push_back(filledRow(n, w, measure.of(w), 1));
    }
    table.infoBar = u"الكلمات " + ElementNumberText(n) + measure.label() +
                    ElementNumberText(table.measureSum());
    finishFilling(table);
    return true;
}

bool LetterDetailAvailable(const ElementTable& table) {
    return !table.lettersMode && !table.empty();
}

bool FillLetterDetail(ElementTable& table, const ElementMeasure& measure, Prompts& prompts) {
    if (table.lettersMode)
        return false;
    std::vector<ElementRow> letters;
    std::int64_t n = 0;
    for (const ElementRow& row : table.rows) {
        for (const char16_t c : row.element) {
            if (!LetterChar(c) || c == kSmallYeh)
                continue;
            ++n;
            const std::u16string_view letter(&c, 1);
            letters.push_back(filledRow(n, letter, measure.of(letter), 1));
        }
    }
    if (letters.empty()) {
        prompts.showNotice(std::u16string(kNoSortingResults));
        return false;
    }
    const bool rootMode = table.rootMode;
    const bool tagKind = table.tagKind;
    startFilling(table, false);
    table.rootMode = rootMode;
    table.tagKind = tagKind;
    table.rows = std::move(letters);
    table.lettersMode = true;
    table.unmerged = true;
    table.columnsShown = 4;
    table.infoBar = u"عدد الحروف " + ElementNumberText(n);
    const ColumnMeasureChoice kind = measure.counting.columnMeasure;
    if (kind == ColumnMeasureChoice::Dots || kind == ColumnMeasureChoice::Code ||
        kind == ColumnMeasureChoice::ChosenLettersSum)
        table.infoBar += measure.label() + ElementNumberText(table.measureSum());
    finishFilling(table);
    return true;
}

void RemeasureElements(ElementTable& table, const ElementMeasure& measure) {
    for (ElementRow& row : table.rows)
        row.measure = measure.of(row.element);
    if (table.sort == ElementSort::Measure)
        table.sort = ElementSort::None;
}

} // namespace mizwar
