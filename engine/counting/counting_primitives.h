#pragma once

// The counting primitives: every number the program shows about a text comes from these pure
// functions. Each reads the options it is given, never changes its text, keeps no state between
// calls, and is one pass over the text.
//
// Positions `p` are 1-based, as in every text of the program; a position outside the text reads
// as no character (0).

#include "counting/counting_options.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mizwar {

// The key LetterKey gives a character that is no letter (a hamza that does not count in
// `OneOfTheGreatest` mode), and the key of a Nabra that is not counted as a letter («عدم احتساب
// النبرة حرفا»). Neither is a LetterChar, so every letter count drops them.
inline constexpr char16_t kNoLetterKey = 0;
inline constexpr char16_t kUncountedNabraKey = u'8';

// The letter unification of the search options that LetterKey applies first when its caller asks
// for it (only the alef and waw switches are read here).
struct PreUnification {
    bool unifyAlefs = false;
    bool unifyWaws = false;
};

// The letter the character at p counts as under the alphabet, Nabra and hamza options.
char16_t LetterKey(std::u16string_view text, std::size_t p, const CountingOptions& options,
                   PreUnification preUnify = {});

// LetterKey at every position of a text under one set of options, read from a table of the
// Arabic block made once: only the alef maqsura and the hamza, whose keys depend on the letters
// around them, are worked out in place. For passes over long texts (the letter box, the chosen
// letters sum). The options must outlive the table.
class LetterKeyTable {
public:
    explicit LetterKeyTable(const CountingOptions& options);
    // The LetterKey of text[i] (0-based i), as LetterKey(text, i + 1, options) gives it.
    char16_t at(std::u16string_view text, std::size_t i) const {
        const char16_t c = text[i];
        if (c < 0x0600 || c >= 0x0700)
            return c;
        const char16_t key = keys_[c - 0x0600u];
        return key != kInContext ? key : LetterKey(text, i + 1, *options_);
    }

private:
    static constexpr char16_t kInContext = 0xFFFF;
    const CountingOptions* options_;
    // The keys of the Arabic block; they depend only on the alphabet mode and `hamzaAsHamza`, so
    // the eight possible tables are made once and shared.
    const char16_t* keys_;
};

// Whether the alef maqsura at p is a Nabra (the seat of a letter inside a word): in the Uthmani
// rendering ('3') it is followed by the dagger alef and one of ك ل م ن ه ة; in the Uthmani
// rendering without marks ('4') directly by one of them. Never in the other renderings.
bool IsNabra(std::u16string_view text, std::size_t p, char16_t rendering);

// Whether the lone hamza at p counts as a letter in `OneOfTheGreatest` mode.
bool FloatingHamzaCounts(std::u16string_view text, std::size_t p);

// Letters: LetterChars other than small yeh; a Nabra is dropped under NabraMode::NotALetter; in
// `OneOfTheGreatest` mode a
// hamza counts only where FloatingHamzaCounts holds.
std::int64_t CountLetters(std::u16string_view text, const CountingOptions& options);
// Whether the character at the 0-based index i counts as a letter in CountLetters: the one
// definition that CountLetters and the walks that look for the N-th letter share.
bool CountsAsLetterAt(std::u16string_view text, std::size_t i, const CountingOptions& options);
// LetterChars other than small yeh, with no option consulted.
std::int64_t CountLettersPlain(std::u16string_view text);

// Distinct letters. The letters are folded by LetterKey when (`Alphabetical` or `abjad`) and the
// rendering is '3' or '4', or when `OneOfTheGreatest` and the rendering is '3'; otherwise raw
// characters are compared.
std::int64_t CountDistinctLetters(std::u16string_view text, const CountingOptions& options);
// The distinct keys of the same walk that are LetterChars (small yeh included) or Marks10, in
// order of first appearance.
std::u16string DistinctLetterString(std::u16string_view text, const CountingOptions& options);

// Marks8 characters; Marks9 (with the dagger alef) with `daggerAlefIsMark`.
std::int64_t CountDiacritics(std::u16string_view text, const CountingOptions& options);

// The sum of DotValue; a Nabra adds 2 under NabraMode::AsYaa.
std::int64_t CountDots(std::u16string_view text, const CountingOptions& options);
// Characters of DottedLetters; a Nabra counts under NabraMode::AsYaa.
std::int64_t CountDottedLetters(std::u16string_view text, const CountingOptions& options);
// CountLetters - CountDottedLetters.
std::int64_t CountUndottedLetters(std::u16string_view text, const CountingOptions& options);

std::int64_t CountSunLetters(std::u16string_view text);
// CountLetters - CountSunLetters.
std::int64_t CountMoonLetters(std::u16string_view text, const CountingOptions& options);
// How many of the 13 sun letters occur at least once (0..13).
std::int64_t CountDistinctSunLetters(std::u16string_view text);

struct LuminousCount {
    // Characters of LuminousLetters (ٱ, ؤ and ء are not members).
    std::int64_t count = 0;
    // Every distinct character of the text in first-seen order, with أ إ آ folded to ا, ئ ى to ي
    // and ة to ه, each kept once. Its own luminous count is the number of distinct luminous
    // letters.
    std::u16string distinctFolded;
};
LuminousCount CountLuminousLetters(std::u16string_view text);

// The word count of display texts. Spaces and digits at either end are skipped (line breaks too),
// then every space followed by a non-space and every line feed starts a word, except right after
// a digit: a verse number written between verses is neither a word nor a boundary. A text with
// nothing but spaces, digits and line breaks has 0 words.
std::int64_t CountWords(std::u16string_view text);
// 1 + the spaces of the text once spaces and control characters are trimmed from its ends (two
// spaces in a row count twice); an empty text gives 1.
std::int64_t CountWordsBySpaces(std::u16string_view text);

// The sum of the repetitions in `text` of the `chosen` letters. In letters mode both sides are
// compared by LetterKey (chosen non-letters are ignored); in marks mode (`marksInLetterBox`) only
// the chosen Marks10 characters count, raw. A letter chosen twice counts twice unless
// `chosenLettersOnce` is on.
std::int64_t CountChosenLetters(std::u16string_view text, std::u16string_view chosen,
                                const CountingOptions& options);

// The chosen letters as a table of key -> weight (how many times the key is chosen, or how many
// distinct chosen characters give it with `chosenLettersOnce`), made once for many texts: its
// size is the number of distinct keys, whatever the length of the chosen letters. sumIn gives
// what CountChosenLetters gives for the same chosen letters and options.
class ChosenLetterWeights {
public:
    ChosenLetterWeights(std::u16string_view chosen, const CountingOptions& options);
    std::int64_t sumIn(std::u16string_view text, const CountingOptions& options) const;

private:
    std::array<std::int64_t, 256> arabic_{}; // the weights of the keys of the Arabic block
    std::vector<std::pair<char16_t, std::int64_t>> others_; // the weights of any other key
    bool any_ = false;
};

// The code value of a text under the current code table (owned by the letter codes).
using CodeValueFunction = std::function<std::int64_t(std::u16string_view)>;

// The value of the verse table's letters column for a text, by the chosen measure. The code
// measure asks `codeValue` (0 without one); the chosen-letters sum uses options.chosenLetters.
std::int64_t ColumnMeasure(std::u16string_view text, const CountingOptions& options,
                           const CodeValueFunction& codeValue = {});
// The same, except that the distinct-letters measure gives 0 (the secondary windows use it).
std::int64_t ColumnMeasureB(std::u16string_view text, const CountingOptions& options,
                            const CodeValueFunction& codeValue = {});

// The alphabet of letter lists: Alphabet28 with `abjad`, `OneOfTheGreatest` or the first script
// ('1', '2'); otherwise Alphabet29 with `Alphabetical`; with `AllSeparated` the list stays
// `current`.
std::u16string LetterListAlphabet(const CountingOptions& options, std::u16string_view current);

bool HasLetter(std::u16string_view text);            // some LetterChar
bool HasDiacritic(std::u16string_view text);         // some Marks8 character
bool HasMark(std::u16string_view text);              // some Marks10 character
bool HasLetterOrDiacritic(std::u16string_view text); // some LetterChar or Marks9 character

// Each character once, in order of first appearance.
std::u16string DistinctChars(std::u16string_view text);
// Only the LetterChars, in order.
std::u16string LettersOnly(std::u16string_view text);

} // namespace mizwar
