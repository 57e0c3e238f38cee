/*
 * Holds the state of the unit chooser: one label per unit of the current kind in items_, and a
 * parallel selection_ where index i stands for unit i+1. fill() rebuilds both whenever the kind
 * changes. The selection commands rewrite selection_ and reset or adjust revelation_. Apply turns
 * selectedNumbers() into verse-table rows, either by writing rows through setVerseRow/setSurahRow
 * followed by keepRows and finishFill, or by filtering the existing rows with KeepRowsWhere. Page
 * ranges follow the modernPages_ flag, which is shared by reference with the rest of the session.
 */
#include "table/unit_chooser.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/prime_factorisation.h"
#include "table/keep_rows.h"
#include "table/number_filter.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>
#include <unordered_set>

namespace mizwar {

using cells::dec;

// The third field is the column count of the list view for that kind.
UnitKindTexts unitKindTexts(TextUnit kind) {
    switch (kind) {
    case TextUnit::Parts:
        return {u"الأجزاء", u"أدخل رقم الجزء  (+)", 2};
    case TextUnit::Hizbs:
        return {u"الأحزاب", u"أدخل رقم الحزب  (+)", 4};
    case TextUnit::Pages:
        return {u"الصفحات", u"أدخل رقم الصفحة  (+)", 15};
    case TextUnit::Surahs:
        break;
    }
    return {u"السور", u"أدخل رقم السُورة أو اسمها  (+)", 8};
}

std::u16string unitItemLabel(TextUnit kind, int number) {
    switch (kind) {
    case TextUnit::Parts:
        return u"الجزء " + zeroPadded(number, 2);
    case TextUnit::Hizbs:
        return u"الحزب " + zeroPadded(number, 2);
    case TextUnit::Pages:
        return zeroPadded(number, 3);
    case TextUnit::Surahs:
        break;
    }
    // Surah labels come from the corpus tables, and Typed relies on the surah name starting at
    // their fifth character.
    return CorpusTables::surahLabelOfSurah(number);
}

std::vector<int> surahsInRevelationPlace() {
    // Selects the surahs whose RevelationOrder equals their own number.
    std::vector<int> surahs;
    for (int s = 1; s <= kSurahTotal; ++s)
        if (CorpusTables::RevelationOrder(s) == s)
            surahs.push_back(s);
    return surahs;
}

std::vector<int> surahsOfOpeningLetters() {
    return {2,  3,  7,  10, 11, 12, 13, 14, 15, 19, 20, 26, 27, 28, 29,
            30, 31, 32, 36, 38, 40, 41, 42, 43, 44, 45, 46, 50, 68};
}

std::u16string_view unitChooserActionHint(ChooserAction a) {
    switch (a) {
    case ChooserAction::Isolate:
        return u"عرض آيات السور المحددة الموجودة في جدول الآيات فقط";
    case ChooserAction::Add:
        return u"إضافة كل آيات السور المحددة إلى جدول الآيات -طبعا دون تكرار-";
    case ChooserAction::Exclude:
        return u"استثناء كل آيات السور المحددة من جدول الآيات";
    case ChooserAction::Show:
        break;
    }
    return u"عرض كل آيات السور المحددة ";
}

// fill() runs here, so items_ and selection_ are sized to the surah list from the start.
// modernPages is held by reference, so the referenced flag must outlive the chooser.
UnitChooser::UnitChooser(const CorpusStore& corpus, VerseTable& table, Prompts& prompts,
                         bool& modernPages)
    : corpus_(corpus), table_(table), prompts_(prompts), modernPages_(modernPages) {
    fill();
}

void UnitChooser::fill() {
    const int total = textUnitTotal(kind_);
    items_.clear();
    items_.reserve(static_cast<std::size_t>(total));
    for (int k = 1; k <= total; ++k)
        items_.push_back(unitItemLabel(kind_, k));
    // Any change of kind clears every selection.
    selection_.assign(items_.size(), false);
}

// ---- What the view shows -------------------------------------------------------------------

std::u16string UnitChooser::caption() const {
    return u"اختيار " + std::u16string(unitKindTexts(kind_).plural);
}

std::u16string UnitChooser::chooseLabel() const {
    return u"حدد " + std::u16string(unitKindTexts(kind_).plural) + u" التي تريدها";
}

std::u16string UnitChooser::countLine() const {
    return u"عدد " + std::u16string(unitKindTexts(kind_).plural) + u" المحددة " + u" " +
           dec(selectedCount());
}

std::u16string UnitChooser::listHint() const {
    if (kind_ == TextUnit::Surahs && selectedCount() == 1) {
        const int s = selectedNumbers().front();
        // Reached only with exactly one surah selected, so front() is that surah. A revelation
        // place of u"2" picks the first of the two words, and any other place picks the second.
        return u"سُورة " + std::u16string(CorpusTables::surahName(s)) + u" " +
               (CorpusTables::SurahRevelationPlace(s) == u"2" ? u"مـدنية" : u"مـكية") +
               u" ترتيب نزولها " + dec(CorpusTables::RevelationOrder(s));
    }
    return u"لـتفحص الخيارات الممكنة اضغط زر الفأرة الأيمن";
}

std::u16string UnitChooser::numberingHint() const {
    std::u16string hint = u"الصفحات التي يختلف فيها الترقيمان:";
    // Recomputes the differing pages on each call by resolving every page under both numberings.
    for (int p : pagesDifferingBetweenNumberings())
        hint += u" " + dec(p);
    return hint;
}

int UnitChooser::selectedCount() const {
    return static_cast<int>(std::count(selection_.begin(), selection_.end(), true));
}

std::vector<int> UnitChooser::selectedNumbers() const {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < selection_.size(); ++i)
        if (selection_[i])
            numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

// ---- Commands ----------------------------------------------------------------------------------

void UnitChooser::Open(TextUnit kind) {
    // Refills only when the kind changes or the list is still empty, so reopening the same kind
    // keeps its selection.
    if (kind != kind_ || items_.empty()) {
        kind_ = kind;
        fill();
    }
}

void UnitChooser::Shown() {
    revelation_ = RevelationChoice::None;
    // The chooser's actions are set up from whether the table holds any rows.
    actions_.shownOver(!table_.isEmpty());
}

void UnitChooser::SelectUnits(TextUnit kind, const std::vector<int>& numbers) {
    // Open may refill the list, which clears the old selection before selectOnly applies the new
    // numbers.
    Open(kind);
    selectOnly(numbers);
    revelation_ = RevelationChoice::None;
}

void UnitChooser::setSelected(int index, bool selected) {
    // Indexes outside the list are ignored silently.
    if (index >= 0 && static_cast<std::size_t>(index) < selection_.size())
        selection_[static_cast<std::size_t>(index)] = selected;
}

void UnitChooser::setSelection(std::vector<bool> selection) {
    // Pads with false or truncates, so selection_ always matches items_ in size.
    selection.resize(items_.size(), false);
    selection_ = std::move(selection);
}

void UnitChooser::setAction(ChooserAction a) {
    // An action that is not enabled leaves the checked action as it was.
    if (actions_.enabled(a))
        actions_.checked = a;
}

void UnitChooser::selectOnly(const std::vector<int>& numbers) {
    selection_.assign(items_.size(), false);
    // Numbers are 1-based. Numbers outside 1..items size are dropped by setSelected.
    for (int n : numbers)
        setSelected(n - 1, true);
}

// Tries the whole text first, then keeps dropping the last character until something matches. In
// the 604-page list "700" is out of range, and "70" then selects page 70 and is returned as the
// text to keep. Text that never matches shrinks to an empty string.
std::u16string UnitChooser::Typed(std::u16string text) {
    while (!text.empty()) {
        int found = 0;
        // A numeric text in the surah list is matched only as a number, never against names.
        if (const auto n = ParseWholeNumber(text)) {
            if (*n >= 1 && *n <= static_cast<std::int64_t>(items_.size()))
                found = static_cast<int>(*n);
        } else if (kind_ == TextUnit::Surahs) {
            // The name starts at the fifth character of a surah label.
            for (int s = 1; s <= kSurahTotal && found == 0; ++s)
                if (std::u16string_view(items_[static_cast<std::size_t>(s - 1)])
                        .substr(4)
                        .starts_with(text))
                    found = s;
        }
        // The first matching surah in list order wins, and it becomes the only selection.
        if (found > 0) {
            selectOnly({found});
            return text;
        }
        text.pop_back();
    }
    return text;
}

void UnitChooser::SelectRevelation(RevelationChoice choice) {
    if (kind_ != TextUnit::Surahs)
        return;
    // Overwrites the selection of every surah. None satisfies none of the conditions, so it clears
    // the whole list.
    revelation_ = choice;
    for (int s = 1; s <= kSurahTotal; ++s) {
        const bool medinan = CorpusTables::SurahRevelationPlace(s) == u"2";
        setSelected(s - 1, choice == RevelationChoice::All ||
                               (choice == RevelationChoice::Medinan && medinan) ||
                               (choice == RevelationChoice::Meccan && !medinan));
    }
}

void UnitChooser::Invert() {
    // The complement of the Meccan set is the Medinan set and the reverse, so those two choices
    // swap. Any other choice drops to None.
    selection_.flip();
    if (revelation_ == RevelationChoice::Meccan)
        revelation_ = RevelationChoice::Medinan;
    else if (revelation_ == RevelationChoice::Medinan)
        revelation_ = RevelationChoice::Meccan;
    else
        revelation_ = RevelationChoice::None;
    // Inverting an empty surah selection selects every surah, which counts as All.
    if (kind_ == TextUnit::Surahs && selectedCount() == kSurahTotal)
        revelation_ = RevelationChoice::All;
}

void UnitChooser::SelectOdd() {
    for (std::size_t i = 0; i < selection_.size(); ++i)
        selection_[i] = (i + 1) % 2 == 1;
    revelation_ = RevelationChoice::None;
}

void UnitChooser::SelectMultiples() {
    const auto answer = prompts_.askText(std::u16string(kMultiplesPrompt));
    // A cancelled or empty answer leaves the selection untouched.
    if (answer && !answer->empty())
        SelectMultiplesOf(*answer);
}

bool UnitChooser::SelectMultiplesOf(std::u16string_view answer) {
    // Text that does not parse reports wrong typing, and zero or a negative number reports that a
    // natural number is needed. In either case the selection is unchanged.
    const auto d = ParseWholeNumber(answer);
    if (!d) {
        prompts_.showNotice(std::u16string(kWrongTyping));
        return false;
    }
    if (*d <= 0) {
        prompts_.showNotice(std::u16string(kNotANaturalNumber));
        return false;
    }
    for (std::size_t i = 0; i < selection_.size(); ++i)
        selection_[i] = static_cast<std::int64_t>(i + 1) % *d == 0;
    revelation_ = RevelationChoice::None;
    return true;
}

void UnitChooser::SelectPrimes() {
    for (std::size_t i = 0; i < selection_.size(); ++i)
        selection_[i] = IsPrime(static_cast<std::int64_t>(i + 1));
    revelation_ = RevelationChoice::None;
}

void UnitChooser::SelectSameOrder() {
    // Both of these selections apply only to the surah list, and other kinds ignore the command.
    if (kind_ != TextUnit::Surahs)
        return;
    selectOnly(surahsInRevelationPlace());
    revelation_ = RevelationChoice::None;
}

void UnitChooser::SelectOpeningLetters() {
    if (kind_ != TextUnit::Surahs)
        return;
    selectOnly(surahsOfOpeningLetters());
    revelation_ = RevelationChoice::None;
}

// ---- OK ----------------------------------------------------------------------------------------

bool UnitChooser::Apply(ChooserAction action) {
    const std::vector<int> chosen = selectedNumbers();
    // Nothing selected shows a notice and keeps the window open.
    if (chosen.empty()) {
        prompts_.showNotice(std::u16string(kNothingChosen));
        return false;
    }
    const bool verses = table_.mode() == TableMode::Verses;
    // Parts, hizbs and pages are units of verses: their items are offered in verse mode only.
    if (!verses && kind_ != TextUnit::Surahs)
        return true;
    const PageNumbering numbering = modernPages_ ? PageNumbering::Modern : PageNumbering::Older;

    // Show replaces the table from row 1. A surah table gets one row per chosen surah, and a verse
    // table gets every verse of every chosen unit, in list order.
    if (action == ChooserAction::Show) {
        table_.hideRepetitionColumn();
        int n = 0;
        for (int k : chosen) {
            if (!verses) {
                table_.setSurahRow(++n, k);
                continue;
            }
            const VerseSpan span = textUnitVerses(kind_, k, numbering);
            for (VerseNo v = span.first; v <= span.last; ++v)
                table_.setVerseRow(++n, v, corpus_.ActiveLine(v));
        }
        table_.keepRows(n, true);
        table_.finishFill(n, false);
        return true;
    }

    if (action == ChooserAction::Add) {
        table_.hideRepetitionColumn();
        // New verse rows are appended after the existing ones. present is indexed by VerseNo, so a
        // verse already in the table, or one met in an earlier chosen unit, is never written
        // twice.
        int n = table_.isEmpty() ? 0 : table_.rowCount();
        if (verses) {
            std::vector<bool> present(static_cast<std::size_t>(kVerseTotal) + 1, false);
            for (int r = 1; r <= n; ++r) {
                const auto v = DigitsToInt(table_.cell(r, col::VerseNo));
                if (v >= 1 && v <= kVerseTotal)
                    present[static_cast<std::size_t>(v)] = true;
            }
            for (int k : chosen) {
                const VerseSpan span = textUnitVerses(kind_, k, numbering);
                for (VerseNo v = span.first; v <= span.last; ++v) {
                    if (present[static_cast<std::size_t>(v)])
                        continue;
                    present[static_cast<std::size_t>(v)] = true;
                    table_.setVerseRow(++n, v, corpus_.ActiveLine(v));
                }
            }
        } else {
            // The chosen surahs first, in list order, then the surahs listed before that were
            // not chosen, in their order.
            std::vector<int> order = chosen;
            const std::unordered_set<int> picked(chosen.begin(), chosen.end());
            for (int r = 1; r <= n; ++r) {
                const int s = static_cast<int>(DigitsToInt(table_.cell(r, col::SurahNo)));
                if (!picked.contains(s))
                    order.push_back(s);
            }
            // The surah table is rewritten from row 1 in the merged order, so the row count
            // restarts.
            n = 0;
            for (int s : order)
                table_.setSurahRow(++n, s);
        }
        table_.keepRows(n, false);
        // Appended rows break any earlier sort order.
        table_.markUnsorted();
        table_.finishFill(n, false);
        return true;
    }

    // Isolate or exclude: the rows whose verse lies in a chosen unit, or in none.
    std::vector<bool> inChoice(static_cast<std::size_t>(textUnitTotal(kind_)) + 1, false);
    for (int k : chosen)
        inChoice[static_cast<std::size_t>(k)] = true;
    const bool isolate = action == ChooserAction::Isolate;
    // Finds each row's unit by reading the SurahNo cell in a surah table and the first three
    // characters of the Label cell for surahs in a verse table. For other units it resolves the
    // VerseNo cell through textUnitOf under the current numbering.
    const auto chosenRow = [&](const ResultRow& row) {
        int unit = 0;
        if (!verses)
            unit = static_cast<int>(DigitsToInt(row[col::SurahNo]));
        else if (kind_ == TextUnit::Surahs)
            unit = static_cast<int>(DigitsToInt(std::u16string_view(row[col::Label]).substr(0, 3)));
        else
            unit =
                textUnitOf(kind_, static_cast<VerseNo>(DigitsToInt(row[col::VerseNo])), numbering);
        // A unit of 0 or beyond the table, such as a verse outside the text, counts as not chosen.
        const bool in = unit >= 1 && static_cast<std::size_t>(unit) < inChoice.size() &&
                        inChoice[static_cast<std::size_t>(unit)];
        // Isolate keeps the rows inside the choice, and Exclude keeps the rows outside it.
        return in == isolate;
    };
    const int kept = KeepRowsWhere(table_, chosenRow);
    // No surviving row shows a notice that depends on the table mode, and returns false.
    if (kept == 0) {
        prompts_.showNotice(
            std::u16string(verses ? kChosenNotInVerseTable : kChosenSurahsNotInTable));
        return false;
    }
    table_.keepRows(kept, false);
    table_.finishFill(kept, false);
    return true;
}

} // namespace mizwar
