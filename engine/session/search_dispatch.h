#pragma once

// The search command of the main window: which kind of search a query asks for, and the search
// button's special queries.

#include "base/prompts.h"
#include "search/text_search.h"

#include <string_view>

namespace mizwar {

class Session;

// The kind a query was sent to.
enum class SearchKind {
    None,            // refused before any search (empty table, empty query)
    Text,            // the ordinary text search
    FloatingHamza,   // «ءط» or «الهمزة الطافية» from the search button
    WordLength,      // "==" and a digit: word lengths, as whole words
    WordSearch,      // "===" (mode 3) or "==" (mode 1)
    AttributeFilter, // "=" and conditions
    Root,            // the root state
};

struct SearchOutcome {
    SearchKind kind = SearchKind::None;
    // The text search's report (for the kinds that run it).
    TextSearchResult text;
    // Focus the search box and select its text after the sentence shown.
    bool focusSearchBox = false;
};

// Shown when a query asks for a kind of search this program build does not hold.
inline constexpr std::u16string_view kSearchKindMissing =
    u"هذا النوع من البحث غير متوفر في هذه النسخة من البرنامج";

// The query of the floating hamza: a joining letter, then ء, then any letter.
inline constexpr std::u16string_view kFloatingHamzaQuery = u"/(ء)؟";

// Shown for a word-length query with a length of 0 («==3 0 3»): no word has no letter.
inline constexpr std::u16string_view kZeroWordLength =
    u"لا توجد كلمة طولها صفر، فاكتب بعد == أطوال الكلمات من 1 فأكثر";

// Whether a query is a word-length query: "==" followed by a digit (ASCII or Arabic-Indic).
bool IsWordLengthQuery(std::u16string_view query);

// `RunSearch`: dispatches `query` by its prefix. `inTable` limits the search to the table's rows;
// `rootModeTag` is the Tag of the checked root-mode button; `caller` is 0 for the search box and
// 1 or 2 for the begins/ends searches; `value` selects the root search's word entries. The rows of
// a condition query («=», «==», «===») are gone over through `runner` (a window's worker).
SearchOutcome RunSearch(Session& session, std::u16string_view query, bool inTable, int rootModeTag,
                        int caller, int value, const LongWorkRunner& runner = RunHere);

// The search button (Enter): the search box's text (the session's search state)
// is searched. `forceInTable` (Ctrl+Enter) searches the table's rows for this one search,
// whatever `SearchInTable` says, and leaves the option as it was.
SearchOutcome SearchButton(Session& session, bool forceInTable = false, int rootModeTag = 0,
                           const LongWorkRunner& runner = RunHere);

} // namespace mizwar
