/*
 * Fills the sorting window's element table from a list of elements, a text or the table's own
 * rows, and measures existing rows again in place. Each filling calls startFilling first, then
 * sets the rows and the info bar, and ends in finishFilling, which copies the rows into the
 * adopted copy so that it always matches the latest filling. ElementMeasure gives each element
 * either a chosen-letters weight sum, when the column measure asks for it, or ColumnMeasureB with
 * the code-value function. Summary fillings collapse the elements into distinct rows with their
 * counts, while each-occurrence and letter fillings give one row per item with repetition 1 and
 * four columns shown. RemeasureElements writes a new bar only when it recognises the shape of the
 * old one.
 */
#include "sorting/element_fill.h"

#include "counting/letter_classes.h"
#include "sorting/element_tokens.h"

#include <utility>

namespace mizwar {

namespace {

// The state every filling starts from, keeping what the window keeps across fillings.
void startFilling(ElementTable& table, bool summarised) {
    table.clearForFilling();
    table.summarised = summarised;
}

// Shows the filled rows: the adopted copy follows the new rows.
void finishFilling(ElementTable& table) {
    table.adopted = table.rows;
}

// The information bar of a table of letters: "عدد الحروف " + letters, and the measure label with
// Σ measure when the count kind is dots, code value or the chosen-letters sum.
std::u16string letterDetailBar(const ElementTable& table, const ElementMeasure& measure) {
    std::u16string bar = u"عدد الحروف " + ElementNumberText(table.rowCount());
    const ColumnMeasureChoice kind = measure.counting.columnMeasure;
    if (kind == ColumnMeasureChoice::Dots || kind == ColumnMeasureChoice::Code ||
        kind == ColumnMeasureChoice::ChosenLettersSum)
        bar += measure.label() + ElementNumberText(table.measureSum());
    return bar;
}

} // namespace

ElementMeasure::ElementMeasure(const CountingOptions& options, CodeValueFunction value)
    : counting(options), codeValue(std::move(value)) {
    // The weights are built once per measure, not per element, and only for the chosen-letters
    // sum; they are held as shared const, so copies of the measure share them.
    if (options.columnMeasure == ColumnMeasureChoice::ChosenLettersSum)
        chosen_ = std::make_shared<const ChosenLetterWeights>(options.chosenLetters, options);
}

std::int64_t ElementMeasure::of(std::u16string_view element) const {
    // A measure that holds weights sums them; any other column measure goes to ColumnMeasureB with
    // codeValue.
    if (chosen_)
        return chosen_->sumIn(element, counting);
    return ColumnMeasureB(element, counting, codeValue);
}

std::u16string ElementMeasure::label() const {
    return std::u16string(MeasureLabel(counting.columnMeasure));
}

namespace {

// The summary rows of distinct elements and their bar.
void fillDistinct(ElementTable& table, const std::vector<DistinctElement>& distinct,
                  std::int64_t total, const FillingKind& kind, const ElementMeasure& measure) {
    startFilling(table, true);
    table.rootMode = kind.rootMode;
    table.tagKind = kind.tagKind;
    table.rows.reserve(distinct.size());
    std::int64_t n = 0;
    for (const DistinctElement& d : distinct) {
        ++n;
        table.rows.push_back(ElementRow::filled(n, d.element, measure.of(d.element), d.count));
    }
    // The bar gives all occurrences, then the number of distinct rows, then the label and Σ
    // measure × repetition; for the elements a, b, a it shows 3 and then 2.
    table.infoBar = std::u16string(kind.kindWord) + u" " + ElementNumberText(total) +
                    u"    النوع " + ElementNumberText(n) + measure.label() +
                    ElementNumberText(table.weightedMeasureSum());
    finishFilling(table);
}

} // namespace

bool FillElements(ElementTable& table, const std::vector<std::u16string_view>& elements,
                  FillMode mode, const FillingKind& kind, const ElementMeasure& measure,
                  Prompts& prompts) {
    // With no elements, a notice is shown and the table stays as it was.
    if (elements.empty()) {
        prompts.showNotice(std::u16string(kNoSortingResults));
        return false;
    }
    if (mode == FillMode::Summary) {
        fillDistinct(table, CountDistinct(elements), static_cast<std::int64_t>(elements.size()),
                     kind, measure);
        return true;
    }
    startFilling(table, false);
    table.rootMode = kind.rootMode;
    table.tagKind = kind.tagKind;
    table.unmerged = true;
    table.columnsShown = 4;
    table.rows.reserve(elements.size());
    std::int64_t n = 0;
    for (const std::u16string_view e : elements) {
        ++n;
        table.rows.push_back(ElementRow::filled(n, e, measure.of(e), 1));
    }
    table.infoBar = std::u16string(kind.kindWord) + u" " + ElementNumberText(n) + measure.label() +
                    ElementNumberText(table.measureSum());
    finishFilling(table);
    return true;
}

bool FillFromSource(ElementTable& table, std::u16string_view text, std::size_t start,
                    const ElementSource& source, FillMode mode, const ElementMeasure& measure,
                    Prompts& prompts) {
    if (mode == FillMode::Summary) {
        // A summary counts the distinct elements straight from the source rather than building the
        // full sequence of occurrences.
        const DistinctSequence counted = DistinctElementsOf(text, start, source);
        if (counted.distinct.empty()) {
            prompts.showNotice(std::u16string(kNoSortingResults));
            return false;
        }
        fillDistinct(table, counted.distinct, counted.total, FillingKind::of(source), measure);
        return true;
    }
    const ElementSequence elements = ElementsOf(text, start, source);
    // Each-occurrence fillings go through FillElements, which also shows the notice when the
    // source yields nothing.
    return FillElements(table, elements.items, mode, FillingKind::of(source), measure, prompts);
}

bool FillSummary(ElementTable& table, std::u16string_view source, std::size_t start,
                 const ElementMeasure& measure, Prompts& prompts) {
    return FillElements(table, WordTokens(source, start), FillMode::Summary, FillingKind{}, measure,
                        prompts);
}

bool FillWordByWord(ElementTable& table, std::u16string_view source, std::size_t start,
                    const ElementMeasure& measure, Prompts& prompts) {
    return FillElements(table, WordTokens(source, start), FillMode::EachOccurrence, FillingKind{},
                        measure, prompts);
}

bool FillTextLetters(ElementTable& table, std::u16string_view text, const ElementMeasure& measure,
                     Prompts& prompts) {
    std::vector<ElementRow> letters;
    std::int64_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only letters are rows, and small yeh is left out; each kept letter is one row with
        // repetition 1, numbered in text order.
        if (!LetterChar(text[i]) || text[i] == kSmallYeh)
            continue;
        ++n;
        const std::u16string_view letter = text.substr(i, 1);
        letters.push_back(ElementRow::filled(n, letter, measure.of(letter), 1));
    }
    if (letters.empty()) {
        prompts.showNotice(std::u16string(kNoSortingResults));
        return false;
    }
    startFilling(table, false);
    table.rows = std::move(letters);
    table.unmerged = true;
    table.columnsShown = 4;
    table.infoBar = letterDetailBar(table, measure);
    finishFilling(table);
    return true;
}

bool LetterDetailAvailable(const ElementTable& table) {
    // Letter detail is offered only for a non-empty table whose rows are not already letters.
    return !table.lettersMode && !table.empty();
}

bool FillLetterDetail(ElementTable& table, const ElementMeasure& measure, Prompts& prompts) {
    // A table already split into letters is left unchanged, with no notice.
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
            letters.push_back(ElementRow::filled(n, letter, measure.of(letter), 1));
        }
    }
    if (letters.empty()) {
        prompts.showNotice(std::u16string(kNoSortingResults));
        return false;
    }
    // The root and tag flags are read before startFilling and set again after it, so the letter
    // table keeps the kind of the rows it was taken from.
    const bool rootMode = table.rootMode;
    const bool tagKind = table.tagKind;
    startFilling(table, false);
    table.rootMode = rootMode;
    table.tagKind = tagKind;
    table.rows = std::move(letters);
    table.lettersMode = true;
    table.unmerged = true;
    table.columnsShown = 4;
    table.infoBar = letterDetailBar(table, measure);
    finishFilling(table);
    return true;
}

namespace {

constexpr std::u16string_view kLetterCountHead = u"عدد الحروف ";

// The total a filling wrote last on the bar: Σ measure × repetition while the repetition column
// shows, Σ measure when it is hidden (every repetition is 1 there).
std::int64_t barTotal(const ElementTable& table) {
    // The repetition column shows only when more columns than its index are shown; otherwise every
    // repetition is 1 and the plain sum is the same total.
    return table.columnsShown > element_col::Repetition ? table.weightedMeasureSum()
                                                        : table.measureSum();
}

// The bar after the rows were measured again. A table of letters gets its bar anew. A bar that
// ends in a measure label and the table's total (`oldTotal`) gets the new label and total; any
// other bar (a listing's own line) stays as it was.
std::u16string remeasuredBar(const ElementTable& table, const ElementMeasure& measure,
                             std::int64_t oldTotal) {
    const std::u16string& bar = table.infoBar;
    if (bar.starts_with(kLetterCountHead)) {
        const std::u16string head =
            std::u16string(kLetterCountHead) + ElementNumberText(table.rowCount());
        const bool headOnly = bar.size() == head.size();
        // A letters bar is built anew only when its head carries the current row count and is
        // followed by nothing or by four spaces; any other letters bar stays as it was.
        if (bar.starts_with(head) && (headOnly || bar.compare(head.size(), 4, u"    ") == 0))
            return letterDetailBar(table, measure);
        return bar;
    }
    // Any other bar must end in the old total; that total is cut off and the measure label before
    // it is replaced. A bar ending in a label and 120 gets the new label and the new total.
    const std::u16string total = ElementNumberText(oldTotal);
    if (!bar.ends_with(total))
        return bar;
    const std::u16string_view rest(bar.data(), bar.size() - total.size());
    for (const ColumnMeasureChoice kind :
         {ColumnMeasureChoice::Letters, ColumnMeasureChoice::Diacritics, ColumnMeasureChoice::Dots,
          ColumnMeasureChoice::ChosenLettersSum, ColumnMeasureChoice::Code,
          ColumnMeasureChoice::Luminous}) {
        const std::u16string_view label = MeasureLabel(kind);
        if (rest.ends_with(label))
            return std::u16string(rest.substr(0, rest.size() - label.size())) + measure.label() +
                   ElementNumberText(barTotal(table));
    }
    return bar;
}

} // namespace

bool RemeasureElements(ElementTable& table, const ElementMeasure& measure,
                       const std::function<std::u16string(std::u16string_view)>& measuredText) {
    // The old total is taken before any row changes, since the bar still shows it and
    // remeasuredBar matches on it.
    const std::int64_t oldTotal = barTotal(table);
    bool changed = false;
    for (ElementRow& row : table.rows) {
        const std::int64_t m =
            measuredText ? measure.of(measuredText(row.element)) : measure.of(row.element);
        changed = changed || m != row.measure;
        row.measure = m;
    }
    // Once any measure has changed, the order by measure may no longer hold, so the table is
    // marked unsorted.
    if (changed && table.sort == ElementSort::Measure)
        table.sort = ElementSort::None;
    table.infoBar = remeasuredBar(table, measure, oldTotal);
    return changed;
}

} // namespace mizwar
