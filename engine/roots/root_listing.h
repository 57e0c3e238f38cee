#pragma once

// The word listings of the root state (the search box menu's «فرز الكلمات/العبارات التي تحتوي على
// (الجذور/المتعلقات)» and «فرز الجذور التي تحتوي على (الجذور/المتعلقات)», the display box menu's
// «فرز الكلمات التي من نفس جذر الكلمات المحددة»): instead of verses, the words (or
// roots, or tag strings) that a root query takes, each with its number of occurrences, in order
// of first occurrence. The sorting window shows them as its element table; the command line
// prints them.

#include "counting/counting_primitives.h"
#include "roots/root_search.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class VerseTable;

class CorpusStore;

// What an element is taken from, at the words the query took.
enum class RootListingKind {
    Words = 1, // the words of the verse text (the words items; Tag 1)
    Roots = 2, // the root entries (the roots item; Tag 2)
    Tags = 3,  // the tag strings
};

struct ListedElement {
    int order = 0;               // 1, 2, … in order of first occurrence (order key and sequence)
    std::u16string element;      // without leading and trailing spaces
    std::int64_t measure = 0;    // `ColumnMeasureB` of the element
    std::int64_t repetition = 0; // its occurrences
};

struct RootListing {
    std::u16string refusal; // the sentence of a refused query, else empty
    bool focusSearchBox = false;
    std::u16string caption;    // the sorting window's caption
    std::u16string totalsLine; // its totals line
    std::vector<ListedElement> elements;
    std::int64_t totalOccurrences = 0;
};

// Lists the elements of `query` in the checked `mode` over `rows` (with `betweenVerses` and a
// mode from 5 to 8, over the whole text, so that a block may run across verses). Mode 1 gives one
// occurrence of a word per item that matches it; 12 counts as 1; 10 gives each matched word once;
// 2 and 9 are listed as 5, 3 and 4 as 7; in 5 to 8 each block gives one occurrence of its words
// joined by single spaces. A row that an exclusion drops gives nothing.
RootListing RunRootListing(const CorpusStore& corpus, std::u16string_view query, int mode,
                           RootListingKind kind, const RootRows& rows, bool betweenVerses,
                           const CountingOptions& counting,
                           const CodeValueFunction& codeValue = {});

// The root entries of the words of `displayText` that the selection [start, start + length)
// touches, joined by single spaces. Words are counted at spaces; `rootEntries` are the row's
// entries in word order. (The same-root words item, and the search box taking the focus in the root
// state.)
std::u16string RootsOfSelectedWords(std::u16string_view displayText, std::size_t start,
                                    std::size_t length,
                                    const std::vector<std::u16string_view>& rootEntries);

// The same over the verse table's current row: its root entries (with `roots`; else its tag
// strings) for the words of `displayText` that [start, start + length) touches. Empty when the
// table is empty or the selection touches no word.
std::u16string RootsOfCurrentRowSelection(const CorpusStore& corpus, const VerseTable& table,
                                          std::u16string_view displayText, std::size_t start,
                                          std::size_t length, bool roots);

} // namespace mizwar
