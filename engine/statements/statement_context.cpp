/*
 * Provides the two helpers every statement shares: the code value of a text under the session's
 * letter-code table, scheme and distinct-only flag, and the fixed series of count lines that
 * addTextCounts appends for a text, in the order the statements list them.
 */
#include "statements/statement_context.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "letter_codes/code_value.h"

namespace mizwar {

std::int64_t statementCodeValue(const StatementContext& ctx, std::u16string_view text) {
    return CodeValueAsInt64(text, ctx.codes.table, ctx.codes.scheme,
                            {ctx.codes.distinctOnly, ctx.corpus.countingOptions()});
}

void addTextCounts(StatementLines& lines, const StatementContext& ctx, std::u16string_view text,
                   std::u16string_view lettersLabel, std::optional<std::int64_t> repetition,
                   std::u16string_view repetitionLabel) {
    const CountingOptions& o = ctx.corpus.countingOptions();
    // Computed once: its count gives the first luminous line, and its distinctFolded letters are
    // counted again to give the distinct luminous line.
    const LuminousCount luminous = CountLuminousLetters(text);
    addNumber(lines, std::u16string(lettersLabel), CountLetters(text, o));
    addNumber(lines, u"حروف نورانية ", luminous.count);
    addNumber(lines, u"الحروف دون تكرار ", CountDistinctLetters(text, o));
    addNumber(lines, u"حروف نورانية ", CountLuminousLetters(luminous.distinctFolded).count);
    addNumber(lines, u"جمع الحروف ", CountChosenLetters(text, o.chosenLetters, o));
    // The repetition line stands between the chosen-letters sum and the marks only when a value is
    // passed.
    if (repetition)
        addNumber(lines, std::u16string(repetitionLabel), *repetition);
    addNumber(lines, u"الحركات ", CountDiacritics(text, o));
    addNumber(lines, u"النقط ", CountDots(text, o));
    addNumber(lines, u"حروف منقوطة ", CountDottedLetters(text, o));
    addNumber(lines, u"حروف غير منقوطة ", CountUndottedLetters(text, o));
    if (ctx.codes.featureOn)
        addNumber(lines, u"الشيفرة ", statementCodeValue(ctx, text));
}

} // namespace mizwar
