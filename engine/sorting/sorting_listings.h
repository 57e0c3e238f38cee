#pragma once

// The listings of other commands that open in the sorting window: the word listings of the root
// state (`N400`, `N213`, `N262`), the words or letters that satisfy «==» / «===» conditions
// (`N18`), and the word or letter at a given place of every row (`N230`/`N231`, `N236`/`N237`).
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

// `N400` (Tag 1, the words) and `N213` (Tag 2, the roots): the elements that the root query
// `query` takes, in the checked root mode, over the table's rows while «البحث في الجدول» is on
// (else over the whole text).
ListingOutcome SortRootListing(SortingContext ctx, std::u16string_view query, RootListingKind kind);

// `N262` «فرز الكلمات التي من نفس جذر الكلمات المحددة»: the roots of the words the display box's
// selection touches (in the current row) become the query of the word listing.
ListingOutcome SortSameRootWords(SortingContext ctx, const DisplayBoxSelection& box);

// `N18` with a query beginning «==» (words; root entries in the root state) or «===» (letters).
bool SortConditionStatistics(SortingContext ctx, std::u16string_view query);

// The question of the place box of `N230`/`N231` (words) and `N236`/`N237` (letters).
std::u16string PlaceQuestion(ConditionScope scope);

// `N230` (summary) / `N231` (word by word), `N236` (summary) / `N237` (letter by letter): asks
// the place («3», «-1», «÷7», «×» or conditions) and lists the items at that place of every row.
// A cancelled question changes nothing.
bool SortPlaceList(SortingContext ctx, ConditionScope scope, ConditionListForm form);

} // namespace mizwar
