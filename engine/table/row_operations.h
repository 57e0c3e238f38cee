#pragma once

// The commands of the verse table's context menu that work on the rows the table holds: the
// whole surahs of the rows, the surahs the table lacks, the surahs of the rows, the neighbouring
// verses or surahs, the complement, removing or keeping the selected rows, keeping the rows whose
// value in a column meets a number condition, and the temporary memory. Each rewrites the table
// with its row helpers and fill steps; a refusal leaves it as it was.

#include "base/prompts.h"
#include "table/number_filter.h"
#include "table/result_row.h"
#include "table/temporary_memory.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mizwar {

class CorpusStore;
class VerseTable;

// The words the captions are built from: X "آيات" / "سُور" and Y "آية" / "سُورة".
std::u16string_view modeItemsWord(TableMode mode);
std::u16string_view modeItemWord(TableMode mode);
// The last item of a mode: VerseNo 6,236 or SurahNo 114.
int lastItemOf(TableMode mode);

// RowKey: the corpus item row r stands for, its VerseNo (verse mode) or SurahNo (surah mode).
int RowKey(const VerseTable& table, int r);
// The surah of row r: the number in the first three characters of a verse row's label, or the
// SurahNo of a surah row.
int rowSurah(const VerseTable& table, int r);

// The column a number filter reads.
enum class FilterField {
    Position,   // «رقم التسلسل»
    Surah,      // «رقم السورة»
    Verse,      // «رقم الآية» (verse mode)
    Revelation, // «ترتيب النزول» (surah mode)
    VerseCount, // «عدد آيات السور» (surah mode)
    Words,      // «عدد الكلمات»
    Measure,    // «عدد الحروف», captioned by the measure of the letters column
    Percentage, // «النسبة المئوية» (decimal; the range kinds only)
    Repetition, // «التكرار» (while the repetition column is shown)
};

struct FilterFieldTexts {
    FilterField field;
    std::u16string_view caption; // the item's caption
    std::u16string_view prompt;  // the first question of a range
    std::string_view name;       // its word on the command line
};

// The fields in the order of the filter submenus.
std::span<const FilterFieldTexts> filterFields();
const FilterFieldTexts& filterFieldTexts(FilterField field);
// Whether a field's item is offered in a kind's submenu for the table as it is.
bool filterFieldOffered(FilterField field, NumberFilterKind kind, const VerseTable& table);

// An answer that is not a number, a cell that cannot be read, a divisor that reads as zero.
inline constexpr std::u16string_view kNotANumber = u"ما كتبته غير صحيح";

// A number filter on a column with its numbers: the bounds of a range (low <= high) or the
// divisor. `answers` keeps them as typed, for the table's recipe.
struct RowFilter {
    NumberFilterKind kind = NumberFilterKind::Prime;
    FilterField field = FilterField::Position;
    double low = 0;
    double high = 0;
    std::int64_t divisor = 1;
    std::u16string first;  // the first answer (the first bound, or the divisor), trimmed
    std::u16string second; // the second bound, trimmed

    bool keeps(double value) const;
};

// The filter of `kind` on `field` with the answers given, checked as the questions check them:
// an empty answer gives nothing with `refusal` empty; a bad one gives nothing with its sentence.
std::optional<RowFilter> MakeRowFilter(NumberFilterKind kind, FilterField field,
                                       std::u16string_view first, std::u16string_view second,
                                       std::u16string& refusal);

// The commands on one table, its text and the memory.
class RowOperations {
public:
    RowOperations(VerseTable& table, const CorpusStore& corpus, TemporaryMemory& memory)
        : table_(table), corpus_(corpus), memory_(memory) {}

    // Every verse of the surahs of the selected rows (selectedOnly) or of all rows, surah after
    // surah in the order the rows name them; a surah table becomes a verse table.
    bool ShowSurahVerses(bool selectedOnly);
    // Every verse of the surahs no row belongs to (verse mode).
    bool ShowAbsentSurahVerses();
    // One surah row per surah of the rows, in the order the rows name them, with the sum of its
    // rows' repetitions (verse mode; the table becomes a surah table).
    bool ShowSurahsOfRows();
    // The item before (previous) or after every row, the rows at the edge dropped, in mushaf
    // order.
    bool ShowNeighbours(bool previous);
    // Every item of the mode that is the RowKey of no row, ascending.
    bool ShowComplement();
    // Removes the selected rows (exclude) or keeps only them.
    bool RemoveRows(bool exclude);
    // Asks the numbers of `kind` on `field` and keeps the rows whose value meets them. The filter
    // applied comes back; nothing after a cancel or a refusal (its sentence shown).
    std::optional<RowFilter> FilterRows(NumberFilterKind kind, FilterField field, Prompts& prompts);
    // The same with the numbers given: false and the sentence in `refusal` when a cell cannot be
    // read (nothing moved).
    bool ApplyFilter(const RowFilter& filter, std::u16string& refusal);

    // Marks the RowKey of every row.
    bool MemorySave();
    // The marked items of the mode, ascending.
    bool MemoryShow();
    // Appends the marked items that no row holds, ascending.
    bool MemoryAddToTable();
    // Clears the marks of the mode.
    bool MemoryClear();

private:
    // Rows := `keys` (verses or surahs of the current mode), ending the fill with the sort state
    // reset to the mushaf order when the keys ascend and unsorted otherwise.
    void showKeys(const std::vector<int>& keys);
    void showVersesOfSurahs(const std::vector<int>& surahs);
    std::vector<int> rowKeys() const;

    VerseTable& table_;
    const CorpusStore& corpus_;
    TemporaryMemory& memory_;
};

} // namespace mizwar
