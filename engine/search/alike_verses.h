#pragma once

// The searches of the menu «إحصاء الآيات» that compare the verses (or surahs) with one another:
// the rows singled out by a property no other row shares, the verses identical to the verse shown
// or holding it, the distinct and the repeated verses, the verses that begin and end with the same
// letter, and the rows in which no word or no letter repeats. Each replaces the table with the
// rows it finds (the fill protocol) and offers nothing to the search archive.

#include "search/search_context.h"
#include "search/text_search.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mizwar {

// What singles a row out, by the Tag of its menu item.
enum class SingularKey {
    Text = 1,    // «إحصاء الآيات التي لا يوجد لها آيات مطابقة»
    Number = 2,  // «رقم الآية» (surahs: «عدد الآيات»)
    Words = 3,   // «عدد الكلمات»
    Measure = 4, // «عدد الحروف»: the letters column's measure, as the column shows it
    FirstLetter = 5, // «الحرف الذي تبدأ به»: the first character
    LastLetter = 6,  // «الحرف الذي تنتهي به»
    FirstWord = 7, // «الكلمة التي تبدأ بها» (root state: «الجذر الذي تبدأ به»)
    LastWord = 8, // «الكلمة التي تنتهي بها» (root state: «الجذر الذي تنتهي به»)
};

// The last letter of a text as the singular rows compare it: the last letter other than the small
// yeh among its last 9 characters, or a space when there is none.
char16_t LastLetterOf(std::u16string_view text);
// The first (last) run of letters and marks among the first (last) 100 characters; empty when
// there is none.
std::u16string_view FirstWordOf(std::u16string_view text);
std::u16string_view LastWordOf(std::u16string_view text);

// The singular rows (Ctrl+Shift+F1 to Ctrl+Shift+F7, Ctrl+L): the rows to search (all verses or
// surahs, or with `inTable` the table's rows) grouped by their key, kept when their group has
// one row; each carries 1, its group's size, in column 9 (surahs: 8); the count column hidden.
// Table rows give the number, words and measure keys from their columns; in the root state the
// first and last words are the row's first and last roots.
TextSearchResult SingularRows(SearchContext s, SingularKey key, bool inTable);

// F9 «إحصاء كل الآيات المطابقة للآية المعروضة»: every verse of the text whose text is the text
// shown, each with the count and hits of the row shown; the kind of result stays. Verses only.
TextSearchResult IdenticalVerses(SearchContext s);

// F10 «إحصاء كل الآيات التي تحوي الآية المعروضة»: the text shown searched as a query over all
// verses, with «مطابق» forced (the chosen independence mode kept) and no limit on its length.
// Verses only.
TextSearchResult ContainingVerses(SearchContext s);

// Ctrl+Shift+F12 «إحصاء آيات الجدول التي تبدأ وتنتهي بنفس الحرف»: the table's verses whose last
// letter is their first character, each with the count and hits of that letter, searched with
// loose matching whatever the options say. Verses only.
TextSearchResult SameFirstAndLastLetter(SearchContext s);

// How the identical verses are listed, by the Tag of the item.
enum class RepeatKind {
    Distinct = 0, // Ctrl+F «إحصاء الآيات دون تكرار»: each text once, its group's size in column 9
    Repeats = 1,  // Ctrl+G: every verse whose text came before
    Groups = 2,   // Ctrl+H: the first verse of each group of two or more, its size in column 8
};
TextSearchResult RepeatedVerses(SearchContext s, RepeatKind kind, bool inTable);

// Shift+Alt+F3 (`words`) and Shift+Alt+F4: the rows in which no word (root state: no root) occurs
// twice, or no letter does, letters compared as the letter counts take them with the alef and waw
// unifications of the search options.
TextSearchResult RowsWithoutRepeats(SearchContext s, bool words, bool inTable);

// What the menu shows of these items when it opens.
struct AlikeVersesMenu {
    std::u16string number; // «رقم الآية» / «عدد الآيات»
    std::u16string firstWord; // «الكلمة التي تبدأ بها» / «الجذر الذي تبدأ به»
    std::u16string lastWord;
    std::u16string noRepeatedWords; // «التي لا يوجد بها كلمات مكررة» / «… جذور …»
    bool versesOnlyShown = true; // F9, F10, Ctrl+Shift+F12, Ctrl+F, Ctrl+G, Ctrl+H, Ctrl+L
    bool shownRowEnabled = true; // F9, F10, Ctrl+Shift+F12: the table has a row
    bool groupsEnabled = true;   // Ctrl+F, Ctrl+G, Ctrl+H, Ctrl+L
};
AlikeVersesMenu AlikeVersesMenuState(bool rootState, bool surahMode, bool tableEmpty,
                                     bool searchInTable, int rows);

} // namespace mizwar
