#include "verb_classes.h"

#include "word_facts.h"

namespace mizwar::datagen {

namespace {

bool isBuckwalterHamza(char c) {
    return c == '\'' || c == '>' || c == '<' || c == '&' || c == '}' || c == '|' || c == '{';
}

bool sameRadical(char lemmaChar, char rootChar) {
    return rootChar == 'A' ? isBuckwalterHamza(lemmaChar) || lemmaChar == 'A'
                           : lemmaChar == rootChar;
}

// 'a', 'i', 'u' or 0: the vowel after the second radical in a Buckwalter lemma; 'H' where the lemma
// does not show it: a hollow verb, whose lemma writes an alef in the second radical's place, or a
// lemma that is not an active past.
char pastVowel(const std::string& lemma, const std::string& root) {
    // Only an active past (فَعَلَ، فَعِلَ، فَعُلَ: the first radical first, with a fatha) shows its
    // vowel; a lemma the corpus gives in another form (ٱخْفِضْ، أُفِكَ، تَدْرِى) does not.
    // Nor does a doubled verb, whose second radical's vowel the doubling hides (مَسَّ is مَسِسَ).
    if (lemma.size() < 2 || !sameRadical(lemma[0], root[0]) || lemma[1] != 'a' ||
        root[1] == root[2])
        return 'H';
    size_t i = 0;
    for (++i; i < lemma.size(); ++i) {
        const char c = lemma[i];
        if (c == 'a' || c == 'i' || c == 'u' || c == 'o' || c == '~')
            continue;
        if (!sameRadical(c, root[1]))
            // A hollow verb writes an alef for its weak second radical (قَالَ، خَافَ): its past
            // vowel follows from the present one.
            return c == 'A' && (root[1] == 'w' || root[1] == 'y') ? 'H' : 0;
        for (size_t k = i + 1; k < lemma.size(); ++k) {
            if (lemma[k] == '~')
                continue;
            return lemma[k] == 'a' || lemma[k] == 'i' || lemma[k] == 'u' ? lemma[k] : 0;
        }
        return 0;
    }
    return 0;
}

char vowelOf(char16_t mark) {
    return mark == 0x064E ? 'a' : mark == 0x064F ? 'u' : mark == 0x0650 ? 'i' : 0;
}

// The present vowel of one imperfect or imperative stem.
char presentVowel(const Segment& stem, const std::u16string& root) {
    struct Unit {
        char16_t letter;
        char vowel;
        bool shadda;
    };
    std::vector<Unit> units;
    for (char16_t c : stem.form) {
        if ((c >= 0x0621 && c <= 0x064A) || c == 0x0671) {
            units.push_back({c, 0, false});
        } else if (!units.empty()) {
            if (c == 0x0651)
                units.back().shadda = true;
            else if (vowelOf(c))
                units.back().vowel = vowelOf(c);
        }
    }
    const auto matches = [&](char16_t letter, char16_t radical) {
        if (radical == u'ء')
            return letter == u'ء' || letter == u'أ' || letter == u'إ' || letter == u'ؤ' ||
                   letter == u'ئ' || letter == u'آ';
        return letter == radical;
    };
    // Past the prefix letter (the imperative's alef or the imperfect's letter).
    size_t r1 = units.size();
    for (size_t i = 1; i < units.size(); ++i)
        if (matches(units[i].letter, root[0])) {
            r1 = i;
            break;
        }
    const bool doubled = root[1] == root[2];
    if (doubled && r1 < units.size() && units[r1].vowel)
        return units[r1].vowel;
    const size_t from = r1 < units.size() ? r1 + 1 : 1;
    for (size_t i = from; i < units.size(); ++i) {
        if (matches(units[i].letter, root[1])) {
            // A weak second radical written as a long vowel (يَقُولُ، يَبِيعُ): the present vowel
            // is the one the first radical carries before it.
            const bool longVowel =
                (units[i].letter == u'و' || units[i].letter == u'ي') && !units[i].vowel;
            if (longVowel && r1 < units.size() && i == r1 + 1)
                return units[r1].vowel;
            return units[i].vowel;
        }
        if (r1 < units.size() && i == r1 + 1) {
            // A hollow verb: the long vowel after the first radical.
            if (units[i].letter == u'و')
                return 'u';
            if (units[i].letter == u'ي')
                return 'i';
            if (units[i].letter == u'ا')
                return 'a';
        }
    }
    return 0;
}

} // namespace

std::map<std::string, std::u16string> formOneVowelClasses(const std::vector<CorpusWord>& words) {
    std::map<std::string, std::string> roots;
    std::map<std::string, std::map<char, int>> present;
    for (const auto& w : words)
        for (const auto& s : w.segments) {
            if (s.tag != "V" || s.has("VF") || s.feature("ROOT").size() != 3 ||
                s.feature("VOICE") == "PASS")
                continue;
            const std::string& lemma = s.feature("LEM");
            roots[lemma] = s.feature("ROOT");
            const std::string& aspect = s.feature("ASPECT");
            if (aspect == "IMPF" || aspect == "IMPV")
                if (const char v = presentVowel(s, rootLetters(s)))
                    ++present[lemma][v];
        }
    std::map<std::string, std::u16string> out;
    for (const auto& [lemma, root] : roots) {
        const auto it = present.find(lemma);
        if (it == present.end())
            continue;
        char best = 0;
        int most = 0;
        for (const auto& [v, n] : it->second)
            if (n > most) {
                best = v;
                most = n;
            }
        // A lemma the corpus gives in the imperfect (yarohabu) has no past vowel of its own:
        // a present in a goes with a past in i (رَهِبَ يَرْهَبُ), the others with a past in a.
        // So does a hollow past: قَالَ يَقُولُ and بَاعَ يَبِيعُ are فَعَلَ, خَافَ يَخَافُ is فَعِلَ;
        // and any lemma that is not an active past.
        char past = pastVowel(lemma, root);
        if (past == 'H')
            past = best == 'a' ? 'i' : 'a';
        if (!past)
            continue;
        const std::string key{past, best};
        static const std::map<std::string, std::u16string> kClasses = {
            {"au", u"ف1"}, {"ai", u"ف2"}, {"aa", u"ف3"},
            {"uu", u"ف4"}, {"ia", u"ف5"}, {"ii", u"ف6"}};
        if (auto c = kClasses.find(key); c != kClasses.end())
            out[lemma] = c->second;
    }
    return out;
}

} // namespace mizwar::datagen
