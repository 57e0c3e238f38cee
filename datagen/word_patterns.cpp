#include "word_patterns.h"

#include "grammar/code_vocabulary.h"
#include "text_rules.h"
#include "word_facts.h"

#include <map>
#include <vector>

namespace mizwar::datagen {

namespace {

constexpr char16_t kShadda = 0x0651, kSukun = 0x0652, kDagger = 0x0670, kWasla = 0x0671;

bool isHamzaLetter(char16_t c) {
    return c == u'ء' || c == u'أ' || c == u'إ' || c == u'ؤ' || c == u'ئ' || c == u'آ';
}

struct Unit {
    char16_t letter;
    std::u16string marks; // vowels, sukun and shadda only
};

// A pattern as the key it is looked up by: the final sukun dropped and, on each letter, the shadda
// before the vowel (the code table writes its patterns with the vowel first: فَعَّال).
std::u16string patternKey(std::u16string_view p) {
    std::u16string s;
    for (size_t i = 0; i < p.size(); ++i) {
        const bool mark = p[i] >= 0x064B && p[i] <= 0x0652;
        if (mark && p[i] == kShadda && !s.empty() && s.back() >= 0x064B && s.back() <= 0x0652 &&
            s.back() != kShadda) {
            // move the shadda before the vowels already written on this letter
            size_t at = s.size();
            while (at > 0 && s[at - 1] >= 0x064B && s[at - 1] <= 0x0652)
                --at;
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), kShadda);
            continue;
        }
        s += p[i];
    }
    if (!s.empty() && s.back() == kSukun)
        s.pop_back();
    return s;
}

} // namespace

std::u16string wordPattern(const Segment& stem) {
    const std::u16string root = rootLetters(stem);
    if (root.size() < 3)
        return u"";
    std::vector<Unit> units;
    for (char16_t c : stem.form) {
        if (c == kWasla)
            c = u'ا';
        if (isLetter(c)) {
            units.push_back({c, {}});
        } else if (c == kDagger && !units.empty()) {
            units.push_back({u'ا', {}});
        } else if (!units.empty() && c >= 0x064B && c <= 0x0652) {
            units.back().marks += c;
        }
    }
    // A shadda on the first letter is not the stem's own: it comes from the article or the word
    // before assimilated into it (ٱلرَّحْمَٰن، مِّن).
    if (!units.empty())
        if (const size_t at = units.front().marks.find(kShadda); at != std::u16string::npos)
            units.front().marks.erase(at, 1);
    // A tanwin's alef and the final case vowel are not part of the pattern.
    if (units.size() > 1 && (units.back().letter == u'ا' || units.back().letter == u'ى') &&
        units.back().marks.empty() &&
        units[units.size() - 2].marks.find(u'\u064B') != std::u16string::npos)
        units.pop_back();
    if (units.empty())
        return u"";
    std::u16string& last = units.back().marks;
    std::u16string kept;
    for (char16_t m : last)
        if (m == kShadda)
            kept += m;
    last = kept;

    static const char16_t kSlots[4] = {u'ف', u'ع', u'ل', u'ل'};
    size_t next = 0;
    std::u16string out;
    for (const Unit& u : units) {
        char16_t letter = u.letter;
        if (next < root.size() &&
            (u.letter == root[next] || (root[next] == u'ء' && isHamzaLetter(u.letter)))) {
            letter = kSlots[next];
            ++next;
            // A doubled last radical is read in the shadda (رَبّ: فَعّ).
            if (next + 1 == root.size() && root[next] == root[next - 1] &&
                u.marks.find(kShadda) != std::u16string::npos && root.size() == 3)
                ++next;
        }
        out += letter;
        // Shadda before the vowel, as the code table writes its patterns.
        if (u.marks.find(kShadda) != std::u16string::npos)
            out += kShadda;
        for (char16_t m : u.marks)
            if (m != kShadda)
                out += m;
    }
    if (next < 2)
        return u"";
    // A stem that begins on a silent letter takes its connecting alef (بِسْمِ: افْع).
    if (out.size() > 1 && out[1] == kSukun)
        out.insert(out.begin(), u'ا');
    return out;
}

std::u16string patternCode(std::u16string_view pattern) {
    static const std::map<std::u16string, std::u16string> byPattern = [] {
        std::map<std::u16string, std::u16string> m;
        const std::u16string_view prefix = u"وزن الكلمة: ";
        for (const auto& row : CodeVocabulary::instance().rows())
            if (row.description.substr(0, prefix.size()) == prefix)
                m.emplace(patternKey(row.description.substr(prefix.size())),
                          std::u16string(row.code));
        return m;
    }();
    if (pattern.empty())
        return u"";
    const auto it = byPattern.find(patternKey(pattern));
    return it == byPattern.end() ? u"" : it->second;
}

} // namespace mizwar::datagen
