#pragma once

// Small helpers for writing and reading the cells of the verse table, shared by the files of
// the table model.

#include "counting/counting_primitives.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mizwar::cells {

// n in decimal digits. (Written here rather than through a stream: a full table writes some
// 40,000 numbers.)
inline std::u16string dec(std::int64_t n) {
    char16_t buffer[24];
    char16_t* end = buffer + 24;
    char16_t* p = end;
    const bool negative = n < 0;
    std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    do {
        *--p = static_cast<char16_t>(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative)
        *--p = u'-';
    return std::u16string(p, end);
}

// A whole decimal number of a cell, with its sign (the measure column may hold negative code
// values); other characters are skipped as DigitsToInt does.
inline std::int64_t signedCellValue(std::u16string_view cell) {
    const std::int64_t magnitude = DigitsToInt(cell);
    const auto first = cell.find_first_not_of(u' ');
    return first != std::u16string_view::npos && cell[first] == u'-' ? -magnitude : magnitude;
}

// "042": a surah number in three digits, as the first characters of a SurahLabel.
inline std::u16string threeDigits(std::int64_t n) {
    std::u16string d = dec(n);
    if (d.size() < 3)
        d.insert(0, 3 - d.size(), u'0');
    return d;
}

inline constexpr std::u16string_view kNoResults = u"لا يوجد نتائج";

// The repetition of a row without a count. (A named string rather than a literal: GCC 12 warns
// wrongly about assigning the literal when optimising.)
inline const std::u16string kZero = u"0";

} // namespace mizwar::cells
