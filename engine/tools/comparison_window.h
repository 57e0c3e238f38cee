#pragma once

// The comparison window «الـمـقـارنـة»: two groups of verses, of surahs or of words, and the three
// lists their comparison gives (the items only in group 1, only in group 2, and in both). Groups
// come from the verse table, from the element list and from the sorting window; a result list
// goes back to the verse table, replaces a group for a further comparison, or goes to the element
// list. This is the window's state and commands; the desktop view shows them and the command line
// prints them.

#include "base/prompts.h"
#include "corpus/corpus_types.h"
#include "table/result_row.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;
class VerseTable;

// What a grid lists. A grid's kind is what its column-2 header says.
enum class CompareKind { Verses, Surahs, Words };

// The five grids, left to right in reading order.
enum class CompareGridId { Group1 = 0, Group2 = 1, OnlyIn1 = 2, OnlyIn2 = 3, Common = 4 };
inline constexpr int kCompareGrids = 5;

// The columns of every grid.
namespace comparecol {
inline constexpr int Number = 0;  // hidden: VerseNo or SurahNo; empty for words
inline constexpr int Name = 1;    // the surah label or name, or the word
inline constexpr int Ordinal = 2; // verse in surah, surah number, or the word's sequence number
} // namespace comparecol

// One row of any of the five grids, all text.
struct CompareRow {
    std::array<std::u16string, 3> cells;

    std::u16string& operator[](int column) { return cells[static_cast<std::size_t>(column)]; }
    const std::u16string& operator[](int column) const {
        return cells[static_cast<std::size_t>(column)];
    }
    bool operator==(const CompareRow&) const = default;
};

// One grid: its rows and its title; its headers and its button caption follow its kind.
struct CompareGrid {
    std::vector<CompareRow> rows;
    CompareKind kind = CompareKind::Verses;
    std::u16string title;
    bool empty() const { return rows.empty(); }
    int rowCount() const { return static_cast<int>(rows.size()); }
};

inline constexpr std::u16string_view kCompareCaption = u"الـمـقـارنـة";
inline constexpr std::u16string_view kCompareButtonCaption = u"مقارنة بين المجموعة 1 والمجموعة 2";
// The two groups are of different kinds.
inline constexpr std::u16string_view kCannotDoThat = u"لا يمكن ذلك";
// A group is empty.
inline constexpr std::u16string_view kCannotCompare = u"لا يمكن المقارنة";
// A list sent to a verse table of the other kind, or an empty list.
inline constexpr std::u16string_view kSwitchTableKind =
    u"لا يمكن ذلك حوِّل العرض من سور إلى آيات أو العكس";
// The popup menu of the grids.
inline constexpr std::u16string_view kReplaceGroup1Caption = u"تعويض المجموعة 1 بهذه المجموعة";
inline constexpr std::u16string_view kReplaceGroup2Caption = u"تعويض المجموعة 2 بهذه المجموعة";
inline constexpr std::u16string_view kClearListAndAddCaption =
    u"مسح القائمة وإضافة كل العناصر إليها";
inline constexpr std::u16string_view kAddToListCaption = u"إضافة كل العناصر إلى القائمة";
// The items of the verse table's menu and of the element list's menu.
inline constexpr std::u16string_view kTableToGroup1Caption = u"إرسال للمقارنة ( مجموعة رقم 1 )";
inline constexpr std::u16string_view kTableToGroup2Caption = u"إرسال للمقارنة ( مجموعة رقم 2 )";
inline constexpr std::u16string_view kShowComparisonCaption = u"عرض المقارنة";

// The texts of a kind.
std::u16string_view compareKindHeader(CompareKind kind); // column 2: «رقم الآية» …
std::u16string_view compareNameHeader(CompareKind kind); // column 1: «اسم السُورة» or «الكلمة»
std::u16string_view compareButtonCaption(CompareKind kind); // «عرض الآيات» …
// The title of an empty grid of `kind` («آيات المجموعة 1» …).
std::u16string_view compareDefaultTitle(CompareGridId grid, CompareKind kind);

// What a grid's button did.
enum class CompareButtonOutcome {
    TableFilled, // the list is in the verse table: the view closes the window
    Refused,     // the sentence was shown, nothing changed
    ExportWords  // a list of words: the view writes it to a spreadsheet (nothing changed here)
};

class ComparisonWindow {
public:
    ComparisonWindow(const CorpusStore& corpus, Prompts& prompts);

    // ---- What the view shows ---------------------------------------------------------------
    const CompareGrid& grid(CompareGridId id) const { return grids_[static_cast<std::size_t>(id)]; }
    // The headers of a grid's columns 1 and 2 (column 0 is hidden).
    std::u16string_view nameHeader(CompareGridId id) const {
        return compareNameHeader(grid(id).kind);
    }
    std::u16string_view kindHeader(CompareGridId id) const {
        return compareKindHeader(grid(id).kind);
    }
    std::u16string_view buttonCaption(CompareGridId id) const {
        return compareButtonCaption(grid(id).kind);
    }
    // A grid's button works while its grid holds a row.
    bool buttonEnabled(CompareGridId id) const { return !grid(id).empty(); }
    // «مقارنة بين المجموعة 1 والمجموعة 2» works while both groups hold a row.
    bool compareEnabled() const;
    // «تعويض المجموعة …» on the result grids holding a row; never on the groups.
    bool replaceEnabled(CompareGridId id) const;
    // «مسح القائمة …» and «إضافة كل العناصر …» on a word grid holding a row.
    bool toElementListEnabled(CompareGridId id) const;
    // The words of a grid (column 1), for the element list.
    std::vector<std::u16string> words(CompareGridId id) const;
    // The shown columns as rows of cells, the headers first: the name or word and the number
    // («الكلمة», «رقم الكلمة» for words).
    std::vector<std::vector<std::u16string>> shownRows(CompareGridId id) const;

    // ---- Commands --------------------------------------------------------------------------
    // The window shown: every empty grid relabelled for the current kind (words while a group
    // holds words, else the verse table's kind).
    void Show(TableMode tableMode);
    // The verse table menu's «إرسال للمقارنة»: group 1 or 2 (`group` is Group1 or Group2) gets
    // the table's rows, verses or surahs; the results are cleared. An empty table sends nothing.
    void FillGroupFromTable(CompareGridId group, const VerseTable& table);
    // A group of words (the element list, the sorting window): the words in order, numbered
    // from 1; the results are cleared.
    void FillGroupWithWords(CompareGridId group, const std::vector<std::u16string>& words);
    // The three result grids emptied and labelled for the current kind.
    void ClearResults();
    // «مقارنة بين المجموعة 1 والمجموعة 2». False after a refusal (said through the prompts).
    bool Compare();
    // A grid's button: verses and surahs to the verse table (of the same kind, the list not
    // empty), with the active rendering's texts and no repetition; words are written to a
    // spreadsheet by the caller (ExportWords).
    CompareButtonOutcome SendToTable(CompareGridId id, VerseTable& table);
    // «تعويض المجموعة 1/2 بهذه المجموعة»: the result grid `from` becomes group `group`; the
    // results are cleared.
    void ReplaceGroup(CompareGridId group, CompareGridId from);

private:
    CompareGrid& gridRef(CompareGridId id) { return grids_[static_cast<std::size_t>(id)]; }
    // The kind empty grids take: words while a group holds words, else the table's kind.
    CompareKind currentKind() const;
    void relabelEmptyGrids();
    void setResult(CompareGridId id, CompareKind kind, std::vector<CompareRow> rows);
    CompareRow resultRow(CompareKind kind, const CompareRow& from, int ordinal) const;

    const CorpusStore& corpus_;
    Prompts& prompts_;
    std::array<CompareGrid, kCompareGrids> grids_;
    TableMode tableMode_ = TableMode::Verses;
};

// The title of a filled grid: its heading, a line break and the count phrase of n in `kind`.
std::u16string compareFilledTitle(std::u16string_view heading, std::int64_t n, CompareKind kind);

// The multiset matching of the comparison: each value of `a` in order is matched with the first
// unmatched equal value of `b`. `common` and `onlyInA` hold indexes of `a` in its order,
// `onlyInB` the unmatched indexes of `b` in its order; a value found k times in both is matched
// k times.
struct MultisetMatch {
    std::vector<std::size_t> common, onlyInA, onlyInB;
};
MultisetMatch MatchMultisets(const std::vector<std::u16string_view>& a,
                             const std::vector<std::u16string_view>& b);

} // namespace mizwar
