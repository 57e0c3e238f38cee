#pragma once

// Filling the sorting window's table from a text: the distinct words with their counts, one row
// per word, and the letters of the table's elements one by one.

#include "base/prompts.h"
#include "counting/counting_options.h"
#include "counting/counting_primitives.h"
#include "sorting/element_sources.h"
#include "sorting/element_table.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// What the measure column is computed with: the count kind and options of the main window and
// the current code table's value (for the code measure).
struct ElementMeasure {
    ElementMeasure(const CountingOptions& options, CodeValueFunction value);

    const CountingOptions& counting;
    CodeValueFunction codeValue;

    std::int64_t of(std::u16string_view element) const;
    // The label of the information bar, e.g. "    الحروف ".
    std::u16string label() const;

private:
    // For the chosen-letters sum: the chosen letters read once, not once per element.
    std::shared_ptr<const ChosenLetterWeights> chosen_;
};

// The notice of a filling that found nothing.
inline constexpr std::u16string_view kNoSortingResults = u"لا يوجد نتائج";

// A summary lists each distinct element once with its repetition; one per occurrence lists every
// occurrence in text order with repetition 1.
enum class FillMode { Summary, EachOccurrence };

// How the filled table is named: the word before the totals of the information bar and the
// root-mode flags the table carries.
struct FillingKind {
    std::u16string_view kindWord = u"الكلمات";
    bool rootMode = false;
    bool tagKind = false;

    static FillingKind of(const ElementSource& source) {
        return {source.kindWord(), source.rootMode(), source.tagKind()};
    }
};

// The one filler of the window. Summary: the distinct elements in order of first appearance, order
// key and sequence the row number, measure and repetition; the information bar reads kind word +
// " " + occurrences + "    النوع " + distinct + the measure label + Σ measure × repetition. Each
// occurrence: one row per element, order key and sequence its number, repetition 1, the table
// unmerged with four columns; the bar reads kind word + " " + rows + the measure label +
// Σ measure. No element shows "لا يوجد نتائج" and leaves the table as it was. The table grows
// to any number of rows.
bool FillElements(ElementTable& table, const std::vector<std::u16string_view>& elements,
                  FillMode mode, const FillingKind& kind, const ElementMeasure& measure,
                  Prompts& prompts);

// The elements of `source` in `text` from `start` (0-based), filled as FillElements does with the
// source's kind word and flags. A segmentation under a scheme that is not one finds nothing.
bool FillFromSource(ElementTable& table, std::u16string_view text, std::size_t start,
                    const ElementSource& source, FillMode mode, const ElementMeasure& measure,
                    Prompts& prompts);

// A summary of words: the table becomes the distinct words of `source` from `start` (0-based), in
// order of first appearance: order key and sequence the row number, the word, its measure, its
// count. The information bar reads "الكلمات " + words + "    النوع " + distinct + the measure label
// + Σ measure × count. A text without a word shows "لا يوجد نتائج" and leaves the table as it was.
bool FillSummary(ElementTable& table, std::u16string_view source, std::size_t start,
                 const ElementMeasure& measure, Prompts& prompts);

// Word by word: one row per word of `source` in text order, order key and sequence the word's
// number, repetition 1; the table is unmerged and shows four columns. The information bar reads
// "الكلمات " + words + the measure label + Σ measure.
bool FillWordByWord(ElementTable& table, std::u16string_view source, std::size_t start,
                    const ElementMeasure& measure, Prompts& prompts);

// "فرز مفصل لحروف النص المحدد": every letter of `text` (not the small yeh) becomes a row of its own
// in order, repetition 1; the table is unmerged with four columns and not in letters mode. The
// information bar is the letter detail's. A text without a letter shows "لا يوجد نتائج" and
// leaves the table as it was.
bool FillTextLetters(ElementTable& table, std::u16string_view text, const ElementMeasure& measure,
                     Prompts& prompts);

// Whether the letter detail is offered: not while the table already lists letters.
bool LetterDetailAvailable(const ElementTable& table);

// "فرز مفصل لحروف الجدول": every letter (not the small yeh) of the element of every row, once
// per row whatever its repetition, becomes a row of its own in order. The table goes to letters
// mode, unmerged, four columns; the information bar reads "عدد الحروف " + letters, followed by
// the measure label and Σ measure when the count kind is dots, code value or the chosen-letters
// sum. Refused in letters mode; a table without a letter shows "لا يوجد نتائج" and stays.
bool FillLetterDetail(ElementTable& table, const ElementMeasure& measure, Prompts& prompts);

// The count kind or its options changed: the measure of every row is computed again, of its
// element or, with `measuredText`, of the text that gives the element (a code shown by its
// description). When a measure changed, a sort by the measure is forgotten (the next click on
// that column sorts again rather than reversing); says whether one did. The totals on the
// information bar follow: a bar ending in a measure label and the table's total (Σ measure ×
// repetition, or Σ measure without the repetition column) gets the new label and total, the
// letter detail's bar is written anew, and any other bar stays.
bool RemeasureElements(ElementTable& table, const ElementMeasure& measure,
                       const std::function<std::u16string(std::u16string_view)>& measuredText = {});

} // namespace mizwar
