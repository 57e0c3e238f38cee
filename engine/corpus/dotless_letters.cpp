#include "corpus/dotless_letters.h"

namespace mizwar {

char16_t dotlessLetter(char16_t c) {
    switch (c) {
    case u'ب':
    case u'ت':
    case u'ث':
        return u'\u066E'; // ٮ dotless beh
    case u'ن':
        return u'\u06BA'; // ں dotless noon
    case u'ي':
    case u'ئ':
        return u'\u0649'; // ى (its joined forms are the dotless tooth)
    case u'ج':
    case u'خ':
        return u'ح';
    case u'ذ':
        return u'د';
    case u'ز':
        return u'ر';
    case u'ش':
        return u'س';
    case u'ض':
        return u'ص';
    case u'ظ':
        return u'ط';
    case u'غ':
        return u'ع';
    case u'ف':
        return u'\u06A1'; // ڡ dotless feh
    case u'ق':
        return u'\u066F'; // ٯ dotless qaf
    case u'ة':
        return u'ه';
    case u'ؤ':
        return u'و';
    default:
        return c;
    }
}

std::u16string dotlessText(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        c = dotlessLetter(c);
    return out;
}

} // namespace mizwar
