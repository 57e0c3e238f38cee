#pragma once

// A stretch of text between two position numbers: from word a to word b, or from letter a to
// letter b, counted in the whole text («المصحف») or in the verse table's text («الجدول»). The
// stretch is listed in the sorting window one row per word (root) or per letter, or counted into
// statistics lines. The stretch is found in one pass over the source text, counting spaces or
// letters; numbers beyond the end of the text stop at its end.

#include "base/prompts.h"
#include "sorting/element_fill.h"
#include "sorting/sorting_context.h"
#include "sorting/sorting_window_model.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;
class VerseTable;
struct StatementContext;

inline constexpr std::u16string_view kBadStretchNumbers = u"الكتابة غير صحيحة للأرقام";
inline constexpr std::u16string_view kLetterByLetterCaption = u"الفرز حرف حرف";

// What the two numbers count.
enum class StretchUnit { Words, Letters };

// The two numbers in order: first <= last, both at least 1.
struct StretchBounds {
    std::int64_t first = 1;
    std::int64_t last = 1;
};

// The most digits a number box holds.
inline constexpr std::size_t kStretchNumberDigits = 6;

// A number box: 1 to 6 digits, ASCII, Arabic-Indic (U+0660..U+0669) or Eastern Arabic-Indic
// (U+06F0..U+06F9), and nothing else. Nothing for any other text, the empty box among them.
std::optional<std::int64_t> ReadStretchNumber(std::u16string_view box);

// Both boxes: a box holding 0 is rewritten "1" and counts as 1; the smaller number comes first,
// whichever box holds it. Nothing (and both boxes unchanged) when either holds no number.
std::optional<StretchBounds> ReadStretchBounds(std::u16string& firstBox, std::u16string& secondBox);

// The text the numbers count in. `wholeText`: every active line followed by one space, or with
// `roots` the active root lines of all verses joined by single spaces; otherwise the verse
// table's text (TableText, its root lines with `roots`).
std::u16string StretchSourceText(const CorpusStore& corpus, VerseTable& table, bool wholeText,
                                 bool roots);

// A letter position: a letter other than the small yeh.
bool StretchLetter(char16_t c);
// A character of a listed word: a letter, one of Marks10, or "/" (which joins a fused root such
// as «إنّ/ما» into one element).
bool StretchWordChar(char16_t c);

// Where the words from word k on are looked for (0-based): 0 for k = 1, else the index of the
// (k - 1)-th space. npos when the text holds fewer spaces.
std::size_t StretchWordStart(std::u16string_view text, std::int64_t k);
// The index (0-based) of letter k; npos when the text holds fewer letters.
std::size_t StretchLetterIndex(std::u16string_view text, std::int64_t k);

// The caption of the listing command and of the sorting window it fills: «الفرز كلمة كلمة» («الفرز
// جذر جذر» in the root state) for words, «الفرز حرف حرف» for letters.
std::u16string StretchListCaption(StretchUnit unit, bool rootState);

// A listing of the stretch, ready for the sorting window.
struct StretchListing {
    ListedRows listed;
    std::u16string caption;
};

// Words a..b of `text`, each the run of StretchWordChars that the scan from StretchWordStart(a)
// meets, one row each with its measure; the bar reads the plural noun («الكلمات», «الجذور» with
// `rootState`), the number of rows, the measure label and Σ measure. Steps `progress` once per row
// and stops early when it is cancelled.
StretchListing StretchWordRows(std::u16string_view text, StretchBounds bounds,
                               const ElementMeasure& measure, bool rootState, Progress& progress);
// Letters a..b of `text`, one row each: the LetterKey of the letter alone (the letter itself
// where the key is none), measure 1; the bar reads «الحروف » and the number of rows.
StretchListing StretchLetterRows(std::u16string_view text, StretchBounds bounds,
                                 const CountingOptions& options, Progress& progress);

// One line of the statistics: its label (with its spaces), the number in decimal and its prime
// factors; a number too large to factor at once (above 10^15) has no factors.
struct StretchLine {
    std::u16string label;
    std::u16string number;
    std::u16string factors;
    // label + number + " = " + factors (without " = " when there are no factors).
    std::u16string text() const;
    bool operator==(const StretchLine&) const = default;
};

// The stretch itself, as the statistics count it.
struct Stretch {
    std::size_t begin = 0;  // 0-based, in the source text
    std::size_t end = 0;    // one past its last character
    std::int64_t words = 0; // W
    std::int64_t found = 0; // the words (letters) of a..b the text holds
};

// Words mode: from StretchWordStart(a) (the space included) to the last character of the
// (b - a + 1)-th word found, or to the end of the text; W = the words found. Letters mode: from
// letter a through letter b (or the last letter of the text), with the Marks9 that stand directly
// after it; W = the words it touches. Nothing when the text ends before position a.
std::optional<Stretch> FindStretch(std::u16string_view text, StretchBounds bounds,
                                   StretchUnit unit);

// The statistics lines of the stretch: words, the sum of the positions a..min(b, the last one
// the text holds), then the counts of the stretch's text as the statements give them, and the
// exact code value while the code feature is on. No line when the stretch is empty.
std::vector<StretchLine> StretchStatistics(std::u16string_view text, StretchBounds bounds,
                                           StretchUnit unit, const StatementContext& ctx);

// What a stretch command asks for.
struct StretchRequest {
    StretchBounds bounds;
    StretchUnit unit = StretchUnit::Words;
    bool wholeText = true;
};

// The listing command over the session: the letters always in the text without roots, the words
// in the root lines while the root state is on. Given up (false) when `progress` was cancelled.
std::optional<StretchListing> ListStretch(SortingContext ctx, const StretchRequest& request,
                                          Progress& progress);
// Puts a listing into the sorting window: the reset every filling runs, then the rows, unmerged
// and without the repetition column, under the listing's caption. No row opens the window empty.
void ShowStretchListing(SortingWindowState& window, StretchListing listing);

// The statistics command over the session, in the source of the current root state.
std::vector<StretchLine> StretchStatisticsOf(SortingContext ctx, const StretchRequest& request);

} // namespace mizwar
