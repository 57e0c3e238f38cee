#include "weak_letter_codes.h"

#include "text_rules.h"

#include <vector>

namespace mizwar::datagen {

namespace {

using Codes = std::set<std::u16string>;

bool isHamzaLetter(char16_t c) {
    return c == u'ء' || c == u'أ' || c == u'إ' || c == u'ؤ' || c == u'ئ' || c == u'آ';
}

bool isWeak(char16_t r) {
    return r == u'و' || r == u'ي';
}

struct Unit {
    char16_t letter;
    char16_t vowel = 0; // fatha, damma or kasra on the letter
    bool shadda = false;
};

std::vector<Unit> unitsOf(std::u16string_view form) {
    std::vector<Unit> out;
    for (char16_t c : form) {
        if (c == 0x0671)
            c = u'ا';
        if (isLetter(c)) {
            out.push_back({c});
        } else if (c == 0x0654) {
            out.push_back({u'ء'}); // a hamza written above a tatweel (تَسْـَٔلُوا۟): a letter
        } else if (c == 0x0670 && !out.empty()) {
            out.push_back({u'ا'});
        } else if (!out.empty()) {
            if (c == 0x0651)
                out.back().shadda = true;
            else if (c == 0x064E || c == 0x064F || c == 0x0650)
                out.back().vowel = c;
        }
    }
    return out;
}

bool matchesRadical(char16_t letter, char16_t radical) {
    return radical == u'ء' ? isHamzaLetter(letter) : letter == radical;
}

} // namespace

void addWeakLetterCodes(const Segment& stem, const WordFacts& facts, Codes& c) {
    const std::u16string root = rootLetters(stem);
    if (root.size() != 3 || root[1] == root[2])
        return;
    const bool verb = stem.tag == "V";
    if (!verb && !((stem.tag == "N" || stem.tag == "ADJ") && (stem.has("DERIV") || stem.has("VF"))))
        return;
    const std::vector<Unit> u = unitsOf(stem.form);
    const std::string& aspect = stem.feature("ASPECT");
    const std::string& vf = stem.feature("VF");
    // The imperfect's prefix letter is not a radical.
    const size_t first = verb && aspect == "IMPF" ? 1 : 0;

    // Place the strong radicals first; a weak or hamza radical is looked for between them.
    int pos[3] = {-1, -1, -1};
    size_t from = first;
    // A letter that can stand for a weak or hamza first radical (or the teh it becomes in form
    // VIII).
    const auto canBeFirst = [&](char16_t l) {
        return l == root[0] || isHamzaLetter(l) || l == u'ا' || l == u'و' || l == u'ي' ||
               (l == u'ت' && vf == "VIII");
    };
    for (int k = 0; k < 3; ++k) {
        if (isWeak(root[k]) || root[k] == u'ء')
            continue;
        int found = -1;
        for (size_t i = from; i < u.size(); ++i)
            if (matchesRadical(u[i].letter, root[k])) {
                if (found < 0)
                    found = static_cast<int>(i);
                // After a weak or hamza first radical, the second stands right after a letter that
                // can be that radical: the mim of مُؤْمِن is the root's, not the participle's.
                if (k != 1 || pos[0] >= 0 || (!isWeak(root[0]) && root[0] != u'ء') ||
                    (i > first && canBeFirst(u[i - 1].letter))) {
                    found = static_cast<int>(i);
                    break;
                }
            }
        if (found >= 0) {
            pos[k] = found;
            from = static_cast<size_t>(found) + 1;
        }
    }
    bool deleted = false, changed = false, lostBeforeSilence = false;
    for (int k = 0; k < 3; ++k) {
        const char16_t r = root[k];
        if (!isWeak(r) && r != u'ء')
            continue;
        // The letters where this radical must stand.
        size_t lo = first, hi = u.size();
        for (int j = k - 1; j >= 0; --j)
            if (pos[j] >= 0) {
                lo = static_cast<size_t>(pos[j]) + 1;
                break;
            }
        for (int j = k + 1; j < 3; ++j)
            if (pos[j] >= 0) {
                hi = static_cast<size_t>(pos[j]);
                break;
            }
        if (k == 0 && hi > lo)
            lo = hi - 1; // only the letter right before the second radical
        if (k == 2 && hi > lo + 1)
            hi = lo + 1; // only the letter right after the second radical
        // The radical's own letter where it is written; otherwise a letter that can stand for
        // it. A hamza letter after a weak middle radical is the last radical's (جِئْتَ،
        // يَشَآءُ).
        // Between two written radicals the middle one stands right before the last (the hamza of
        // قَائِل, not the participle's alef); after the first alone, right after it (رَأَى).
        const bool nearestLast = k == 1 && pos[2] >= 0;
        char16_t found = 0;
        int foundAt = -1;
        for (size_t i = lo; i < hi && i < u.size(); ++i) {
            const char16_t l = u[i].letter;
            if (k == 1 && root[2] == u'ء' && l != r && isHamzaLetter(l))
                continue;
            if (l == r || l == u'ا' || l == u'ى' || l == u'و' || l == u'ي' || isHamzaLetter(l) ||
                (k == 0 && l == u'ت' && vf == "VIII")) {
                if (found == 0 || l == r || nearestLast) {
                    found = l;
                    foundAt = static_cast<int>(i);
                }
                if (l == r)
                    break;
            }
        }
        // The radicals after this one stand after its letter (رَأَوْا: the hamza, then the yeh).
        if (foundAt >= 0 && pos[k] < 0)
            pos[k] = foundAt;
        if (r == u'ء') {
            if (found == 0) {
                c.insert({u"ح", u"ح1"});
                deleted = true;
            } else if (found == u'و') {
                c.insert({u"قل", u"قل2"});
                changed = true;
            } else if (found == u'ي') {
                c.insert({u"قل", u"قل3"});
                changed = true;
            } else if (found == u'ا' && k == 0 && lo > 0 && isHamzaLetter(u[lo - 1].letter)) {
                c.insert({u"قل", u"قل1"});
                changed = true;
            }
            continue;
        }
        if (found == r)
            continue;
        if (found == 0) {
            const bool waw = r == u'و';
            c.insert({u"ح", waw ? u"ح3" : u"ح4"});
            deleted = true;
            // Dropped where two silent letters met: the middle radical, or the last before a
            // suffix or a tanwin (not the first radical of يَعِدُ, nor the jussive's last).
            const bool jussiveEnd = k == 2 && (aspect == "IMPV" || stem.feature("MOOD") == "JUS") &&
                                    facts.suffixes.empty();
            if (k == 1 || (k == 2 && !jussiveEnd))
                lostBeforeSilence = true;
            continue;
        }
        changed = true;
        c.insert(u"قل");
        if (found == u'ا' || found == u'ى')
            c.insert(r == u'و' ? u"قل4" : u"قل5");
        else if (found == u'ي')
            c.insert(u"قل6");
        else if (found == u'و')
            c.insert(u"قل7");
        else if (found == u'ت')
            c.insert(u"قل8");
        else if (isHamzaLetter(found))
            c.insert(r == u'و' ? u"قل11" : u"قل12");
    }
    // A hollow verb that lost its middle radical lost an alef in the past (قُلْتُ).
    if (verb && aspect == "PERF" && isWeak(root[1]) && pos[0] >= 0 && pos[2] >= 0 &&
        pos[2] == pos[0] + 1) {
        c.insert({u"ح", u"ح2"});
        lostBeforeSilence = true;
    }
    if (lostBeforeSilence)
        c.insert(u"حذل");
    // Form VIII: its teh after an emphatic first radical is a tah, after د ذ ز a dal.
    if (vf == "VIII" && pos[0] >= 0 && static_cast<size_t>(pos[0]) + 1 < u.size()) {
        const char16_t r1 = root[0], next = u[static_cast<size_t>(pos[0]) + 1].letter;
        if ((r1 == u'ص' || r1 == u'ض' || r1 == u'ط' || r1 == u'ظ') && next == u'ط')
            c.insert({u"قل", u"قل9"});
        if ((r1 == u'د' || r1 == u'ذ' || r1 == u'ز') && next == u'د')
            c.insert({u"قل", u"قل10"});
    }
    // The vowel of a hollow middle radical moved to the first (يَقُولُ، يَخَافُ، يَبِيعُ).
    if (isWeak(root[1]) && pos[0] >= 0 && !(verb && aspect == "PERF" && vf.empty())) {
        const size_t i = static_cast<size_t>(pos[0]);
        if (i + 1 < u.size()) {
            const char16_t v = u[i].vowel, l = u[i + 1].letter;
            if (v == 0x064F && l == u'و')
                c.insert({u"نل", u"نل1"});
            else if (v == 0x064E && l == u'ا')
                c.insert({u"نل", u"نل2"});
            else if (v == 0x0650 && l == u'ي')
                c.insert({u"نل", u"نل3"});
        }
    }
    (void)deleted;
    (void)changed;
}

} // namespace mizwar::datagen
