#pragma once

#include "base/long_integer.h"
#include "counting/counting_options.h"
#include "letter_codes/code_scheme.h"
#include "letter_codes/code_state.h"
#include "letter_codes/code_table.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

struct CodeValueOptions {
    // "دون تكرار": the letter sum counts each distinct letter once.
    bool distinctOnly = false;
    // The counting options read by the letter sum: the `OneOfTheGreatest` alphabet mode, the Nabra
    // mode and the rendering (which decides where an alef maqsura is a Nabra).
    CountingOptions counting;
};

// The code value of a text under a code table and scheme.
//
// The text is first trimmed of leading and trailing spaces and control characters. Then, by the
// scheme's algorithm: the sum of the characters' numbers, or one of the built-in measures of the
// written text (binary ones of word lengths, connected pieces, piece-length numbers, floating
// hamzas). Words are separated by the space character only. The value is exact at any size: the
// piece-length numbers are formed by writing digits side by side.
LongInteger CodeValue(std::u16string_view text, const CodeTable& table, const CodeScheme& scheme,
                      const CodeValueOptions& options = {});

// The code value as the 64-bit numbers of the verse table's columns: values beyond the 64-bit
// range (which no verse reaches) are held at the nearest end of the range.
std::int64_t CodeValueAsInt64(std::u16string_view text, const CodeTable& table,
                              const CodeScheme& scheme, const CodeValueOptions& options = {});

// The code value under a code state, as the letters column of the verse table and the counting
// primitives' ColumnMeasure ask for it (a 64-bit number, see CodeValueAsInt64). The function
// reads `state` and `counting` each time it is called, so it follows later changes of the table,
// the scheme and the options; both must outlive it.
std::function<std::int64_t(std::u16string_view)> codeMeasure(const CodeState& state,
                                                             const CountingOptions& counting);

// The partition of a text over its words: each word (a run of characters between spaces) with
// its own code value, in text order.
struct WordCodeValue {
    std::u16string word;
    LongInteger value;
};
std::vector<WordCodeValue> codeValuesOfWords(std::u16string_view text, const CodeTable& table,
                                             const CodeScheme& scheme,
                                             const CodeValueOptions& options = {});

// The partition over verses (or any lines): the code value of each line, and their sum.
struct LineCodeValues {
    std::vector<LongInteger> values;
    LongInteger total;
};
LineCodeValues codeValuesOfLines(std::span<const std::u16string> lines, const CodeTable& table,
                                 const CodeScheme& scheme, const CodeValueOptions& options = {});

} // namespace mizwar
