#pragma once

// Small helpers for the ASCII parts of texts the program reads: settings names, colour names,
// typed numbers.

#include <cstddef>
#include <string_view>

namespace mizwar {

// c in lower case when it is an ASCII capital; any other character as it is.
inline char16_t asciiLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// Whether a and b are the same text when ASCII capitals are taken as small letters ("Tam" and
// "tam"); every other character must match exactly.
inline bool sameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// s without the spaces and tabs at its two ends.
inline std::u16string_view trimSpacesAndTabs(std::u16string_view s) {
    while (!s.empty() && (s.front() == u' ' || s.front() == u'\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace mizwar
