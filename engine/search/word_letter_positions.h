#pragma once

// The five position commands of the menu «إحصاء الكلمات والحروف»: the N-th word or letter of the
// display box (Ctrl+F1, Ctrl+F3), the N-th word or letter of all the verses of the verse table in
// table order (Ctrl+F2, Ctrl+F4), and the letter at which every letter of the alphabet has
// occurred (Ctrl+P). Each gives the row to make current, the range to mark and the information
// line; `ReverseCount` («العد العكسي») counts from the end. A refusal changes nothing.

#include "search/hit_list.h"
#include "search/search_context.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mizwar {

class CorpusStore;
class VerseTable;
struct CountingOptions;

inline constexpr std::u16string_view kAskWordInDisplayBox =
    u"أدخل رقم الكلمة المراد البحث عنها في مربع العرض";
inline constexpr std::u16string_view kAskWordInTable =
    u"أدخل رقم الكلمة المراد البحث عنها في جدول الآيات";
inline constexpr std::u16string_view kAskLetterInDisplayBox =
    u"أدخل رقم الحرف المراد البحث عنه في مربع العرض";
inline constexpr std::u16string_view kAskLetterInTable =
    u"أدخل رقم الحرف المراد البحث عنه في جدول الآيات";
inline constexpr std::u16string_view kBeyondWords = u"قد تجاوزت عدد الكلمات الموجودة في النص";
inline constexpr std::u16string_view kBeyondLetters = u"لا يوجد هذا الرقم لقد تجاوزت الحدود";

// What a position command looks for, and where.
enum class PositionQuery {
    WordInDisplayBox,   // Ctrl+F1
    WordInTable,        // Ctrl+F2
    LetterInDisplayBox, // Ctrl+F3
    LetterInTable,      // Ctrl+F4
};

struct PositionFind {
    bool found = false;
    // Without a find: the sentence shown instead (a refusal, or the letters an incomplete alphabet
    // leaves). Empty when nothing was asked (a cancelled number).
    std::u16string notice;
    int row = 0;                // the table row made current; 0 for the display box's own text
    std::int64_t inRow = 0;     // the word's or letter's number in its text, counted from its start
    HitRange mark;              // what is marked, in the display text (0-based, UTF-16 units)
    std::u16string item;        // the word, or the letter without its marks
    std::int64_t number = 0;    // a, or k of the completion letter
    std::u16string label;       // the information line
    std::u16string lettersLeft; // the completion letter's alphabet letters never met, in order
};

// The finders, on a number already read (`typed` is the answer as the user wrote it). They
// change nothing.
PositionFind WordOfText(std::u16string_view text, std::int64_t a, std::u16string_view typed,
                        bool reverse, const CountingOptions& options);
PositionFind LetterOfText(std::u16string_view text, std::int64_t a, std::u16string_view typed,
                          bool reverse, const CountingOptions& options);
// The table in verse mode; letters as the corpus's counting options count them.
PositionFind WordOfTable(const VerseTable& table, const CorpusStore& corpus, std::int64_t a,
                         std::u16string_view typed, bool reverse);
PositionFind LetterOfTable(const VerseTable& table, const CorpusStore& corpus, std::int64_t a,
                           std::u16string_view typed, bool reverse);
// The completion letter of the table's rows (verse mode) or of one text (a surah shown in the
// display box, a typed text).
PositionFind CompletionOfTable(const VerseTable& table, const CorpusStore& corpus, bool reverse);
PositionFind CompletionOfText(std::u16string_view text, bool reverse,
                              const CountingOptions& options);

// The number finders of `query` on a number already read.
PositionFind FindPositionOf(PositionQuery query, const VerseTable& table, const CorpusStore& corpus,
                            std::u16string_view displayText, std::int64_t a,
                            std::u16string_view typed, bool reverse);

// The commands as the menu runs them: the number is asked with the item's prompt (a cancel does
// nothing, a text that is no whole number shows «ما كتبته غير صحيح»), a refusal shows its
// sentence; a find makes its row current and writes the label to the table's label.
// `displayText` is the text the display box shows.
PositionFind RunPositionQuery(SearchContext session, PositionQuery query,
                              std::u16string_view displayText);
// Ctrl+P: the walk over the rows (verse mode) or over the display text (surah mode); letters left
// are shown as a notice.
PositionFind RunCompletionLetter(SearchContext session, std::u16string_view displayText);

// Which of the five items the menu enables when it opens.
struct PositionItems {
    bool wordInDisplayBox = false;
    bool wordInTable = false;
    bool letterInDisplayBox = false;
    bool letterInTable = false;
    bool completion = false;
    bool enabled(PositionQuery query) const;
};
PositionItems PositionItemsOf(const VerseTable& table, bool displayHasText);

} // namespace mizwar
