#pragma once

// The listings of other commands that open in the sorting window: the word listings of the root
// state (the search box's menu and the display box's menu), the words or letters that satisfy
// «==» / «===» conditions (Ctrl+F5), and the word or letter at a given place of every row
// (Ctrl+Alt+L, Ctrl+Alt+B; Ctrl+Alt+R, Ctrl+Alt+S).
// Each puts its elements into the window's table with its caption and information bar; a listing
// that finds nothing shows «لا يوجد نتائج» and leaves the window as it was, and a refused query
// shows its own sentence.

#include "conditions/attribute_conditions.h"
#include "conditions/condition_lists.h"
#include "roots/root_listing.h"
#include "sorting/sorting_commands.h"
#include "sorting/sorting_context.h"

#include <string>
#include <string_view>

namespace mizwar {

struct ListingOutcome {
    bool filled = false;
    // A refused root query: the search box takes the focus so that it can be corrected.
    bool focusSearchBox = false;
};

// The search box's menu in the root state: «فرز الكلمات/العبارات التي تحتوي على (الجذور/المتعلقات)»
// (Tag 1, the words) and «فرز الجذور التي تحتوي على (الجذور/المتعلقات)» (Tag 2, the roots): the
// elements that the root query
// `query` takes, in the checked root mode, over the table's rows while «البحث في الجدول» is on
// (else over the whole text).
ListingOutcome SortRootListing(SortingContext ctx, std::u16string_view query, RootListingKind kind);

// «فرز الكلمات التي من نفس جذر الكلمات المحددة» of the display box's menu: the roots of the words
// the display box's selection touches (in the current row) become the query of the word listing.
ListingOutcome SortSameRootWords(SortingContext ctx, const DisplayBoxSelection& box);

// «إحصاء الكلمات التي يوجد بها» (Ctrl+F5) with a query beginning «==» (words; root entries in the
// root state) or «===» (letters).
bool SortConditionStatistics(SortingContext ctx, std::u16string_view query);

// The question of the place box of the word-place listings (Ctrl+Alt+L, Ctrl+Alt+B) and the
// letter-place listings (Ctrl+Alt+R, Ctrl+Alt+S).
std::u16string PlaceQuestion(ConditionScope scope);

// «فرز الكلمة رقم ...»: Ctrl+Alt+L (summary) / Ctrl+Alt+B (word by word); «فرز الحرف رقم ...»:
// Ctrl+Alt+R (summary) / Ctrl+Alt+S (letter by letter). Asks
// the place («3», «-1», «÷7», «×» or conditions) and lists the items at that place of every row.
// A cancelled question changes nothing.
bool SortPlaceList(SortingContext ctx, ConditionScope scope, ConditionListForm form);
// The same for a place already asked (`entry`, not empty), asking nothing: a window asks on its
// own thread and lists on a worker.
bool SortPlaceList(SortingContext ctx, std::u16string_view entry, ConditionScope scope,
                   ConditionListForm form);

} // namespace mizwar
