/*
 * Tests the counting primitives on short Quranic words and made-up strings: letter, mark, dot, sun
 * and moon counts, and the handling of the Nabra, floating hamza, dagger alef and small yeh. It
 * also checks how LetterKey folds letters into keys under each alphabet and hamza option, along
 * with word counts, chosen-letter sums and the per-column measure. The helpers at the top change
 * one or two fields from the defaults, so each case shows just those fields' effect. Positions
 * passed to IsNabra, LetterKey and FloatingHamzaCounts are 1-based, while CountsAsLetterAt takes a
 * 0-based index.
 */
#include "counting/counting_primitives.h"

#include <gtest/gtest.h>

namespace mizwar {
namespace {

CountingOptions uthmani() {
    return CountingOptions{};
} // the defaults: the alphabetical mode, the Nabra as alef maqsura, rendering 3

CountingOptions withRendering(char16_t code) {
    CountingOptions o;
    o.rendering = code;
    return o;
}

CountingOptions withNabra(NabraMode mode, char16_t rendering = u'3') {
    CountingOptions o;
    o.nabraMode = mode;
    o.rendering = rendering;
    return o;
}

CountingOptions withAlphabet(AlphabetMode mode, bool hamzaAsHamza = false) {
    CountingOptions o;
    o.alphabetMode = mode;
    o.hamzaAsHamza = hamzaAsHamza;
    return o;
}

// بِسْمِ
constexpr std::u16string_view kBism = u"بِسْمِ";
// هَدَىٰكُمْ: its alef maqsura is a Nabra in the Uthmani rendering.
constexpr std::u16string_view kHadakum = u"هَدَىٰكُمْ";
// ٱلرَّحْمَٰنِ, with a dagger alef.
constexpr std::u16string_view kRahman = u"ٱلرَّحْمَٰنِ";

// In بِسْمِ the letters are ب, س and م, with a kasra, a sukun and a kasra. ب alone carries a dot,
// and س is the one sun letter, leaving ب and م as moon letters.
TEST(CountLetters, BismCountsItsLettersMarksDotsAndSunLetters) {
    const CountingOptions o = uthmani();
    EXPECT_EQ(CountLetters(kBism, o), 3);
    EXPECT_EQ(CountDiacritics(kBism, o), 3);
    EXPECT_EQ(CountDots(kBism, o), 1);
    EXPECT_EQ(CountSunLetters(kBism), 1);
    EXPECT_EQ(CountMoonLetters(kBism, o), 2);
    EXPECT_EQ(CountDottedLetters(kBism, o), 1);
    EXPECT_EQ(CountUndottedLetters(kBism, o), 2);
}

// Sums DotValue over every code unit from U+0600 to U+06FF. It then appends Latin letters, a space
// and ASCII digits, which must add no dots.
TEST(CountDots, AgreesWithDotValueOverTheArabicBlock) {
    std::u16string text;
    std::int64_t expected = 0;
    for (char16_t c = 0x0600; c < 0x0700; ++c) {
        text += c;
        expected += DotValue(c);
    }
    text += u"abc 12";
    EXPECT_EQ(CountDots(text, uthmani()), expected);
    // The block's total, 24, matches the ten one-dot, four two-dot and two three-dot letters
    // listed in the DotValue test.
    EXPECT_EQ(expected, 10 * 1 + 4 * 2 + 2 * 3);
}

// ٱلرَّحْمَٰنِ has six letters (ٱ ل ر ح م ن) and five ordinary marks: shadda and fatha on ر, then
// sukun, fatha and kasra. The option adds the dagger alef to the marks, making six, while the
// letter count stays six.
TEST(CountLetters, DaggerAlefCountsAsAMarkOnlyWhenChosenAndNeverAsALetter) {
    CountingOptions o = uthmani();
    EXPECT_EQ(CountLetters(kRahman, o), 6);
    EXPECT_EQ(CountDiacritics(kRahman, o), 5);
    o.daggerAlefIsMark = true;
    EXPECT_EQ(CountLetters(kRahman, o), 6);
    EXPECT_EQ(CountDiacritics(kRahman, o), 6);
}

// The text is ب, kasra, ه, kasra, small yeh. Small yeh passes LetterChar yet is left out of both
// letter counts. DistinctLetterString keeps each character's first occurrence, marks and small yeh
// included, so only the second kasra drops.
TEST(CountLetters, SmallYehIsNoLetterButDistinctLetterStringKeepsIt) {
    const std::u16string text = u"بِهِ" + std::u16string(1, kSmallYeh);
    const CountingOptions o = uthmani();
    EXPECT_EQ(CountLetters(text, o), 2);
    EXPECT_EQ(CountLettersPlain(text), 2);
    EXPECT_EQ(CountDistinctLetters(text, o), 2);
    EXPECT_EQ(DistinctLetterString(text, o), u"بِه" + std::u16string(1, kSmallYeh));
}

// Empty text, spaces, both digit sets and punctuation count nothing, while tatweel and Latin
// letters count as letters.
TEST(CountLetters, OtherCharactersAreNotLetters) {
    const CountingOptions o = uthmani();
    EXPECT_EQ(CountLetters(u"", o), 0);
    EXPECT_EQ(CountLetters(u" ١٢ 12 ,.", o), 0);
    EXPECT_EQ(CountLetters(u"ـ", o), 1); // tatweel is a letter character
    EXPECT_EQ(CountLetters(u"abc", o), 3);
}

// Under rendering 3 the alef maqsura must be followed by a dagger alef and then a letter.
// Rendering 4 takes a bare ى followed by a letter. Renderings 1, 2, 5 and 6 never have a Nabra.
TEST(Nabra, InTheTwoUthmaniRenderingsOnly) {
    EXPECT_TRUE(IsNabra(kHadakum, 5, u'3'));
    EXPECT_FALSE(IsNabra(kHadakum, 4, u'3')); // not an alef maqsura
    EXPECT_TRUE(IsNabra(u"هدىكم", 3, u'4'));
    EXPECT_FALSE(IsNabra(u"هدىكم", 3, u'3')); // '3' wants the dagger alef between
    EXPECT_FALSE(IsNabra(kHadakum, 5, u'4'));
    for (char16_t r : std::u16string_view(u"1256")) {
        EXPECT_FALSE(IsNabra(u"هدىكم", 3, r)) << char(r);
    }
    EXPECT_FALSE(IsNabra(u"هُدًى", 5, u'4')); // at the end of a word
    EXPECT_FALSE(IsNabra(u"عَلَىٰ", 5, u'3')); // nothing after the dagger alef
    // What follows matters: ة after ى makes a Nabra under rendering 4, but ب does not.
    EXPECT_TRUE(IsNabra(u"ىة", 1, u'4'));
    EXPECT_FALSE(IsNabra(u"ىب", 1, u'4'));
}

// kHadakum holds ه د ى ك م. The Nabra counts as an undotted letter under AsAlefMaqsura and as a
// two-dot dotted letter under AsYaa. Under NotALetter it drops out of both letters and distinct
// letters.
TEST(Nabra, CountsUnderEachNabraMode) {
    struct Case {
        NabraMode mode;
        std::int64_t letters, dots, dotted, distinct;
    };
    for (const Case& c :
         {Case{NabraMode::AsAlefMaqsura, 5, 0, 0, 5}, Case{NabraMode::AsYaa, 5, 2, 1, 5},
          Case{NabraMode::NotALetter, 4, 0, 0, 4}}) {
        const CountingOptions o = withNabra(c.mode);
        EXPECT_EQ(CountLetters(kHadakum, o), c.letters) << int(c.mode);
        EXPECT_EQ(CountDots(kHadakum, o), c.dots) << int(c.mode);
        EXPECT_EQ(CountDottedLetters(kHadakum, o), c.dotted) << int(c.mode);
        EXPECT_EQ(CountDistinctLetters(kHadakum, o), c.distinct) << int(c.mode);
    }
    // A plain alef maqsura is a letter without dots in every mode.
    EXPECT_EQ(CountLetters(u"هُدًى", withNabra(NabraMode::NotALetter)), 3);
    // The word-final ى of هُدًى is no Nabra, so AsYaa gives it no dots.
    EXPECT_EQ(CountDots(u"هُدًى", withNabra(NabraMode::AsYaa)), 0);
    // Outside the Uthmani renderings nothing is a Nabra.
    EXPECT_EQ(CountLetters(u"هدىكم", withNabra(NabraMode::NotALetter, u'5')), 5);
    // Under rendering 4 the bare ى of هدىكم is a Nabra, so NotALetter drops the count from five
    // letters to four; under rendering 5 it stays a letter.
    EXPECT_EQ(CountLetters(u"هدىكم", withNabra(NabraMode::NotALetter, u'4')), 4);
}

// Each row reads the letters of in one at a time and expects the matching key in out. For example,
// ء stays ء in Alphabetical but folds to ا in Abjad. AllSeparated keeps every letter, and
// OneOfTheGreatest keeps آ and keys ى as ا. With hamzaAsHamza, the hamza-carrying alefs, ئ and ؤ
// go to ء under Alphabetical and to ا under Abjad.
TEST(LetterKey, FoldsByAlphabetAndHamzaOptions) {
    struct Case {
        AlphabetMode mode;
        bool hamzaAsHamza;
        std::u16string_view in;  // one letter per position, read alone
        std::u16string_view out; // its key
    };
    const Case cases[] = {
        {AlphabetMode::Alphabetical, false, u"اأإآٱىئؤةءبي", u"اااااييوهءبي"},
        {AlphabetMode::Abjad, false, u"اأإآٱىئؤةء", u"اااااييوها"},
        {AlphabetMode::AllSeparated, false, u"اأإآٱىئؤةء", u"اأإآٱىئؤةء"},
        {AlphabetMode::OneOfTheGreatest, false, u"اأإٱآئؤةى", u"ااااآيوها"},
        {AlphabetMode::Alphabetical, true, u"اأإآٱىئؤةء", u"اءءءااءءهء"},
        {AlphabetMode::Abjad, true, u"اأإآٱىئؤةء", u"ااااااااها"},
    };
    for (const Case& c : cases) {
        const CountingOptions o = withAlphabet(c.mode, c.hamzaAsHamza);
        // The loop below reads both views at the same index, so they must be the same length.
        ASSERT_EQ(c.in.size(), c.out.size());
        for (std::size_t i = 0; i < c.in.size(); ++i)
            EXPECT_EQ(LetterKey(c.in.substr(i, 1), 1, o), c.out[i])
                << "mode " << int(c.mode) << " hamza " << c.hamzaAsHamza << " letter " << i;
    }
}

// Position 5 of kHadakum is its Nabra. Alphabetical keys it as ي, except that NotALetter gives
// kUncountedNabraKey and hamzaAsHamza with AsAlefMaqsura gives ا. AllSeparated keeps ى unless
// AsYaa asks for ي.
TEST(LetterKey, NabraKeysAndPreUnification) {
    struct Case {
        AlphabetMode mode;
        bool hamzaAsHamza;
        NabraMode nabra;
        char16_t key;
    };
    const Case cases[] = {
        {AlphabetMode::Alphabetical, false, NabraMode::AsYaa, u'ي'},
        {AlphabetMode::Alphabetical, false, NabraMode::AsAlefMaqsura, u'ي'},
        {AlphabetMode::Alphabetical, false, NabraMode::NotALetter, kUncountedNabraKey},
        {AlphabetMode::Alphabetical, true, NabraMode::AsAlefMaqsura, u'ا'},
        {AlphabetMode::Alphabetical, true, NabraMode::AsYaa, u'ي'},
        {AlphabetMode::AllSeparated, false, NabraMode::AsAlefMaqsura, u'ى'},
        {AlphabetMode::AllSeparated, false, NabraMode::AsYaa, u'ي'},
        {AlphabetMode::AllSeparated, false, NabraMode::NotALetter, kUncountedNabraKey},
        {AlphabetMode::OneOfTheGreatest, false, NabraMode::AsAlefMaqsura, u'ي'},
    };
    for (const Case& c : cases) {
        CountingOptions o = withAlphabet(c.mode, c.hamzaAsHamza);
        o.nabraMode = c.nabra;
        EXPECT_EQ(LetterKey(kHadakum, 5, o), c.key) << int(c.mode) << " " << int(c.nabra);
    }
    const CountingOptions separated = withAlphabet(AlphabetMode::AllSeparated);
    EXPECT_EQ(LetterKey(u"أ", 1, separated), u'أ');
    // The extra argument unifies alef forms or waws even in AllSeparated. unifyAlefs leaves ؤ
    // alone, and only unifyWaws folds it to و.
    EXPECT_EQ(LetterKey(u"أ", 1, separated, {.unifyAlefs = true}), u'ا');
    EXPECT_EQ(LetterKey(u"ؤ", 1, separated, {.unifyAlefs = true}), u'ؤ');
    EXPECT_EQ(LetterKey(u"ؤ", 1, separated, {.unifyWaws = true}), u'و');
    EXPECT_EQ(LetterKey(u"ب", 2, separated), kNoLetterKey); // outside the text
}

// Each case gives a text, the 1-based position of its ء, and whether that hamza counts. The
// comments name the rule each case reaches, and a lone ء does not count.
TEST(FloatingHamza, EachRuleDecides) {
    struct Case {
        std::u16string_view text;
        std::size_t p;
        bool counts;
    };
    const Case cases[] = {
        {u"ءَالْءَانَ", 1, true},     // rule 1: ءَالْ
        {u"أَوَءَابَاؤُنَا", 5, false}, // rule 2: after أَوَ
        {u"وَّءَا", 4, false},       // rule 3: after a word-initial وَّ
        {u"وَءَاتُوا", 3, false},    // rule 4: after a word-initial وَ
        {u"هُوَءَا", 5, true},       // not rule 4: the waw ends a word; rule 8 then says yes
        {u"قُرْءَانٌ", 5, false},     // rule 5: رْءَا
        {u"ءَأَنذَرْتَهُمْ", 1, true},   // rule 6: fatha then أ
        {u"جَاءَ", 4, true},        // rule 7: after a non-joining letter
        {u"سُوْءَ", 5, true},        // rule 8: mark, then a non-joining letter
        {u"بَرِّءَ", 6, true},        // rule 9: two marks, then a non-joining letter
        {u"شَىْءٌ", 5, false},       // rule 10: after a joining letter
        {u"ء", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatingHamzaCounts(c.text, c.p), c.counts)
            << std::string(c.text.begin(), c.text.end()).size() << " at " << c.p;
}

// شَىْءٌ has ش ى ء: three letters in Alphabetical but two in OneOfTheGreatest, where rule 10 drops
// its hamza. قُرْءَانٌ drops from five to four the same way, and its uncounted hamza keys as
// kNoLetterKey. The counted hamza of جَاءَ keys as ا.
TEST(FloatingHamza, DecidesTheHamzaCountInOneOfTheGreatestModeOnly) {
    const CountingOptions oneOfTheGreatest = withAlphabet(AlphabetMode::OneOfTheGreatest);
    const CountingOptions alphabetical = uthmani();
    EXPECT_EQ(CountLetters(u"شَىْءٌ", oneOfTheGreatest), 2);
    EXPECT_EQ(CountLetters(u"شَىْءٌ", alphabetical), 3);
    EXPECT_EQ(CountLetters(u"جَاءَ", oneOfTheGreatest), 3);
    EXPECT_EQ(CountLetters(u"قُرْءَانٌ", oneOfTheGreatest), 4);
    EXPECT_EQ(LetterKey(u"قُرْءَانٌ", 5, oneOfTheGreatest), kNoLetterKey);
    EXPECT_EQ(LetterKey(u"جَاءَ", 4, oneOfTheGreatest), u'ا');
}

// Alef forms fold into one distinct letter under renderings 3 and 4 in the default alphabet.
// OneOfTheGreatest folds under 3 but not under 4, and AllSeparated never folds. بِسْمِ ٱللَّهِ
// yields six because ٱ counts as ا and a repeated ل counts once.
TEST(CountDistinctLetters, FoldsOnlyInTheUthmaniRenderings) {
    EXPECT_EQ(CountDistinctLetters(u"أإا", withRendering(u'3')), 1);
    EXPECT_EQ(CountDistinctLetters(u"أإا", withRendering(u'4')), 1);
    EXPECT_EQ(CountDistinctLetters(u"أإا", withRendering(u'5')), 3);
    EXPECT_EQ(CountDistinctLetters(u"أإا", withRendering(u'1')), 3);
    CountingOptions oneOfTheGreatest = withAlphabet(AlphabetMode::OneOfTheGreatest);
    EXPECT_EQ(CountDistinctLetters(u"أإا", oneOfTheGreatest), 1);
    oneOfTheGreatest.rendering = u'4';
    EXPECT_EQ(CountDistinctLetters(u"أإا", oneOfTheGreatest), 3);
    EXPECT_EQ(CountDistinctLetters(u"أإا", withAlphabet(AlphabetMode::AllSeparated)), 3);
    EXPECT_EQ(CountDistinctLetters(u"", uthmani()), 0);
    EXPECT_EQ(CountDistinctLetters(u"بِسْمِ ٱللَّهِ", uthmani()), 6); // ب س م ا ل ه
}

TEST(CountDistinctLetters, HasNoBoundOnDistinctKeys) {
    // Far more than 59 distinct raw characters: every letter still counts.
    std::u16string text;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        text += c;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        text += c;
    text += u" 0123456789.,;:!?";
    text += Alphabet36;
    // The 52 Latin letters and the 36 alphabet letters all count under rendering 5, which does no
    // folding; the digits, space and punctuation add none.
    EXPECT_EQ(CountDistinctLetters(text, withRendering(u'5')), 52 + 36);
}

// ٱلله gives 3 because alef wasla is not luminous, and ؤ and ء are not members either.
TEST(CountLuminousLetters, CountsMembersAndFoldsDistinctCharacters) {
    EXPECT_EQ(CountLuminousLetters(u"قرآن").count, 4);
    EXPECT_EQ(CountLuminousLetters(u"ٱلله").count, 3);
    EXPECT_EQ(CountLuminousLetters(u"ؤء").count, 0);
    // distinctFolded folds أ and إ to ا, ة to ه and ى to ي. It keeps each result once in order of
    // first appearance, the space included, which then counts nothing.
    const LuminousCount l = CountLuminousLetters(u"أمة إلى ئ ه");
    EXPECT_EQ(l.distinctFolded, u"امه لي");
    // Fed back, the folded characters give the distinct luminous letters.
    EXPECT_EQ(CountLuminousLetters(l.distinctFolded).count, 5);
}

// Repeats count once and ل is not a sun letter, so سسس لل has one. The full set gives the upper
// bound 13, and thirteen different sun letters plus two ل count 13.
TEST(CountSunLetters, DistinctSunLettersRangeOverThirteen) {
    EXPECT_EQ(CountDistinctSunLetters(u""), 0);
    EXPECT_EQ(CountDistinctSunLetters(u"سسس لل"), 1);
    EXPECT_EQ(CountDistinctSunLetters(SunLetters), 13);
    EXPECT_EQ(CountSunLetters(u"تثدذرزسشصضطظنلل"), 13);
}

// Runs of ASCII or Arabic-Indic digits add no words. Any number of spaces or line breaks separate
// words, and empty or digit-only text has none.
TEST(CountWords, VerseNumbersAreNeitherWordsNorBoundaries) {
    struct Case {
        std::u16string_view text;
        std::int64_t words;
    };
    const Case cases[] = {
        {u"1 بسم الله 2", 2},
        {u"بسم 12 الله", 2},
        {u"بسم ١٢ الله", 2},
        {u"بسم", 1},
        {u"  بسم   الله  ", 2},
        {u"بسم\nالله", 2},
        {u"بسم 1\nالله 2", 2},
        {u"بسم الله\n", 2}, // a trailing line break is no word
        {u"", 0},
        {u" 12 3 ", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountWords(c.text), c.words) << c.text.size();
}

// Empty or all-space text gives 1 rather than 0.
TEST(CountWordsBySpaces, CountsEverySpace) {
    EXPECT_EQ(CountWordsBySpaces(u"بسم الله"), 2);
    EXPECT_EQ(CountWordsBySpaces(u"  بسم  الله\r\n"), 3);
    EXPECT_EQ(CountWordsBySpaces(u""), 1);
    EXPECT_EQ(CountWordsBySpaces(u"   "), 1);
}

// Each chosen character adds its count in the text. In الله (ا ل ل ه), ل gives 2, a doubled ل
// gives 4, and له gives 2 + 1 = 3. An empty text or an empty chosen list gives 0.
TEST(CountChosenLetters, SumsTheRepetitionsOfTheChosenLetters) {
    CountingOptions o = uthmani();
    EXPECT_EQ(CountChosenLetters(u"الله", u"ل", o), 2);
    EXPECT_EQ(CountChosenLetters(u"الله", u"لل", o), 4);
    EXPECT_EQ(CountChosenLetters(u"الله", u"له", o), 3);
    EXPECT_EQ(CountChosenLetters(u"", u"ل", o), 0);
    EXPECT_EQ(CountChosenLetters(u"الله", u"", o), 0);
    EXPECT_EQ(CountChosenLetters(u"الله", u"1 ,", o), 0); // non-letters are ignored
    // Both sides are compared by their keys: أ and إ count as ا in the alphabetical mode.
    EXPECT_EQ(CountChosenLetters(u"أإا", u"ا", o), 3);
    EXPECT_EQ(CountChosenLetters(u"أإا", u"أ", o), 3);
    o.chosenLettersOnce = true;
    // With chosenLettersOnce the doubled ل is summed once, giving 2.
    EXPECT_EQ(CountChosenLetters(u"الله", u"لل", o), 2);
}

TEST(CountChosenLetters, ALongListWeighsEachLetterByItsRepetitions) {
    // 30,000 ل, 30,000 ه and 1,000 spaces, interleaved: ل is in الله twice, ه once.
    std::u16string chosen;
    for (int k = 0; k < 30000; ++k)
        chosen += k % 30 == 0 ? u"له " : u"له";
    CountingOptions o = uthmani();
    EXPECT_EQ(CountChosenLetters(u"الله", chosen, o), 30000 * 2 + 30000 * 1);
    // ChosenLetterWeights is built from the chosen list and the options, and sumIn then gives the
    // same sum as CountChosenLetters for each text it is handed. A text with none of the chosen
    // letters gives 0.
    const ChosenLetterWeights weights(chosen, o);
    EXPECT_EQ(weights.sumIn(u"الله", o), 90000);
    EXPECT_EQ(weights.sumIn(u"", o), 0);
    EXPECT_EQ(weights.sumIn(u"بسم", o), 0);
    o.chosenLettersOnce = true;
    // Taken once each, the long list reduces to ل and ه: 2 + 1 = 3.
    EXPECT_EQ(CountChosenLetters(u"الله", chosen, o), 3);
    EXPECT_EQ(ChosenLetterWeights(chosen, o).sumIn(u"الله", o), 3);
}

// In marks mode the chosen characters are matched raw against marks. kHadakum has two fathas, one
// dagger alef and one sukun, so fatha alone gives 2 and all three give 4.
TEST(CountChosenLetters, MarksModeCountsTheChosenMarksRaw) {
    CountingOptions o = uthmani();
    o.marksInLetterBox = true;
    const std::u16string fatha(1, kFatha);
    EXPECT_EQ(CountChosenLetters(kHadakum, fatha, o), 2);
    EXPECT_EQ(CountChosenLetters(kHadakum, fatha + kDaggerAlef + kSukun, o), 4);
    EXPECT_EQ(CountChosenLetters(kHadakum, u"ه", o), 0); // letters are not marks
}

TEST(CountChosenLetters, UncountedHamzaIsNeverSummed) {
    const CountingOptions oneOfTheGreatest = withAlphabet(AlphabetMode::OneOfTheGreatest);
    // The chosen ء, alone, does not count as a letter: its key is 0 and adds nothing.
    EXPECT_EQ(CountChosenLetters(u"شَىْءٌ جَاءَ", u"ء", oneOfTheGreatest), 0);
    EXPECT_EQ(CountChosenLetters(u"شَىْءٌ جَاءَ", u"ا", oneOfTheGreatest), 3); // ى, ا and the counted ء
}

// The lambda gives ten per code unit, and بِسْمِ ٱللَّهِ has 14 code units, so Code yields 140.
// Its letters are ب س م ٱ ل ل ه (7), its marks number 6, and the chosen ل appears twice.
// DistinctLetters gives 6 from ColumnMeasure but 0 from ColumnMeasureB.
TEST(ColumnMeasure, FollowsTheChosenMeasure) {
    CountingOptions o = uthmani();
    o.chosenLetters = u"ل";
    const std::u16string_view text = u"بِسْمِ ٱللَّهِ";
    auto code = [](std::u16string_view t) { return static_cast<std::int64_t>(t.size()) * 10; };
    struct Case {
        ColumnMeasureChoice choice;
        std::int64_t a, b;
    };
    const Case cases[] = {
        {ColumnMeasureChoice::Letters, 7, 7},         {ColumnMeasureChoice::Dots, 1, 1},
        {ColumnMeasureChoice::Diacritics, 6, 6},      {ColumnMeasureChoice::Luminous, 5, 5},
        {ColumnMeasureChoice::Code, 140, 140},        {ColumnMeasureChoice::ChosenLettersSum, 2, 2},
        {ColumnMeasureChoice::DistinctLetters, 6, 0},
    };
    for (const Case& c : cases) {
        o.columnMeasure = c.choice;
        EXPECT_EQ(ColumnMeasure(text, o, code), c.a) << int(c.choice);
        EXPECT_EQ(ColumnMeasureB(text, o, code), c.b) << int(c.choice);
    }
    o.columnMeasure = ColumnMeasureChoice::Code;
    EXPECT_EQ(ColumnMeasure(text, o), 0); // no code table given
}

// The default alphabet under rendering 3 lists 29 letters. Abjad, OneOfTheGreatest and renderings
// 1 and 2 list 28, and AllSeparated returns the string passed in.
TEST(LetterListAlphabet, AlphabetOfLetterLists) {
    EXPECT_EQ(LetterListAlphabet(uthmani(), u"x"), Alphabet29);
    EXPECT_EQ(LetterListAlphabet(withAlphabet(AlphabetMode::Abjad), u"x"), Alphabet28);
    EXPECT_EQ(LetterListAlphabet(withAlphabet(AlphabetMode::OneOfTheGreatest), u"x"), Alphabet28);
    EXPECT_EQ(LetterListAlphabet(withRendering(u'1'), u"x"), Alphabet28);
    EXPECT_EQ(LetterListAlphabet(withRendering(u'2'), u"x"), Alphabet28);
    EXPECT_EQ(LetterListAlphabet(withAlphabet(AlphabetMode::AllSeparated), u"x"), u"x");
}

// HasLetter ignores marks. Dagger alef counts for HasLetterOrDiacritic but not for HasDiacritic.
// DistinctChars keeps first occurrences in order, and LettersOnly drops marks, spaces and digits
// but keeps ٱ.
TEST(Predicates, LettersMarksAndDistinctCharacters) {
    EXPECT_TRUE(HasLetter(u"1 ب"));
    EXPECT_FALSE(HasLetter(u"1 \u064E"));
    EXPECT_TRUE(HasDiacritic(u"\u064E"));
    EXPECT_FALSE(HasDiacritic(u"\u0670"));
    EXPECT_TRUE(HasMark(u"\u06E6"));
    EXPECT_FALSE(HasMark(u"ب 1"));
    EXPECT_TRUE(HasLetterOrDiacritic(u" \u0670"));
    EXPECT_TRUE(HasLetterOrDiacritic(u" \u06E6")); // small yeh is a letter character
    EXPECT_FALSE(HasLetterOrDiacritic(u" 12 \u0656-"));
    EXPECT_EQ(DistinctChars(u"اللهالله"), u"اله");
    EXPECT_EQ(DistinctChars(u""), u"");
    EXPECT_EQ(LettersOnly(u"بِسْمِ 1 ٱللَّهِ"), u"بسمٱلله");
}

TEST(Primitives, NeverChangeTheirText) {
    const std::u16string text = u"هَدَىٰكُمْ ١ قُرْءَانٌ";
    const std::u16string copy = text;
    CountingOptions o = withNabra(NabraMode::AsYaa);
    (void)CountLetters(text, o);
    (void)CountDistinctLetters(text, o);
    (void)DistinctLetterString(text, o);
    (void)CountChosenLetters(text, u"ى", o);
    (void)CountLuminousLetters(text);
    EXPECT_EQ(text, copy);
}

// Summing CountsAsLetterAt over every 0-based index must give CountLetters in each mode. The
// per-position test and the whole count must therefore agree on the Nabra, both floating hamzas,
// small yeh, dagger alef and marks.
TEST(CountsAsLetterAt, IsTheTestCountLettersCountsWithInEveryMode) {
    // A Nabra (ىٰ before ك), a floating hamza that counts in the «إحدى الكبر» mode and one that
    // does not, small yeh, dagger alef and marks.
    const std::u16string_view text = u"هَدَىٰكُمْ ءَالْ وَءَا رَبُّهُۥ فِى\u06E6 ";
    const CountingOptions options[] = {uthmani(),
                                       withNabra(NabraMode::NotALetter),
                                       withNabra(NabraMode::AsYaa),
                                       withAlphabet(AlphabetMode::OneOfTheGreatest),
                                       withAlphabet(AlphabetMode::Abjad),
                                       withRendering(u'4')};
    for (const CountingOptions& o : options) {
        std::int64_t n = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            n += CountsAsLetterAt(text, i, o) ? 1 : 0;
        EXPECT_EQ(n, CountLetters(text, o));
        EXPECT_FALSE(CountsAsLetterAt(text, text.size(), o)); // past the end
    }
    // The Nabra is the fourth character: a letter unless it is not counted as one.
    EXPECT_TRUE(CountsAsLetterAt(text, 4, uthmani()));
    EXPECT_FALSE(CountsAsLetterAt(text, 4, withNabra(NabraMode::NotALetter)));
}

} // namespace
} // namespace mizwar
