/*
 * Builds the element listings of a root query. RunRootListing prepares the query and matches its
 * items against each row's tag entries. collectRow drops a row that an exclusion hits, then adds
 * one element per taken word or block to a Collector, which keeps elements in order of first
 * occurrence and counts repeats. Each element then gets its measure, and the listing gets a
 * caption and a totals line. RootsOfSelectedWords pairs a text's words with a row's entries by
 * index and returns the entries under a selection.
 */
#include "roots/root_listing.h"

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting/number_text.h"
#include "roots/root_hit_display.h"
#include "table/verse_table.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace mizwar {

namespace {

// The mode a listing collects by.
int listingMode(int mode) {
    // Modes 2 and 9 are collected as mode 5 blocks, and 3 and 4 as mode 7 blocks. Every other mode
    // is returned unchanged, so 1, 10 and 12 reach the per-item branches of collectRow.
    switch (mode) {
    case 2:
    case 9:
        return 5;
    case 3:
    case 4:
        return 7;
    default:
        return mode;
    }
}

std::u16string trimmed(std::u16string_view s) {
    const std::size_t a = s.find_first_not_of(u' ');
    if (a == std::u16string_view::npos)
        return {};
    const std::size_t b = s.find_last_not_of(u' ');
    return std::u16string(s.substr(a, b - a + 1));
}

// Keys are the trimmed texts, so "رحم" and " رحم " make one element. A fresh element gets order
// elements.size()+1, so the third distinct text gets order 3. Every add raises repetition, the
// first one included. An empty source still becomes an element, the empty string.
struct Collector {
    std::vector<ListedElement> elements;
    std::unordered_map<std::u16string, std::size_t> index;
    void add(std::u16string element) {
        element = trimmed(element);
        const auto [at, fresh] = index.try_emplace(element, elements.size());
        if (fresh) {
            ListedElement e;
            e.order = static_cast<int>(elements.size()) + 1;
            e.element = std::move(element);
            elements.push_back(std::move(e));
        }
        ++elements[at->second].repetition;
    }
};

// One row (or the whole text) searched for its elements.
struct ListingRow {
    std::vector<std::u16string_view> entries; // the tag entries the items are matched against
    std::vector<std::u16string_view> sources; // what an element is taken from, word by word
};

void collectRow(const ListingRow& row, int mode, const RootItemSet& items,
                const RootItemSet& exclusions, const RootQuery& q, Collector& out) {
    // Exclusions are tested before any item. Without a written count, any match of exclusion k
    // drops the row. With a count, only exactly that many matches drops it, so "-2رحم" drops a row
    // with two matches but keeps one with three.
    for (std::size_t k = 0; k < q.exclusions.size(); ++k) {
        const std::int64_t c = exclusions.countOf(k, row.entries);
        if (q.exclusions[k].count == kNoRootCount ? c > 0 : c == q.exclusions[k].count)
            return;
    }
    // A word number past the sources reads as an empty text.
    const auto source = [&](int w) {
        return static_cast<std::size_t>(w) < row.sources.size()
                   ? row.sources[static_cast<std::size_t>(w)]
                   : std::u16string_view{};
    };
    const bool blocks = isRootBlockMode(mode);
    const RootMatchTable table = items.match(row.entries, blocks);
    if (blocks) {
        // Each block becomes one element: the sources of its words from b.start on, joined by
        // spaces. A block over words with sources "a" and "b" adds "a b".
        for (const RootBlock& b : FindRootBlocks(mode, table)) {
            std::u16string phrase;
            for (std::size_t k = 0; k < b.items.size(); ++k) {
                if (k > 0)
                    phrase.push_back(u' ');
                phrase += source(b.start + static_cast<int>(k));
            }
            out.add(std::move(phrase));
        }
        return;
    }
    // Mode 10 adds each matched word once, at the first item that matches it, however many items
    // do.
    if (mode == root_mode::AtLeastOnePositionOnce) {
        for (int w = 0; w < table.words(); ++w)
            for (int i = 0; i < table.items(); ++i)
                if (table.at(i, w)) {
                    out.add(std::u16string(source(w)));
                    break;
                }
        return;
    }
    // Here a word is added once per item that matches it, so a word matched by items 0 and 2 gains
    // 2 repetitions.
    for (int i = 0; i < table.items(); ++i)
        for (int w : table.wordsOf(i))
            out.add(std::u16string(source(w)));
}

std::vector<std::u16string_view> wordsOf(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    for (const HitRange& r : TextWordSpans(text))
        words.push_back(
            text.substr(static_cast<std::size_t>(r.offset), static_cast<std::size_t>(r.length)));
    return words;
}

} // namespace

RootListing RunRootListing(const CorpusStore& corpus, std::u16string_view query, int mode,
                           RootListingKind kind, const RootRows& rows, bool betweenVerses,
                           const CountingOptions& counting, const CodeValueFunction& codeValue) {
    RootListing listing;
    RootQueryOptions options;
    options.mode = mode;
    options.listing = true;
    RootQueryResult prepared;
    if (!PrepareRootQuery(query, options, prepared)) {
        listing.refusal = prepared.refusal;
        listing.focusSearchBox = prepared.focusSearchBox;
        return listing;
    }
    const RootQuery& q = prepared.query;
    std::vector<std::u16string> itemTexts, exclusionTexts;
    for (const RootItem& i : q.items)
        itemTexts.push_back(i.text);
    for (const RootExclusion& e : q.exclusions)
        exclusionTexts.push_back(e.text);
    // Both sets match tag entries whatever `kind` is; `kind` only changes what an element is taken
    // from.
    const RootItemSet items(itemTexts, RootEntryKind::Tags);
    const RootItemSet exclusions(exclusionTexts, RootEntryKind::Tags);
    // Collection follows the prepared query's mode, but the whole-text path below tests the `mode`
    // passed in.
    const int collectMode = listingMode(prepared.mode);

    Collector out;
    if (!q.items.empty()) {
        const auto fill = [&](ListingRow& row, TableMode unit, int number,
                              std::u16string_view text) {
            row.entries = RootEntriesOf(corpus, unit, number, false);
            if (kind == RootListingKind::Words)
                row.sources = wordsOf(text);
            else if (kind == RootListingKind::Roots)
                row.sources = RootEntriesOf(corpus, unit, number, true);
            else
                row.sources = row.entries;
        };
        // All verses are joined into one row here, so a block may start in one verse and end in
        // the next.
        if (betweenVerses && isRootBlockMode(mode)) {
            ListingRow whole;
            for (VerseNo v = 1; v <= kVerseTotal; ++v) {
                ListingRow one;
                fill(one, TableMode::Verses, v, corpus.ActiveLine(v));
                whole.entries.insert(whole.entries.end(), one.entries.begin(), one.entries.end());
                // Each verse gives as many sources as it has entries, so that the words stay in
                // step across a verse whose text is divided otherwise.
                one.sources.resize(one.entries.size());
                whole.sources.insert(whole.sources.end(), one.sources.begin(), one.sources.end());
            }
            collectRow(whole, collectMode, items, exclusions, q, out);
        } else {
            // With rows.all every number from 1 to total is read. Otherwise rows.numbers is read
            // in its given order: a number outside 1..total is skipped, and a repeated one is
            // collected again.
            const int total = rows.unit == TableMode::Verses ? kVerseTotal : kSurahTotal;
            const std::size_t count =
                rows.all ? static_cast<std::size_t>(total) : rows.numbers.size();
            for (std::size_t k = 0; k < count; ++k) {
                const int number = rows.all ? static_cast<int>(k) + 1 : rows.numbers[k];
                if (number < 1 || number > total)
                    continue;
                ListingRow row;
                fill(row, rows.unit, number,
                     rows.unit == TableMode::Verses
                         ? std::u16string_view(corpus.ActiveLine(number))
                         : std::u16string_view(
                               corpus.SurahTexts()[static_cast<std::size_t>(number - 1)]));
                collectRow(row, collectMode, items, exclusions, q, out);
            }
        }
    }

    listing.elements = std::move(out.elements);
    // An element of measure 7 seen 3 times adds 3 to totalOccurrences and 21 to weighted.
    std::int64_t weighted = 0;
    for (ListedElement& e : listing.elements) {
        e.measure = ColumnMeasureB(e.element, counting, codeValue);
        listing.totalOccurrences += e.repetition;
        weighted += e.measure * e.repetition;
    }
    std::u16string distinct;
    {
        std::vector<std::u16string> seen;
        for (const RootItem& i : q.items) {
            if (std::find(seen.begin(), seen.end(), i.spelt) != seen.end())
                continue;
            seen.push_back(i.spelt);
            if (!distinct.empty())
                distinct.push_back(u' ');
            distinct += i.spelt;
        }
    }
    const std::u16string entries = DecimalText(static_cast<std::int64_t>(listing.elements.size()));
    const std::u16string tail = DecimalText(listing.totalOccurrences) +
                                std::u16string(MeasureLabel(counting.columnMeasure)) +
                                DecimalText(weighted);
    if (kind == RootListingKind::Words) {
        listing.caption = u"مفردات الأصل ( " + distinct + u" )";
        listing.totalsLine =
            u"للأصل  ( " + distinct + u" )  " + entries + u"  مفردة بمجموع تكرار  " + tail;
    } else {
        listing.caption =
            (kind == RootListingKind::Roots ? u"الجذور التي تقبل ( " : u"الوسوم التي تقبل ( ") +
            distinct + u" )";
        listing.totalsLine =
            u"الأصل  ( " + distinct + u" )  " + u" موجود في  " + entries +
            (kind == RootListingKind::Roots ? u"  جذرا بمجموع تكرار  " : u"  وسما بمجموع تكرار  ") +
            tail;
    }
    return listing;
}

std::u16string RootsOfSelectedWords(std::u16string_view displayText, std::size_t start,
                                    std::size_t length,
                                    const std::vector<std::u16string_view>& rootEntries) {
    std::u16string out;
    if (length == 0)
        return out;
    const std::vector<HitRange> words = TextWordSpans(displayText);
    // The i-th word span is paired with the i-th entry, up to the shorter list. A word counts when
    // its span overlaps [start, start+length). With start 5 and length 3, a word at offset 7 of
    // length 4 counts, and one ending at 5 does not. Empty entries are skipped, so no doubled
    // spaces appear.
    for (std::size_t w = 0; w < words.size() && w < rootEntries.size(); ++w) {
        const auto from = static_cast<std::size_t>(words[w].offset);
        const auto to = from + static_cast<std::size_t>(words[w].length);
        if (to <= start || from >= start + length || rootEntries[w].empty())
            continue;
        if (!out.empty())
            out.push_back(u' ');
        out += rootEntries[w];
    }
    return out;
}

std::u16string RootsOfCurrentRowSelection(const CorpusStore& corpus, const VerseTable& table,
                                          std::u16string_view displayText, std::size_t start,
                                          std::size_t length, bool roots) {
    const std::optional<int> number = table.currentRowNumber();
    if (!number || length == 0)
        return {};
    return RootsOfSelectedWords(displayText, start, length,
                                RootEntriesOf(corpus, table.mode(), *number, roots));
}

} // namespace mizwar
