#pragma once

// The window «إحصاء نص مكتوب أو منسوخ» (Ctrl+R): a text the user types or pastes, outside the
// corpus, counted as the program counts. A selection in its box gets a one-line statement; its
// menu sends the text's words, tallied, to the sorting window. A word of the typed text is a
// maximal run of letters and marks (WordTokens), for the statement and the listings alike.

#include "base/prompts.h"
#include "counting/counting_options.h"
#include "letter_codes/code_state.h"
#include "sorting/sorting_context.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The statement line of `selected`, a part of `text`: "عدد الكلمات " + words + "    عدد الحروف "
// + CountLetters; while the code feature is on, then "     الترتيب الرقمي " + its numeric order
// with «الترتيب الرقـمـي» on, else "     حساب الشيفرة " + its code value + "=" + the value's prime
// factors. Empty when the selection holds no letter or mark, or when it or the whole text is a
// single space.
std::u16string TypedTextStatement(std::u16string_view text, std::u16string_view selected,
                                  const CountingOptions& counting, const CodeState& codes);

// The commands of the text box's menu.
enum class TypedTextCommand {
    Begins = 1, // «إحصاء الكلمات التي تبدأ بـ»
    Ends = 2,   // «إحصاء الكلمات التي تنتهي بـ»
    Both = 3,   // «إحصاء الكلمات التي تبدأ بـ وتنتهي بـ»
    Containing, // «إحصاء الكلمات التي يوجد بها ...»
    Summary,    // «فرز كلمات وحروف النص المعروض -ملخص-»
    EachWord,   // «فرز كلمات وحروف النص المعروض -كلمة كلمة-»
};

// What a command asks before it runs, in order: «أكتب بداية الكلمة», «أكتب نهاية الكلمة» (both for
// Both), «أكتب ما تريد أن يكون في الكلمة»; nothing for the two sortings.
std::vector<std::u16string> TypedTextQuestions(TypedTextCommand command);

// Asks the command's questions; nothing when one is cancelled or answered with an empty text
// (the command stops there).
std::optional<std::vector<std::u16string>> AskTypedTextAnswers(TypedTextCommand command,
                                                               Prompts& prompts);

// Runs `command` over `text` with the answers to its questions and fills the sorting window: the
// summary and the word-by-word sorting under «فرز كلمات وحروف كل النص المعروض», the listings under
// the captions of SortTypedEdgeWords and SortTypedContainingWords. The begins/ends test runs in
// independence mode 0, the chosen mode put back after. Nothing found: «لا يوجد نتائج» and the
// window stays as it was.
bool SortTypedText(SortingContext ctx, std::u16string_view text, TypedTextCommand command,
                   const std::vector<std::u16string>& answers);

// The window's state: its text, the selection in it and the statement line.
class TypedTextWindow {
public:
    // The text the box holds at start.
    static constexpr std::u16string_view kInitialText = u"بسم الله الرحمن الرحيم";
    // The box's hint while it holds text (with the hints on).
    static constexpr std::u16string_view kHint = u"لإحصاء النص  اضغط زر الفأرة الأيمن";

    const std::u16string& text() const { return text_; }
    // The selection as [start, end), 0-based, within the text.
    std::size_t selectionStart() const { return start_; }
    std::size_t selectionEnd() const { return end_; }
    std::u16string_view selected() const;
    // The statement line of the selection (TypedTextStatement).
    const std::u16string& statement() const { return statement_; }

    // The text changed (typed, pasted, cleared); the selection is kept inside it.
    void setText(std::u16string text);
    // The selection changed: the statement line is written again.
    void select(std::size_t start, std::size_t end, const CountingOptions& counting,
                const CodeState& codes);
    // A counting option or the code state changed: the statement line follows.
    void recompute(const CountingOptions& counting, const CodeState& codes);

    // Which controls can be used now.
    struct Controls {
        bool copy = false;          // «نسخ»: a selection
        bool clear = false;         // «مسح النص»: text
        bool selectAll = false;     // «تحديد الكل»: text
        bool menu = false;          // the text box's menu items: text
        bool copyStatement = false; // the statement line's «نسخ»: a line
        std::u16string hint;        // the box's hint, with `hintsOn` and text
    };
    Controls controls(bool hintsOn) const;

private:
    std::u16string text_{kInitialText};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::u16string statement_;
};

} // namespace mizwar
