/*
 * Renders a statement line as its label, the decimal number and its prime factors, and appends a
 * group-closing number followed by an empty line and a rule.
 */
#include "statements/statement_line.h"

#include "counting/number_text.h"

namespace mizwar {

std::u16string StatementLine::factors() const {
    return value ? PrimeFactorString(*value) : std::u16string();
}

std::u16string StatementLine::text() const {
    if (!value)
        return label;
    // Only a line with a value gets the number and factors; for example a value of 12 gives the
    // label, "12 = " and the factors of 12.
    return label + DecimalText(*value) + u" = " + factors();
}

void addNumberAndRule(StatementLines& lines, std::u16string label, std::int64_t value) {
    addNumber(lines, std::move(label), value);
    addText(lines, u"");
    addText(lines, std::u16string(kStatementRule));
}

} // namespace mizwar
