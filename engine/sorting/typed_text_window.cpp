/*
 * Serves the typed-text window through a small state class and free functions. The class keeps the
 * text, a clamped selection and the statement line. The free functions turn a menu command into
 * questions, answers and a filled sorting window. select and recompute rewrite the statement
 * through TypedTextStatement, while setText only clamps the selection, so the old statement stays
 * until the next select or recompute. SortTypedText hands the four listing commands to the word
 * listings and fills the two sortings directly from the text, read as words.
 */
#include "sorting/typed_text_window.h"

#include "base/long_integer.h"
#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "letter_codes/code_value.h"
#include "letter_codes/numeric_order.h"
#include "sorting/element_fill.h"
#include "sorting/element_sources.h"
#include "sorting/element_tokens.h"
#include "sorting/sorting_window_model.h"
#include "sorting/word_listings.h"

#include <algorithm>

namespace mizwar {

std::u16string TypedTextStatement(std::u16string_view text, std::u16string_view selected,
                                  const CountingOptions& counting, const CodeState& codes) {
    // The single-space cases, and a selection without any letter or mark, give an empty line,
    // which also turns off the statement's copy control.
    if (text == u" " || selected == u" " || !HasLetterOrDiacritic(selected))
        return {};
    std::u16string line = u"عدد الكلمات " + DecimalText(std::ssize(WordTokens(selected))) +
                          u"    عدد الحروف " + DecimalText(CountLetters(selected, counting));
    if (!codes.featureOn)
        return line;
    // Numeric order takes precedence over the code value. The code value is shown both as a long
    // integer and, through its int64 form, factored into primes.
    if (codes.numericOrder)
        return line + u"     الترتيب الرقمي " + NumericOrder(selected, codes.table);
    const CodeValueOptions options{codes.distinctOnly, counting};
    return line + u"     حساب الشيفرة " +
           CodeValue(selected, codes.table, codes.scheme, options).toU16String() + u"=" +
           PrimeFactorString(CodeValueAsInt64(selected, codes.table, codes.scheme, options));
}

std::vector<std::u16string> TypedTextQuestions(TypedTextCommand command) {
    const std::u16string beginning = u"أكتب بداية الكلمة";
    const std::u16string ending = u"أكتب نهاية الكلمة";
    switch (command) {
    case TypedTextCommand::Begins:
        return {beginning};
    case TypedTextCommand::Ends:
        return {ending};
    case TypedTextCommand::Both:
        return {beginning, ending};
    case TypedTextCommand::Containing:
        return {u"أكتب ما تريد أن يكون في الكلمة"};
    case TypedTextCommand::Summary:
    case TypedTextCommand::EachWord:
        break;
    }
    return {};
}

std::optional<std::vector<std::u16string>> AskTypedTextAnswers(TypedTextCommand command,
                                                               Prompts& prompts) {
    std::vector<std::u16string> answers;
    for (const std::u16string& question : TypedTextQuestions(command)) {
        std::optional<std::u16string> answer = prompts.askText(question);
        if (!answer || answer->empty())
            return std::nullopt;
        answers.push_back(std::move(*answer));
    }
    return answers;
}

bool SortTypedText(SortingContext ctx, std::u16string_view text, TypedTextCommand command,
                   const std::vector<std::u16string>& answers) {
    // Missing answers read as empty views, so a command given fewer answers than it asks never
    // indexes past the vector.
    const auto answer = [&answers](std::size_t i) {
        return i < answers.size() ? std::u16string_view(answers[i]) : std::u16string_view();
    };
    switch (command) {
    case TypedTextCommand::Begins:
    case TypedTextCommand::Ends:
    case TypedTextCommand::Both:
        // The explicit values 1 to 3 of these three commands are what this cast carries over to
        // EdgeMode.
        return SortTypedEdgeWords(ctx, text, static_cast<EdgeMode>(command), answer(0), answer(1))
            .filled;
    case TypedTextCommand::Containing:
        return SortTypedContainingWords(ctx, text, answer(0)).filled;
    case TypedTextCommand::Summary:
    case TypedTextCommand::EachWord:
        break;
    }
    const ElementMeasure measure{ctx.search.corpus.countingOptions(), ctx.codeValue};
    const FillMode mode =
        command == TypedTextCommand::Summary ? FillMode::Summary : FillMode::EachOccurrence;
    // The text is read from index 0 as plain words. A failed fill returns before the search button
    // or the caption are touched.
    if (!FillFromSource(ctx.window.table, text, 0, ElementSource::words(), mode, measure,
                        ctx.search.prompts))
        return false;
    ctx.window.controls.elementSearchButtonShown = false;
    ShowFilledTable(ctx.window, u"فرز كلمات وحروف كل النص المعروض");
    return true;
}

std::u16string_view TypedTextWindow::selected() const {
    return std::u16string_view(text_).substr(start_, end_ - start_);
}

void TypedTextWindow::setText(std::u16string text) {
    text_ = std::move(text);
    // end_ is clamped first so start_ can be clamped against it, keeping start_ <= end_ <= size.
    // For example, a selection 5..9 in a text cut to 7 characters becomes 5..7.
    end_ = std::min(end_, text_.size());
    start_ = std::min(start_, end_);
}

void TypedTextWindow::select(std::size_t start, std::size_t end, const CountingOptions& counting,
                             const CodeState& codes) {
    // The arguments may come reversed: select(8, 3) on a 5-character text gives end min(8,5)=5 and
    // start min(3,5)=3.
    end_ = std::min(std::max(start, end), text_.size());
    start_ = std::min(std::min(start, end), end_);
    recompute(counting, codes);
}

void TypedTextWindow::recompute(const CountingOptions& counting, const CodeState& codes) {
    statement_ = TypedTextStatement(text_, selected(), counting, codes);
}

TypedTextWindow::Controls TypedTextWindow::controls(bool hintsOn) const {
    Controls c;
    const bool hasText = !text_.empty();
    c.copy = end_ > start_;
    c.clear = hasText;
    c.selectAll = hasText;
    c.menu = hasText;
    // The copy control for the statement follows the last computed line, which setText leaves as
    // it was.
    c.copyStatement = !statement_.empty();
    if (hintsOn && hasText)
        c.hint = kHint;
    return c;
}

} // namespace mizwar
