#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar::datagen {

// Small character helpers shared by the datagen steps.
bool isMark(char16_t c);   // the eight marks U+064B..U+0652 and the dagger alef U+0670
bool isLetter(char16_t c); // U+0621..U+064A except the tatweel, and the alef wasla U+0671
std::vector<std::u16string> splitWords(std::u16string_view line);
std::u16string joinWords(const std::vector<std::u16string>& words, std::u16string_view sep = u" ");

// The letters of a word without marks or small signs, the alef wasla written as a plain alef.
std::u16string bareLetters(std::u16string_view word);

// What happened to one source code point that is outside the character set of the carried texts.
struct CodePointTally {
    char16_t mappedTo = 0; // the replacement character, 0 when dropped
    int64_t count = 0;     // how many times it was dropped or mapped
    std::string reason;    // why, in a few plain words
};

// Maps the Uthmani source text into the carried character set: space, U+0621..U+064A, the eight
// marks, U+0670 and U+06E6. Signs that only guide recitation are dropped; a small letter that
// stands for a pronounced letter becomes that letter, so it stays countable.
class UthmaniCharacterMapper {
public:
    std::u16string map(std::u16string_view text);
    // Keyed by (source code point, replacement or 0 when dropped).
    const std::map<std::pair<char16_t, char16_t>, CodePointTally>& tallies() const {
        return tallies_;
    }

private:
    void count(char16_t source, char16_t target, const char* reason);
    std::map<std::pair<char16_t, char16_t>, CodePointTally> tallies_;
};

// Cleans the standard (Simple) text: drops the pause-mark and sajdah tokens, the dagger alef and
// anything else outside the carried set, counting each dropped code point.
class StandardCharacterMapper {
public:
    std::u16string map(std::u16string_view text);
    const std::map<std::pair<char16_t, char16_t>, CodePointTally>& tallies() const {
        return tallies_;
    }
    int64_t droppedTokens() const { return droppedTokens_; }

private:
    std::map<std::pair<char16_t, char16_t>, CodePointTally> tallies_;
    int64_t droppedTokens_ = 0;
};

// The program's MergeWaw rule on one line: the space after a standalone "وَ" (and, with
// `uthmani`, after "وَّ") that starts a word is dropped.
std::u16string mergeWaw(std::u16string_view line, bool uthmani);

// Skeleton folding of the first script: marks, hamza and the small yeh dropped; alef forms to ا,
// ؤ to و, ئ ى ي to ي, ة to ه.
std::u16string skeletonFold(std::u16string_view line);

// "U+0671" for a code unit.
std::string codePointName(char16_t c);

} // namespace mizwar::datagen
