#pragma once

// Conditions on measurable attributes of a text: the queries that begin with "=" (rows), "=="
// (words) and "===" (letters). A condition list such as «ح>20.ك<5» is compiled once per search
// into `ConditionList`, checked whole before any row is touched, and then evaluated for every
// item (a row's text, one word or one letter) by `EvaluateConditions`.

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting/counting_primitives.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mizwar {

// What the conditions are applied to.
enum class ConditionScope {
    Rows,    // "=": the whole text of a verse or surah
    Words,   // "==": each word of a row
    Letters, // "===": each letter of a row
};

enum class ConditionOp {
    Equal,
    NotEqual,
    Greater,
    GreaterEqual,
    Less,
    LessEqual,
    Divisible,    // "÷": the value is not 0 and divides the quantity (integer parts)
    NotDivisible, // "!÷"
    Prime,        // "×": the quantity is a prime number
    NotPrime,     // "!×"
};

// A number of a condition. In word and letter conditions "-N" stands for the N-th item from the
// end, max(0, T - N + 1), where T is worked out for each row (see `RelativeBase`).
struct ConditionNumber {
    double value = 0;
    std::int64_t fromEnd = 0; // N of "-N"; 0 for a plain number
};

// What T of "-N" counts: the items of the whole text (the condition holds "آ"), of the row's
// surah (it holds "ا"), or of the row.
enum class RelativeBase { Row, Surah, Text };

struct Condition {
    // The key letter ("ة" and "غ" are read as ":" and "|"; «مكي» as "م", «مدني» as "د").
    char16_t key = 0;
    RelativeBase base = RelativeBase::Row;

    // List form: the quantity equals one of the numbers or lies in one of the ranges (either
    // order); with `excluded` ("!" after the key) the condition holds when none matches.
    bool listForm = false;
    bool excluded = false;
    std::vector<std::pair<ConditionNumber, ConditionNumber>> ranges;

    // Simple form: the quantity against a number, or against the same item's quantity for
    // another key (`valueKey` not 0).
    ConditionOp op = ConditionOp::Equal;
    ConditionNumber value{1, 0};
    char16_t valueKey = 0;
};

struct ConditionList {
    std::vector<Condition> conditions;
    // Some condition reads the repetition column ("ت").
    bool usesRepetition = false;
    // The conditions as written (for headings).
    std::u16string text;
};

// Why a condition list was refused: the condition as written.
struct ConditionError {
    std::u16string condition;
};

// The messages of the attribute searches.
inline constexpr std::u16string_view kConditionsIncorrect = u"ما كتبته غير صحيح";
inline constexpr std::u16string_view kWordConditionsIncorrect = u"كتابة غير صحيحة";
inline constexpr std::u16string_view kNoRepetitionToSearch = u"لا يوجد تكرار لتبحث فيه !";
inline constexpr std::u16string_view kConditionsTooLong =
    u"عبارة الشروط طويلة جدا، فهي لا تتجاوز 255 حرفا";

// The longest condition text a query may hold after its "=", "==" or "===" (and the longest entry
// of the place box). Every condition is tried on every item, and the letter conditions have
// hundreds of thousands of items, so a pasted list of thousands of conditions is refused at once
// rather than keeping the user waiting.
inline constexpr std::size_t kMaxConditionsLength = 255;

// Whether a condition text is longer than a query may hold (kConditionsTooLong).
constexpr bool ConditionsTooLong(std::u16string_view conditions) {
    return conditions.size() > kMaxConditionsLength;
}

// A number as a condition writes it: digits (ASCII, Arabic-Indic or Eastern) with at most one
// decimal separator, or "-" and whole digits (the N-th item from the end where `relative`, else a
// negative number).
std::optional<ConditionNumber> ParseConditionNumber(std::u16string_view s, bool relative);

// The text after the prefix split into conditions: at each "." followed by a letter, ":", "|"
// or "؛", or ending the text (a "." is added when the text does not end with one); any other
// "." stays inside its condition. Each condition comes back without spaces at its ends; empty
// ones are dropped.
std::vector<std::u16string> SplitConditions(std::u16string_view text);

// Compiles the conditions of one query (the text after "=", "==" or "==="). In word and letter
// conditions a list without "ع" gets "ع÷1" in front (it holds for every item). A key that is not
// known, a value that is neither a number nor a key letter, an operator that is not one of the
// written forms, an operator in the list form or a divisor of 0 refuses the whole list.
std::optional<ConditionList> CompileConditions(std::u16string_view text, ConditionScope scope,
                                               ConditionError* error = nullptr);

// What the evaluator reads besides the item.
struct ConditionContext {
    const CorpusStore& corpus;
    const CountingOptions& counting;
    // The code value of a text ("ف"); 0 without one.
    CodeValueFunction codeValue;
    ConditionScope scope = ConditionScope::Rows;
    bool surahMode = false;
    // `AllElementsTogether`: every condition must hold; off: one is enough.
    bool allMustHold = true;
    // The rows searched are the table's and it shows the repetition column: "ت" can be read.
    bool repetitionShown = false;
    // The rows searched are the table's: "ئ" reads the percentage column of the row.
    bool tableRows = false;
    // The percentage column shows words to the measure: outside the table "ئ" is that ratio.
    bool wordsToMeasureRatio = true;
};

// The counts that "-N" is taken from, for the row of an item.
struct RelativeTotals {
    std::int64_t row = 0;
    std::int64_t surah = 0;
    std::int64_t text = 0;
};

// One item: its text, the row's position among the rows searched (1-based), the item's position
// in its row (0 for a whole row), the verse or surah number, and what the row's cells give.
struct ConditionItem {
    std::u16string_view text;
    int row = 0;
    std::int64_t position = 0;
    int number = 0;
    std::int64_t repetition = 0;
    std::u16string_view percentageCell;
    RelativeTotals totals;
};

// `EvaluateConditions`: whether the item satisfies the list. With `allMustHold` the conditions
// are tried in order until one fails, else until one holds. "ت" when the repetition column
// cannot be read and "ز" in verse mode make the whole evaluation false at once. Each key's
// quantity is worked out at most once for the item, however many conditions ask for it.
bool EvaluateConditions(const ConditionList& list, const ConditionContext& context,
                        const ConditionItem& item);

// The quantity of a key for an item (nullopt: the key cannot be read here, which makes the
// evaluation false). Exposed for the tests and the sorting lists.
std::optional<double> ConditionQuantity(char16_t key, const ConditionContext& context,
                                        const ConditionItem& item);

// The words of a text for word conditions: the maximal runs of letters, `Marks9` characters and
// "/", as (0-based offset, length) pairs.
std::vector<std::pair<std::size_t, std::size_t>> ConditionWords(std::u16string_view text);

// One word item of a row: its text and its place, the offset and length in the row's text, or in
// the root state the entry's 0-based index among the row's root entries (length 0).
struct ConditionWordItem {
    std::u16string_view text;
    std::size_t place = 0;
    std::size_t length = 0;
};

// The word items of the row of verse (surah) `number` whose text is `text`: its words
// (`ConditionWords`), or in the root state the root entries of the verse (of each verse of the
// surah, in order). The views stay valid as long as `text` and `corpus`.
std::vector<ConditionWordItem> ConditionWordItems(const CorpusStore& corpus, bool rootState,
                                                  bool verses, int number,
                                                  std::u16string_view text);

// The letters of a text for letter conditions: the 0-based offset of each character that counts
// as a letter, with its `LetterKey` (no pre-unification).
std::vector<std::pair<std::size_t, char16_t>> ConditionLetters(std::u16string_view text,
                                                               const CountingOptions& counting);

} // namespace mizwar
