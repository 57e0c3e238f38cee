/*
 * Parses an optional minus sign and digits with one separator, building the whole and fraction
 * parts separately; any stray character, or no digit at all, gives nothing.
 */
#include "counting/decimal_number.h"

#include "counting/letter_classes.h"

namespace mizwar {

std::optional<double> ReadDecimalNumber(std::u16string_view text) {
    const bool negative = !text.empty() && text.front() == u'-';
    if (negative)
        text.remove_prefix(1);
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool separator = false;
    bool digits = false;
    for (char16_t c : text) {
        const int d = DigitValue(c);
        if (d >= 0) {
            digits = true;
            if (separator) {
                // Each fraction digit weighs a tenth of the one before: in "3.25" the 2 adds 0.2
                // and the 5 adds 0.05.
                scale /= 10;
                fraction += d * scale;
            } else {
                whole = whole * 10 + d;
            }
        } else if ((c == u'.' || c == u',' || c == u'\u066B') && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone "-" or "." has no digit and gives nothing.
    if (!digits)
        return std::nullopt;
    return (negative ? -1 : 1) * (whole + fraction);
}

} // namespace mizwar
