#include "sorting/sorting_listings.h"

#include "counting/number_text.h"
#include "search/root_search.h"
#include "sorting/element_fill.h"
#include "sorting/sorting_window_model.h"
#include "table/verse_table.h"

namespace mizwar {

namespace {

ElementRow listedRow(std::int64_t n, std::u16string element, std::int64_t measure,
                     std::int64_t repetition) {
    ElementRow row;
    row.orderKey = n;
    row.sequence = n;
    row.element = std::move(element);
    row.measure = measure;
    row.repetition = repetition;
    return row;
}

// The rows a root listing reads: the table's while «البحث في الجدول» is on, else every verse
// (surah) of the table's mode.
RootRows rootRowsOf(const VerseTable& table) {
    RootRows rows;
    rows.unit = table.mode();
    if (!table.options().searchInTable || table.isEmpty())
        return rows;
    rows.all = false;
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
        ctx.search.options.bayna, ctx.search.corpus.countingOptions(), ctx.codeValue);
    if (!listing.refusal.empty()) {
        ctx.search.prompts.showNotice(listing.refusal);
        outcome.focusSearchBox = listing.focusSearchBox;
        return outcome;
    }
    if (listing.elements.empty()) {
        ctx.search.prompts.showNotice(std::u16string(kNoSortingResults));
        return outcome;
    }
    SortingWindowState& w = ctx.window;
    clos(w);
    ElementTable& t = w.table;
    t.rows.reserve(listing.elements.size());
    for (const ListedElement& e : listing.elements)
        t.rows.push_back(listedRow(e.order, e.element, e.measure, e.repetition));
    t.rootMode = kind != RootListingKind::Words;
    t.tagKind = kind == RootListingKind::Tags;
    t.summarised = true;
    t.infoBar = listing.totalsLine;
    ShowFilledTable(w, listing.caption);
    outcome.filled = true;
    return outcome;
}

ListingOutcome SortSameRootWords(SortingContext ctx, const DisplayBoxSelection& box) {
    const VerseTable& table = ctx.search.table;
    std::u16string roots;
    if (!table.isEmpty()) {
        const int number = static_cast<int>(
            DigitsToInt(table.cell(table.currentRow(), numberColumn(table.mode()))));
        roots = RootsOfSelectedWords(box.text, box.start, box.length,
                                     RootEntriesOf(ctx.search.corpus, table.mode(), number, true));
    }
    if (roots.empty()) {
        ctx.search.prompts.showNotice(std::u16string(kNoSortingResults));
        return {};
    }
    return SortRootListing(ctx, roots, RootListingKind::Words);
}

namespace {

bool showConditionList(SortingContext& ctx, const ConditionElementList& list, ConditionScope scope,
                       ConditionListForm form) {
    if (list.entries.empty()) {
        ctx.search.prompts.showNotice(std::u16string(kNoSortingResults));
        return false;
    }
    SortingWindowState& w = ctx.window;
    clos(w);
    ElementTable& t = w.table;
    t.rows.reserve(list.entries.size());
    std::int64_t n = 0;
    for (const ConditionListEntry& e : list.entries) {
        ++n;
        t.rows.push_back(listedRow(n, e.item, e.measure, e.occurrences));
    }
    const bool letters = scope == ConditionScope::Letters;
    t.lettersMode = letters;
    t.rootMode = !letters && ctx.rootState();
    if (form == ConditionListForm::OneByOne) {
        t.unmerged = true;
        t.columnsShown = 4;
    } else {
        t.summarised = true;
    }
    t.infoBar = list.totals;
    ShowFilledTable(w, list.heading);
    return true;
}

} // namespace

bool SortConditionStatistics(SortingContext ctx, std::u16string_view query) {
    const auto list = ConditionStatistics(ctx.search, query);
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
    if (!entry || entry->empty())
        return false;
    const auto list = PlaceList(ctx.search, *entry, scope, form);
    if (!list)
        return false;
    return showConditionList(ctx, *list, scope, form);
}

} // namespace mizwar
