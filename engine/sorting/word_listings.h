#pragma once

// The word listings of the menu «إحصاء الكلمات والحروف» that open in the sorting window: the words
// that begin with a text, end with it, or both (Ctrl+F6 to Ctrl+F8), the words of a number of
// letters (Ctrl+F9), the words or phrases that hold a pattern (Ctrl+F5, Ctrl+T), the words that
// hold a set of letters and marks (Shift+F7 to Shift+F9) and the words with the nabra sign
// (Shift+F10). Each reads the words of the search's scope (the table's rows with «البحث في الجدول»,
// else the whole text; in the root state their root entries), tests each distinct word once, and
// lists the passing words with their counts, their hits in the carried column, under a caption
// that says what was searched and where. A listing that finds nothing shows «لا يوجد نتائج» and
// leaves the window as it was; a refused query shows its own sentence.

#include "search/edge_search.h"
#include "search/element_search.h"
#include "sorting/sorting_context.h"
#include "sorting/sorting_listings.h"

#include <string>
#include <string_view>

namespace mizwar {

inline constexpr std::u16string_view kWriteWhatIsWanted = u"اكتب المطلوب في مربع البحث";
inline constexpr std::u16string_view kEnterWholeNumber = u"أدخل عددا صحيحا";

// The questions of Ctrl+F8 («اكتب بداية الكلمة», «اكتب نهاية الكلمة»; «الجذر» in the root state)
// and of Ctrl+F9 («أدخل عدد حروف الكلمة»).
std::u16string WordEdgeQuestion(bool rootState, EdgeMode which);
std::u16string WordLengthQuestion();

// The end of a listing's caption, by what it searched: « في القرآن الكريم كله» for the whole text,
// « في » and the number of rows for the table's verses, « في سورة » and the name of the selected
// row's surah for the table's surahs.
std::u16string WordListingSuffix(const SearchContext& search);

// Ctrl+F6, Ctrl+F7: the words that begin (end) with `first`; Ctrl+F8: that begin with `first` and
// end with `second`. Searched in independence mode 0, as the verse searches are; each text brings
// its exclusions and its written count.
ListingOutcome SortEdgeWords(SortingContext ctx, EdgeMode mode, std::u16string_view first,
                             std::u16string_view second = {});

// The element list's word scope: the distinct words (with `rootMode`, «البحث كـ : جذور/عادي», the
// distinct roots) of the scope that the list passes under `mode`, tested in independence mode 0;
// elements with a space are left out, and a list of phrases only lists nothing. The caption names
// the mode.
ListingOutcome SortElementWords(SortingContext ctx, const std::vector<std::u16string>& elements,
                                ElementMode mode, bool overlap, bool rootMode = false);

// Ctrl+F9: the words whose letter count is the whole number `entry`.
ListingOutcome SortWordsOfLength(SortingContext ctx, std::u16string_view entry);

// The listings of the typed-text window «إحصاء نص مكتوب أو منسوخ» over the words of `text` (runs
// of letters and marks): the words that begin or end with the answers, as SortEdgeWords tests
// them, and the words in which the search matcher finds `query` (each word tested by itself, so a
// phrase fits none; its exclusions and its written count as Ctrl+F5 reads them). The captions
// read «إحصاء كل الكلمات التي تبدأ بـ …», «… تنتهي بـ …», «… تبدأ بـ …* وتنتهي بـ …» and «… يوجد
// بها *…*», each followed by «  في النص المعروض». An empty query lists nothing.
ListingOutcome SortTypedEdgeWords(SortingContext ctx, std::u16string_view text, EdgeMode mode,
                                  std::u16string_view first, std::u16string_view second = {});
ListingOutcome SortTypedContainingWords(SortingContext ctx, std::u16string_view text,
                                        std::u16string_view query);

// Ctrl+F5 «إحصاء الكلمات التي يوجد بها» and, with `phrases`, Ctrl+T «إحصاء العبارات التي تبدأ أو
// تنتهي أو تبدأ وتنتهي بمسافة»: the words (phrases) around the hits of `query` over the scope's
// text, its verses parted by line breaks (by spaces with «بين الآيات/السور», so that a phrase may
// run across verses). Each hit is widened to the letters and marks that adjoin it, except, for
// phrases, on a side where it begins or ends with a space; a word counts once however many hits
// it holds. A written count N keeps the words that hold the pattern N times (an operator is
// ignored; N = 0 makes the pattern an exclusion); words that hold an exclusion are dropped; a query
// of exclusions only lists every word that holds none. From Ctrl+F5, «==» and digits lists the
// words of those lengths, «==» and conditions the words that satisfy them, and «ءط» or «الهمزة
// الطافية» the words with the floating hamza.
ListingOutcome SortContainingWords(SortingContext ctx, std::u16string_view query,
                                   bool phrases = false);

// Shift+F7, Shift+F8, Shift+F9: the words that hold the letters and marks of `query` as `mode`
// asks.
ListingOutcome SortLetterContainingWords(SortingContext ctx, ContainmentMode mode,
                                         std::u16string_view query);

// Shift+F10: the words with the nabra sign (loose matching, whatever the options say).
ListingOutcome SortNabraWords(SortingContext ctx);

// What the menu «إحصاء الكلمات والحروف» shows of these items when it opens.
struct WordStatisticsMenu {
    std::u16string begins, ends, both, length, inOrder, anyOrder, atLeastOne, containing;
    bool beginsEnabled = true; // Ctrl+F6, and Ctrl+F7 with `endsEnabled`
    bool endsEnabled = true;
    bool lettersEnabled = true;    // Shift+F7 to Shift+F9
    bool containingEnabled = true; // Ctrl+F5
    bool phrasesEnabled = false;   // Ctrl+T
    bool nabraEnabled = false;     // Shift+F10
};
// `box` is the search box's text; `uthmani`: an Uthmani rendering is chosen.
WordStatisticsMenu WordStatisticsMenuState(std::u16string_view box, bool rootState, bool uthmani,
                                           bool tableEmpty, const SearchOptions& options);

} // namespace mizwar
