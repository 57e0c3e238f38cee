/*
 * Connects root listings, condition statistics and place lists to the sorting window. Each command
 * runs its query through a listing function and turns the result into ElementRow entries in a
 * ListedRows bundle. The bundle carries flags for root, tag, letters and one-by-one forms, and
 * goes to ShowListedRows, which shows «لا يوجد نتائج» for an empty list and otherwise fills the
 * window. Root listings first check for a refusal, show it as a notice and report whether the
 * search box should take the focus.
 */
#include "sorting/sorting_listings.h"

#include "counting/number_text.h"
#include "roots/root_search.h"
#include "sorting/element_fill.h"
#include "sorting/sorting_window_model.h"
#include "table/verse_table.h"

namespace mizwar {

namespace {

// The rows a root listing reads: the table's while «البحث في الجدول» is on, else every verse
// (surah) of the table's mode.
RootRows rootRowsOf(const VerseTable& table) {
    RootRows rows;
    rows.unit = table.mode();
    // With «البحث في الجدول» off or an empty table, only the unit is set, so the listing reads
    // every verse or surah of that mode.
    if (!table.options().searchInTable || table.isEmpty())
        return rows;
    rows.all = false;
    // Row numbers come from the table's number column; those outside 1..total for the mode are
    // left out.
    const int total = rows.unit == TableMode::Verses ? kVerseTotal : kSurahTotal;
    for (const ResultRow& r : table.rows()) {
        const std::int64_t n = DigitsToInt(r[numberColumn(table.mode())]);
        if (n >= 1 && n <= total)
            rows.numbers.push_back(static_cast<int>(n));
    }
    return rows;
}

} // namespace

ListingOutcome SortRootListing(SortingContext ctx, std::u16string_view query,
                               RootListingKind kind) {
    ListingOutcome outcome;
    const RootListing listing = RunRootListing(
        ctx.search.corpus, query, ctx.roots.modeTag, kind, rootRowsOf(ctx.search.table),
        ctx.search.options.BetweenVerses, ctx.search.corpus.countingOptions(), ctx.codeValue);
    // A refused query is shown as a notice and nothing is filled.
    if (!listing.refusal.empty()) {
        ctx.search.prompts.showNotice(listing.refusal);
        outcome.focusSearchBox = listing.focusSearchBox;
        return outcome;
    }
    ListedRows listed;
    listed.rows.reserve(listing.elements.size());
    for (const ListedElement& e : listing.elements)
        listed.rows.push_back(ElementRow::filled(e.order, e.element, e.measure, e.repetition));
    // Roots and Tags listings are root-mode tables; only Tags listings are tag tables.
    listed.rootMode = kind != RootListingKind::Words;
    listed.tagKind = kind == RootListingKind::Tags;
    listed.infoBar = listing.totalsLine;
    outcome.filled =
        ShowListedRows(ctx.window, std::move(listed), listing.caption, ctx.search.prompts);
    return outcome;
}

ListingOutcome SortSameRootWords(SortingContext ctx, const DisplayBoxSelection& box) {
    const std::u16string roots = RootsOfCurrentRowSelection(ctx.search.corpus, ctx.search.table,
                                                            box.text, box.start, box.length, true);
    // No root under the selection ends with the notice and a default outcome, so `filled` stays
    // false.
    if (roots.empty()) {
        ctx.search.prompts.showNotice(std::u16string(kNoSortingResults));
        return {};
    }
    return SortRootListing(ctx, roots, RootListingKind::Words);
}

namespace {

bool showConditionList(SortingContext& ctx, const ConditionElementList& list, ConditionScope scope,
                       ConditionListForm form) {
    ListedRows listed;
    listed.rows.reserve(list.entries.size());
    std::int64_t n = 0;
    for (const ConditionListEntry& e : list.entries)
        listed.rows.push_back(ElementRow::filled(++n, e.item, e.measure, e.occurrences));
    const bool letters = scope == ConditionScope::Letters;
    listed.lettersMode = letters;
    // Root mode applies only to word lists, and only while the root state is on.
    listed.rootMode = !letters && ctx.rootState();
    // One-by-one lists show each occurrence on its own row.
    listed.eachOccurrence = form == ConditionListForm::OneByOne;
    listed.infoBar = list.totals;
    return ShowListedRows(ctx.window, std::move(listed), list.heading, ctx.search.prompts);
}

} // namespace

bool SortConditionStatistics(SortingContext ctx, std::u16string_view query) {
    const auto list = ConditionStatistics(ctx.search, query);
    // When ConditionStatistics yields no list, nothing is shown here and false is returned.
    if (!list)
        return false;
    return showConditionList(
        ctx, *list, query.starts_with(u"===") ? ConditionScope::Letters : ConditionScope::Words,
        ConditionListForm::Summarised);
}

std::u16string PlaceQuestion(ConditionScope scope) {
    return u"أدخل رقم " + std::u16string(scope == ConditionScope::Letters ? u"الحرف" : u"الكلمة") +
           u" ( نرمز للرقم الأخير بـ -1 وما قبل الأخير بـ -2 ) \nيمكن البحث بـ: ÷7 أو × للدلالة "
           u"على المراتب الأولية";
}

bool SortPlaceList(SortingContext ctx, ConditionScope scope, ConditionListForm form) {
    const auto entry = ctx.search.prompts.askText(PlaceQuestion(scope));
    // A cancelled or empty answer returns false and changes nothing.
    if (!entry || entry->empty())
        return false;
    return SortPlaceList(ctx, *entry, scope, form);
}

bool SortPlaceList(SortingContext ctx, std::u16string_view entry, ConditionScope scope,
                   ConditionListForm form) {
    const auto list = PlaceList(ctx.search, entry, scope, form);
    if (!list)
        return false;
    return showConditionList(ctx, *list, scope, form);
}

} // namespace mizwar
