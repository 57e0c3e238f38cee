/*
 * Builds a list of chosen verses one surah at a time and turns it into verse-table rows. chosen_
 * keeps the order of choosing, and isChosen_, indexed by VerseNo, marks membership. Every add and
 * remove updates both together so that each verse appears once. surah_ is a 0-based surah index
 * that Choose uses to turn list positions into verse numbers. Apply either writes rows or filters
 * the existing rows with KeepRowsWhere, and its result closes the window unless keepOpen is set.
 */
#include "table/verse_chooser.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "table/keep_rows.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

using cells::dec;

VerseChooser::VerseChooser(const CorpusStore& corpus, VerseTable& table, Prompts& prompts)
    : corpus_(corpus), table_(table), prompts_(prompts),
      isChosen_(static_cast<std::size_t>(kVerseTotal) + 1, false) {}

int VerseChooser::verseCount() const {
    // surah_ is 0-based while the corpus tables take surah numbers from 1.
    return CorpusTables::VerseCount(surah_ + 1);
}

std::u16string VerseChooser::chosenEntry(VerseNo v) {
    return CorpusTables::SurahLabel(v) + u" " + dec(CorpusTables::VerseInSurah(v));
}

std::u16string VerseChooser::chooseCaption() const {
    std::u16string caption = u"اختيار\n>>>";
    if (!chosen_.empty())
        caption += u"\n" + dec(static_cast<std::int64_t>(chosen_.size()));
    return caption;
}

void VerseChooser::Shown() {
    // The actions depend on the display box holding text, not on the table's row count.
    actions_.shownOver(!table_.display().text.empty());
}

void VerseChooser::SelectSurah(int index) {
    // Clamped into 0..113, so -1 selects the first surah and 200 selects the last.
    surah_ = std::clamp(index, 0, kSurahTotal - 1);
}

void VerseChooser::setAction(ChooserAction a) {
    if (actions_.enabled(a))
        actions_.checked = a;
}

void VerseChooser::ChooseVerse(VerseNo v) {
    // Out-of-range numbers and verses already chosen are ignored, which keeps chosen_ free of
    // duplicates.
    if (v < 1 || v > kVerseTotal || isChosen_[static_cast<std::size_t>(v)])
        return;
    isChosen_[static_cast<std::size_t>(v)] = true;
    chosen_.push_back(v);
}

void VerseChooser::Choose(const std::vector<int>& verseIndexes) {
    const VerseNo first = CorpusTables::FirstVerseOf(surah_ + 1);
    for (int i : verseIndexes)
        if (i >= 0 && i < verseCount())
            ChooseVerse(first + i);
}

void VerseChooser::ChooseLastVerses() {
    for (int s = 1; s <= kSurahTotal; ++s)
        ChooseVerse(CorpusTables::SurahBounds()[static_cast<std::size_t>(s)]);
}

void VerseChooser::RemoveChosen(std::vector<int> indexes) {
    // Sorting and removing duplicates, then erasing from the highest index down, keeps the lower
    // indexes valid and stops one entry from being erased twice.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
        if (*it < 0 || static_cast<std::size_t>(*it) >= chosen_.size())
            continue;
        isChosen_[static_cast<std::size_t>(chosen_[static_cast<std::size_t>(*it)])] = false;
        chosen_.erase(chosen_.begin() + *it);
    }
}

void VerseChooser::ClearChosen() {
    // Resets only the flags that are set instead of the whole 6000-odd-entry vector.
    for (VerseNo v : chosen_)
        isChosen_[static_cast<std::size_t>(v)] = false;
    chosen_.clear();
}

bool VerseChooser::Apply(ChooserAction action) {
    if (chosen_.empty()) {
        prompts_.showNotice(std::u16string(kNoVerseChosen));
        return false;
    }
    // The verse chooser works on a table of verses; it closes when the table lists surahs.
    if (table_.mode() != TableMode::Verses)
        return true;
    if (action == ChooserAction::Show || action == ChooserAction::Add) {
        int n = 0;
        // Add on a non-empty table appends the chosen verses that are not already in it. Show, or
        // Add on an empty table, rewrites the table from row 1 in the order of choosing.
        if (action == ChooserAction::Add && !table_.isEmpty()) {
            n = table_.rowCount();
            std::vector<bool> present(static_cast<std::size_t>(kVerseTotal) + 1, false);
            for (int r = 1; r <= n; ++r) {
                const auto v = DigitsToInt(table_.cell(r, col::VerseNo));
                if (v >= 1 && v <= kVerseTotal)
                    present[static_cast<std::size_t>(v)] = true;
            }
            for (VerseNo v : chosen_)
                if (!present[static_cast<std::size_t>(v)])
                    table_.setVerseRow(++n, v, corpus_.ActiveLine(v));
        } else {
            for (VerseNo v : chosen_)
                table_.setVerseRow(++n, v, corpus_.ActiveLine(v));
        }
        table_.hideRepetitionColumn();
        table_.keepRows(n, false);
        table_.markUnsorted();
        table_.finishFill(n, false);
        // Stays open when keepOpen is set, even after a successful fill.
        return !keepOpen;
    }
    const bool isolate = action == ChooserAction::Isolate;
    const int before = table_.isEmpty() ? 0 : table_.rowCount();
    const int kept = KeepRowsWhere(table_, [&](const ResultRow& row) {
        const auto v = DigitsToInt(row[col::VerseNo]);
        const bool in = v >= 1 && v <= kVerseTotal && isChosen_[static_cast<std::size_t>(v)];
        return in == isolate;
    });
    // Exclude that keeps every row removed nothing, so it counts as a refusal just as an empty
    // result does.
    if (kept == 0 || (!isolate && kept == before)) {
        prompts_.showNotice(std::u16string(kChosenVersesNotInTable));
        return false;
    }
    table_.keepRows(kept, false);
    table_.finishFill(kept, false);
    return !keepOpen;
}

} // namespace mizwar
