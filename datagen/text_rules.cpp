/*
 * Helpers for Arabic text: code-point tests, space-based word splitting and joining, two mappers
 * that bring source texts into the carried character set, the "وَ" space merge and skeleton
 * folding. Both mappers walk the input one code unit at a time and keep or drop each unit. Each
 * mapper keeps its own tallies across calls, so after several map calls its tallies() sum over all
 * the text it has seen. mergeWaw and skeletonFold are stateless and only look at the characters
 * around each position.
 */
#include "text_rules.h"

#include <cstdio>

namespace mizwar::datagen {

// Tanween, the short vowels, shadda and sukun (U+064B..U+0652), plus the dagger alef.
bool isMark(char16_t c) {
    return (c >= 0x064B && c <= 0x0652) || c == 0x0670;
}

// The tatweel U+0640 lies inside the letter range, so it is cut out of it; the alef wasla sits
// outside the range and is added.
bool isLetter(char16_t c) {
    return (c >= 0x0621 && c <= 0x064A && c != 0x0640) || c == 0x0671;
}

// Only U+0020 splits words, and runs of spaces count as one, so "  ab  c " gives {"ab", "c"} and
// never an empty word.
std::vector<std::u16string> splitWords(std::u16string_view line) {
    std::vector<std::u16string> words;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == u' ')
            ++pos;
        if (pos >= line.size())
            break;
        size_t end = line.find(u' ', pos);
        if (end == std::u16string_view::npos)
            end = line.size();
        words.emplace_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

// The separator goes only between words, so an empty vector gives an empty string and one word
// gives that word unchanged.
std::u16string joinWords(const std::vector<std::u16string>& words, std::u16string_view sep) {
    std::u16string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i)
            out += sep;
        out += words[i];
    }
    return out;
}

// Anything that is not a letter is dropped: marks, tatweel and small signs.
std::u16string bareLetters(std::u16string_view word) {
    std::u16string out;
    for (char16_t c : word) {
        if (c == 0x0671)
            out += u'\u0627';
        else if (isLetter(c))
            out += c;
    }
    return out;
}

// Eight bytes are enough because a char16_t has at most four hex digits: "U+" plus four digits
// plus the terminator.
std::string codePointName(char16_t c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// Repeated (source, target) pairs add to one tally, and the reason from the latest call replaces
// the earlier one.
void UthmaniCharacterMapper::count(char16_t source, char16_t target, const char* reason) {
    auto& t = tallies_[{source, target}];
    t.mappedTo = target;
    t.reason = reason;
    ++t.count;
}

std::u16string UthmaniCharacterMapper::map(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    // Positions before the text read as a space, so the start of the text acts as a word boundary
    // for the pronoun tests.
    auto before = [&](size_t i, size_t back) -> char16_t {
        return i >= back ? text[i - back] : u' ';
    };
    // The lengthening of the pronoun (hu, hi) stands at the end of its word, at most followed
    // by a maddah; elsewhere ("إِبْرَٰهِۦمَ") the small letter is a letter of the word.
    auto endsWord = [&](size_t i) {
        size_t j = i + 1;
        if (j < text.size() && text[j] == 0x0653)
            ++j;
        return j >= text.size() || text[j] == u' ';
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // This fast path passes through the space, letters (without tatweel), the eight marks and
        // the dagger alef. Every other unit, including the alef wasla, goes to the switch.
        if (c == u' ' || (c >= 0x0621 && c <= 0x064A && c != 0x0640) ||
            (c >= 0x064B && c <= 0x0652) || c == 0x0670) {
            out += c;
            continue;
        }
        switch (c) {
        case 0x0671:
            count(c, 0x0627, "alef wasla written as a plain alef");
            out += u'\u0627';
            break;
        case 0x0640: {
            // A tatweel carries a vowel and a hamza above: the hamza is a pronounced letter.
            size_t j = i + 1;
            while (j < text.size() && isMark(text[j]))
                ++j;
            if (j < text.size() && text[j] == 0x0654) {
                count(c, 0, "tatweel under a hamza: only a seat, the hamza is kept");
                count(0x0654, 0x0621, "hamza above on a tatweel: a pronounced hamza");
                out += u'\u0621';
                out.append(text.substr(i + 1, j - i - 1));
                i = j;
            } else {
                count(c, 0, "tatweel: only a stretch of the line");
            }
            break;
        }
        case 0x0654:
            count(c, 0x0621, "hamza above: a pronounced hamza");
            out += u'\u0621';
            break;
        case 0x06E5:
            // The small waw is dropped only after a damma on a heh at the end of a word ("هُۥ", a
            // maddah may follow). Anywhere else it becomes a full waw.
            if (before(i, 1) == 0x064F && before(i, 2) == 0x0647 && endsWord(i)) {
                count(c, 0, "small waw lengthening the pronoun ha: not a letter");
            } else {
                count(c, 0x0648, "small waw standing for a pronounced waw");
                out += u'\u0648';
            }
            break;
        case 0x06E6:
            // Same test as for the small waw, but with a kasra on the heh.
            if (before(i, 1) == 0x0650 && before(i, 2) == 0x0647 && endsWord(i)) {
                count(c, 0, "small yeh lengthening the pronoun hi: not a letter");
            } else {
                count(c, 0x064A, "small yeh standing for a pronounced yeh");
                out += u'\u064A';
            }
            break;
        case 0x06E8:
            count(c, 0x0646, "small high noon: a pronounced noon");
            out += u'\u0646';
            break;
        // The maddah is dropped and the letter under it is kept, which is why endsWord skips one
        // maddah.
        case 0x0653:
            count(c, 0, "maddah: a length sign, the letter under it stays");
            break;
        case 0x06DF:
            count(c, 0, "small high rounded zero: marks a silent letter, which stays");
            break;
        case 0x06E0:
            count(c, 0, "small high upright rectangular zero: a recitation sign");
            break;
        case 0x06E2:
        case 0x06ED:
            count(c, 0, "small meem: a recitation sign (iqlab)");
            break;
        case 0x06DC:
        case 0x06E3:
            count(c, 0, "small seen: a recitation sign over a written sad");
            break;
        case 0x06EA:
        case 0x06EB:
        case 0x06EC:
            count(c, 0, "recitation sign (imala, ishmam or tas-hil)");
            break;
        default:
            count(c, 0, "outside the carried character set");
            break;
        }
    }
    return out;
}

// The text is re-tokenized by splitWords and rejoined with single spaces, so extra spaces are
// lost. Tallies here always record a target of 0.
std::u16string StandardCharacterMapper::map(std::u16string_view text) {
    std::vector<std::u16string> kept;
    for (auto& word : splitWords(text)) {
        bool onlySigns = true;
        for (char16_t c : word)
            onlySigns = onlySigns && ((c >= 0x06D6 && c <= 0x06DC) || c == 0x06E9);
        if (onlySigns) {
            ++droppedTokens_;
            for (char16_t c : word) {
                auto& t = tallies_[{c, char16_t(0)}];
                t.reason = c == 0x06E9 ? "place-of-sajdah sign token" : "pause-mark token";
                ++t.count;
            }
            continue;
        }
        std::u16string clean;
        for (char16_t c : word) {
            // Only letters without tatweel and the eight marks stay; unlike the Uthmani mapper,
            // the dagger alef is dropped.
            if ((c >= 0x0621 && c <= 0x064A && c != 0x0640) || (c >= 0x064B && c <= 0x0652)) {
                clean += c;
                continue;
            }
            auto& t = tallies_[{c, char16_t(0)}];
            t.reason = c == 0x0670 ? "dagger alef: not written in the standard orthography"
                                   : "outside the carried character set";
            ++t.count;
        }
        // A word whose characters were all dropped disappears without a space, and it is not
        // counted in droppedTokens_.
        if (!clean.empty())
            kept.push_back(std::move(clean));
    }
    return joinWords(kept);
}

std::u16string mergeWaw(std::u16string_view line, bool uthmani) {
    // The small yeh counts as part of a word, so a waw right after it is not standalone.
    auto isLetterOrMark = [](char16_t c) { return isLetter(c) || isMark(c) || c == 0x06E6; };
    std::u16string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == u' ') {
            // Positions before the start of the line read as a line break (not a letter).
            auto at = [&](size_t back) -> char16_t { return i >= back ? line[i - back] : u'\n'; };
            // Rule 1 reads backwards from the space: fatha, then waw, then a non-letter (a space
            // or the line start). So "وَ قَالَ" becomes "وَقَالَ", while in "هُوَ قَالَ" the waw
            // follows a mark and the space stays.
            const bool rule1 = at(1) == 0x064E && at(2) == 0x0648 && !isLetterOrMark(at(3));
            // In Uthmani text the shadda comes before the fatha, so "وَّ" is waw, shadda, fatha
            // reading forwards.
            const bool rule2 = uthmani && at(1) == 0x064E && at(2) == 0x0651 && at(3) == 0x0648 &&
                               !isLetterOrMark(at(4));
            if (rule1 || rule2)
                continue;
        }
        out += c;
    }
    return out;
}

std::u16string skeletonFold(std::u16string_view line) {
    std::u16string out;
    out.reserve(line.size());
    for (char16_t c : line) {
        // Marks (including the dagger alef), the hamza letter ء and the small yeh are dropped
        // completely and leave no letter behind.
        if (isMark(c) || c == 0x0621 || c == 0x06E6)
            continue;
        switch (c) {
        case 0x0623:
        case 0x0625:
        case 0x0627:
        case 0x0671:
            out += u'\u0627';
            break;
        case 0x0624:
            out += u'\u0648';
            break;
        case 0x0626:
        case 0x0649:
        case 0x064A:
            out += u'\u064A';
            break;
        case 0x0629:
            out += u'\u0647';
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace mizwar::datagen
