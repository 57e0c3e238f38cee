#pragma once

// Constant-time answers to "is this character a letter / one of these marks" for the matcher and
// the compiler, built once from the letter classes of the counting module.

#include <cstdint>

namespace mizwar::search_chars {

enum : std::uint8_t {
    kLetter = 1 << 0, // LetterChar (small yeh included)
    kMarks7 = 1 << 1,
    kMarks8 = 1 << 2,
    kMarks9 = 1 << 3,
    kMarks10 = 1 << 4,
    kShortVowel = 1 << 5,
    kTanwin = 1 << 6,
    kDigit = 1 << 7,
};

// Builds the flags of every UTF-16 code unit (65,536 entries); flagTable() keeps them.
const std::uint8_t* buildFlagTable();

// The flags of every UTF-16 code unit. Inline, so that the matcher's many questions cost a load
// and not a call.
inline const std::uint8_t* flagTable() {
    static const std::uint8_t* const table = buildFlagTable();
    return table;
}

inline bool has(char16_t c, std::uint8_t flag) {
    return (flagTable()[c] & flag) != 0;
}
inline bool isLetter(char16_t c) {
    return has(c, kLetter);
}
inline bool isMarks8(char16_t c) {
    return has(c, kMarks8);
}
inline bool isMarks9(char16_t c) {
    return has(c, kMarks9);
}
inline bool isMarks10(char16_t c) {
    return has(c, kMarks10);
}
inline bool isLetterOrMarks10(char16_t c) {
    return has(c, kLetter | kMarks10);
}
inline bool isDigit(char16_t c) {
    return has(c, kDigit);
}

// The pattern placeholders the compiler writes for bracketed classes.
inline bool isLetterPlaceholder(char16_t c) {
    return c >= u'a' && c <= u'o';
}
inline bool isMarkPlaceholder(char16_t c) {
    return c >= u'p' && c <= u'z';
}
// The four mark-class symbols of a pattern: any of Marks8, Marks7, ShortVowels, TanwinSet.
inline bool isMarkClassSymbol(char16_t c) {
    return c == u'^' || c == u'~' || c == u'%' || c == u'@';
}
// The five letter-class symbols of a pattern.
inline bool isLetterClassSymbol(char16_t c) {
    return c == u'/' || c == u'\\' || c == u':' || c == u'|' || c == u'\u061B';
}

inline constexpr char16_t kAnyLetter = u'\u061F'; // "؟"

} // namespace mizwar::search_chars
