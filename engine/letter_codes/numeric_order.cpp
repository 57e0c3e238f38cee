/*
 * Turns a text into its numeric order: each character with a code-table row adds its table value,
 * the alef wasla adds 0, any other character is skipped, and the decimal values are joined by full
 * stops.
 */
#include "letter_codes/numeric_order.h"

namespace mizwar {

namespace {

constexpr char16_t kAlefWasla = u'\u0671';

void appendDecimal(std::u16string& out, std::int32_t value) {
    const std::string digits = std::to_string(value);
    out.append(digits.begin(), digits.end());
}

} // namespace

std::u16string NumericOrder(std::u16string_view text, const CodeTable& table) {
    std::u16string out;
    for (const char16_t c : text) {
        std::int32_t value = 0;
        if (const auto row = codeRowIndexOf(c))
            value = table.values[*row];
        else if (c != kAlefWasla)
            continue;
        if (!out.empty())
            out.push_back(u'.');
        appendDecimal(out, value);
    }
    return out;
}

} // namespace mizwar
