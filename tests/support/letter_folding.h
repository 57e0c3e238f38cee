#pragma once

// The letter a written form counts as under the default options, for tests that count letters by
// a plain scan of their own: the alef forms as alef, alef maqsura and yeh with hamza as yeh, waw
// with hamza as waw, teh marbuta as heh; every other character as itself.

namespace mizwar::testing {

inline char16_t foldedLetterForm(char16_t c) {
    switch (c) {
    case u'أ':
    case u'إ':
    case u'آ':
    case u'ٱ':
        return u'ا';
    case u'ى':
    case u'ئ':
        return u'ي';
    case u'ؤ':
        return u'و';
    case u'ة':
        return u'ه';
    default:
        return c;
    }
}

} // namespace mizwar::testing
