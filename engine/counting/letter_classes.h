#pragma once

// The character model every count of the program shares: what a letter is, what a mark is,
// which letters form which class, how many dots each letter carries, and the names of the marks.
// Every class is an ordered string: the order matters where a class is shown or scanned in order.

#include <cstdint>
#include <string_view>

namespace mizwar {

// LetterChar for the characters outside the Arabic letters and ASCII (a table search).
bool LetterCharOutsideArabic(char16_t c);

// Single characters the rules below refer to by name.
inline constexpr char16_t kHamza = u'\u0621';          // ء
inline constexpr char16_t kAlefMadda = u'\u0622';      // آ
inline constexpr char16_t kAlefHamzaAbove = u'\u0623'; // أ
inline constexpr char16_t kWawHamza = u'\u0624';       // ؤ
inline constexpr char16_t kAlefHamzaBelow = u'\u0625'; // إ
inline constexpr char16_t kYaaHamza = u'\u0626';       // ئ
inline constexpr char16_t kAlef = u'\u0627';           // ا
inline constexpr char16_t kTaaMarbuta = u'\u0629';     // ة
inline constexpr char16_t kTatweel = u'\u0640';        // ـ
inline constexpr char16_t kHaa = u'\u0647';            // ه
inline constexpr char16_t kWaw = u'\u0648';            // و
inline constexpr char16_t kAlefMaqsura = u'\u0649';    // ى
inline constexpr char16_t kYaa = u'\u064A';            // ي
inline constexpr char16_t kFathatan = u'\u064B';
inline constexpr char16_t kDammatan = u'\u064C';
inline constexpr char16_t kKasratan = u'\u064D';
inline constexpr char16_t kFatha = u'\u064E';
inline constexpr char16_t kDamma = u'\u064F';
inline constexpr char16_t kKasra = u'\u0650';
inline constexpr char16_t kShadda = u'\u0651';
inline constexpr char16_t kSukun = u'\u0652';
inline constexpr char16_t kDaggerAlef = u'\u0670'; // superscript alef
inline constexpr char16_t kAlefWasla = u'\u0671';  // ٱ
inline constexpr char16_t kSmallYeh = u'\u06E6';

// A letter: a character whose Unicode general category is Lu, Ll, Lt, Lm or Lo. Covers the
// Arabic letters U+0621..U+064A (tatweel included), small yeh U+06E6 (so every letter count
// excludes it explicitly) and the letters of the other common scripts a user may paste; the dagger
// alef U+0670 is a mark, not a letter.
inline bool LetterChar(char16_t c) {
    // The letters of the Arabic block U+0600..U+06FF, one bit each: 0620-064A, 066E-066F,
    // 0671-06D3, 06D5, 06E5-06E6, 06EE-06EF, 06FA-06FC, 06FF.
    constexpr std::uint64_t kArabicBlock[4] = {0xFFFFFFFF00000000ull, 0xFFFEC000000007FFull,
                                               0xFFFFFFFFFFFFFFFFull, 0x9C00C060002FFFFFull};
    if (c >= 0x0600 && c < 0x0700) {
        const unsigned k = c - 0x0600u;
        return ((kArabicBlock[k >> 6] >> (k & 63)) & 1u) != 0;
    }
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    return LetterCharOutsideArabic(c);
}

// A digit: category Nd among the digits a user of this program meets: ASCII "0".."9", the
// Arabic-Indic digits U+0660..U+0669 and the extended ones U+06F0..U+06F9.
bool DigitChar(char16_t c);
// The value 0..9 of a `DigitChar`, -1 for any other character.
int DigitValue(char16_t c);

// True when `c` is one of the characters of `set`.
constexpr bool InSet(std::u16string_view set, char16_t c) {
    return set.find(c) != std::u16string_view::npos;
}

// ---- Marks -------------------------------------------------------------------------------------

// fatha, fathatan, damma, dammatan, kasra, kasratan, sukun, shadda.
inline constexpr std::u16string_view Marks8 = u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651";
// Marks8 without the shadda.
inline constexpr std::u16string_view Marks7 = u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652";
// Marks8 and the dagger alef.
inline constexpr std::u16string_view Marks9 =
    u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670";
// Marks9 and the small yeh.
inline constexpr std::u16string_view Marks10 =
    u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670\u06E6";
// What the skeleton folding of the first script drops: Marks8, dagger alef, hamza, small yeh.
inline constexpr std::u16string_view SkeletonStripSet =
    u"\u064E\u064B\u064F\u064C\u0650\u064D\u0652\u0651\u0670\u0621\u06E6";
// fatha, damma, kasra.
inline constexpr std::u16string_view ShortVowels = u"\u064E\u064F\u0650";
// The three tanwin marks and the three marks shown with the same names.
inline constexpr std::u16string_view TanwinSet = u"\u064B\u064C\u064D\u065E\u0656\u0657";

// ---- Letter classes ----------------------------------------------------------------------------

inline constexpr std::u16string_view NonJoiningLetters = u"اأوردذز";

// Unification sets of the search options.
inline constexpr std::u16string_view AlefSet = u"اأإآٱ";
inline constexpr std::u16string_view HamzaSet = u"ءأإآؤئ";
inline constexpr std::u16string_view WawSet = u"وؤ";
inline constexpr std::u16string_view HaaSet = u"ةه";
inline constexpr std::u16string_view YaaSet = u"يئى";

// 13 letters; lam is not one of them.
inline constexpr std::u16string_view SunLetters = u"تثدذرزسشصضطظن";
// 16 letters.
inline constexpr std::u16string_view DottedLetters = u"بجخذزضظغفنتةقيثش";
inline constexpr std::u16string_view OneDotLetters = u"بجخذزضظغفن";
inline constexpr std::u16string_view UndottedLetters = u"ءاأإآحدرسصطعكلمهوؤىئ";
inline constexpr std::u16string_view JoiningLetters = u"ىبتثجحخسشصضطظعغفقكلمنهيئ";
inline constexpr std::u16string_view NonJoiningWithHamza = u"اأإآدذرزةوؤء";
// The 14 letters of the opening letters of the surahs, then the written forms counted with them.
inline constexpr std::u16string_view LuminousLetters = u"المصرحيسكهعقنطةأإآئى";

// ---- Alphabets ---------------------------------------------------------------------------------

inline constexpr std::u16string_view Alphabet28 = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
inline constexpr std::u16string_view Alphabet29 = u"ءابتثجحخدذرزسشصضطظعغفقكلمنهوي";
inline constexpr std::u16string_view Alphabet35 = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإةؤىئ";
inline constexpr std::u16string_view Alphabet36 = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإةؤىئآ";

// The letters of a text rendering, by its code '1'..'6': the first script (with or without dots)
// has Alphabet28, the two Uthmani renderings the 35 letters of Alphabet35, the two
// standard-orthography renderings Alphabet36. An unknown code gives Alphabet36.
std::u16string_view RenderingAlphabet(char16_t renderingCode);

// ---- Dots --------------------------------------------------------------------------------------

// Dots of a letter: 1 for بجخذزضظغفن, 2 for تةقي, 3 for ثش, 0 for every other character. The
// alef maqsura ى has 0 here; it carries 2 only as a Nabra counted as ya (see CountDots).
int DotValue(char16_t c);

// ---- Mark names --------------------------------------------------------------------------------

// The Arabic name of a mark (U+065E, U+0657 and U+0656 take the names of the tanwin marks they
// resemble). Any other character gives `otherwise`, so a caller keeps what it had.
std::u16string_view DiacriticName(char16_t mark, std::u16string_view otherwise = {});

// The mark of a name, compared as a whole in table order; the names of dagger alef and small yeh
// are written without their inner space (callers remove spaces from list entries first).
// An unknown name gives the digit '0'.
char16_t DiacriticFromName(std::u16string_view name);

} // namespace mizwar
