/*
 * Precomputes one flag byte for every UTF-16 code unit, setting a bit for each letter, digit or
 * mark set that unit belongs to. The table is built on the first call, kept in a function-local
 * static and returned as a pointer that stays valid for the program's life.
 */
#include "search/char_flags.h"

#include "counting/letter_classes.h"

#include <array>

namespace mizwar::search_chars {

namespace {

std::array<std::uint8_t, 65536> buildTable() {
    std::array<std::uint8_t, 65536> table{};
    // The counter is unsigned because a char16_t counter would wrap after 0xFFFF and never end the
    // loop.
    for (unsigned c = 0; c < table.size(); ++c) {
        const auto ch = static_cast<char16_t>(c);
        std::uint8_t f = 0;
        if (LetterChar(ch))
            f |= kLetter;
        if (DigitChar(ch))
            f |= kDigit;
        if (InSet(Marks7, ch))
            f |= kMarks7;
        if (InSet(Marks8, ch))
            f |= kMarks8;
        if (InSet(Marks9, ch))
            f |= kMarks9;
        if (InSet(Marks10, ch))
            f |= kMarks10;
        if (InSet(ShortVowels, ch))
            f |= kShortVowel;
        if (InSet(TanwinSet, ch))
            f |= kTanwin;
        table[c] = f;
    }
    return table;
}

} // namespace

const std::uint8_t* buildFlagTable() {
    static const std::array<std::uint8_t, 65536> table = buildTable();
    return table.data();
}

} // namespace mizwar::search_chars
