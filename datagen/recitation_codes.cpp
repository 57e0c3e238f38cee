#include "recitation_codes.h"

#include "text_rules.h"
#include "word_data.h"

#include <vector>

namespace mizwar::datagen {

namespace {

using Codes = std::set<std::u16string>;

constexpr char16_t kFathatan = 0x064B, kDammatan = 0x064C, kKasratan = 0x064D;
constexpr char16_t kFatha = 0x064E, kDamma = 0x064F, kKasra = 0x0650, kShadda = 0x0651,
                   kSukun = 0x0652, kMaddah = 0x0653, kDagger = 0x0670, kWasla = 0x0671;
constexpr char16_t kSmallWaw = 0x06E5, kSmallYeh = 0x06E6;

// A letter with the marks written on it.
struct Unit {
    char16_t letter = 0;
    std::u16string marks;
    bool has(char16_t m) const { return marks.find(m) != std::u16string::npos; }
    bool vowelled() const {
        return has(kFatha) || has(kDamma) || has(kKasra) || has(kFathatan) || has(kDammatan) ||
               has(kKasratan);
    }
    bool tanwin() const { return has(kFathatan) || has(kDammatan) || has(kKasratan); }
    // Written but not read (the small zeros over a letter).
    bool silent() const { return has(0x06DF) || has(0x06E0); }
    // Silent in itself: no vowel, no shadda (a sukun or nothing).
    bool unvowelled() const { return !vowelled() && !has(kShadda); }
};

bool isHamza(char16_t c) {
    return c == u'ء' || c == u'أ' || c == u'إ' || c == u'ؤ' || c == u'ئ' || c == u'آ';
}

std::vector<Unit> units(std::u16string_view form) {
    std::vector<Unit> out;
    for (char16_t c : form) {
        if (c == u' ')
            continue;
        if (isLetter(c) || c == kWasla || c == 0x0640) {
            // (a tatweel is the seat of the hamza written above it, its vowel in between: ـَٔ)
            out.push_back({c, {}});
        } else if (!out.empty()) {
            // A hamza written on a tatweel is a letter of its own.
            if (c == 0x0654 && out.back().letter == 0x0640) {
                out.back().letter = u'ء';
                continue;
            }
            out.back().marks += c;
        }
    }
    return out;
}

// The first read letter of a word (its alef wasla included, so that a word beginning with one is
// known).
const Unit* firstLetter(const std::vector<Unit>& w) {
    for (const Unit& u : w)
        if (!u.silent())
            return &u;
    return nullptr;
}

// The next read letter after position i, in the word or else at the start of the next word.
const Unit* nextLetter(const std::vector<Unit>& w, size_t i, const std::vector<Unit>& next) {
    for (size_t k = i + 1; k < w.size(); ++k)
        if (!w[k].silent())
            return &w[k];
    return firstLetter(next);
}

// Whether unit i is a long vowel letter (or carries a dagger alef or a small waw or yeh).
bool isMadd(const std::vector<Unit>& w, size_t i) {
    const Unit& u = w[i];
    if (u.has(kDagger) || u.has(kSmallWaw) || u.has(kSmallYeh))
        return true;
    if (i == 0 || u.vowelled() || u.has(kShadda) || u.has(kSukun) || u.silent())
        return false;
    const Unit& before = w[i - 1];
    if (u.letter == u'ا' || u.letter == u'ى')
        return before.has(kFatha) || (u.letter == u'ى' && before.has(kKasra));
    if (u.letter == u'و')
        return before.has(kDamma);
    if (u.letter == u'ي')
        return before.has(kKasra);
    return false;
}

std::u16string nunRule(char16_t next) {
    static const std::u16string throat = u"ءأإؤئآهعحغخ";
    if (throat.find(next) != std::u16string::npos)
        return u"نن1";
    if (next == u'ي' || next == u'ن' || next == u'م' || next == u'و')
        return u"نن2";
    if (next == u'ل' || next == u'ر')
        return u"نن3";
    if (next == u'ب')
        return u"نن4";
    return u"نن5";
}

bool pairOf(char16_t a, char16_t b, std::u16string_view group) {
    return a != b && group.find(a) != std::u16string_view::npos &&
           group.find(b) != std::u16string_view::npos;
}

} // namespace

void addRecitationCodes(const CorpusWord& word, const WordFacts& facts, const WordContext& ctx,
                        Codes& c) {
    const std::vector<Unit> w = units(wordForm(word));
    const std::vector<Unit> next = ctx.next ? units(wordForm(*ctx.next)) : std::vector<Unit>{};
    const Unit* nextFirst = firstLetter(next);
    const bool nextStartsWithWasla = nextFirst && nextFirst->letter == kWasla;

    for (size_t i = 0; i < w.size(); ++i) {
        const Unit& u = w[i];
        const bool last = i + 1 == w.size();
        // The silent nun and the tanwin.
        if (u.letter == u'ن' && u.unvowelled() && !u.silent()) {
            const Unit* n = nextLetter(w, i, next);
            if (n && n->letter != kWasla) {
                c.insert({u"نن", u"تنْ"});
                const bool inWord = !last;
                if (inWord && (n->letter == u'و' || n->letter == u'ي'))
                    c.insert(u"نن1");
                else
                    c.insert(nunRule(n->letter));
            }
        }
        if (u.tanwin()) {
            if (nextStartsWithWasla)
                c.insert(u"تنِ");
            else if (nextFirst) {
                c.insert({u"نن", u"نٌ"});
                c.insert(nunRule(nextFirst->letter));
            }
        }
        // The silent mim.
        if (u.letter == u'م' && u.unvowelled() && !u.silent()) {
            const Unit* n = nextLetter(w, i, next);
            if (n && n->letter != kWasla && !isMadd(w, i)) {
                c.insert(u"مْ");
                c.insert(n->letter == u'ب' ? u"م1" : n->letter == u'م' ? u"م2" : u"م3");
            }
        }
        // Assimilation of a silent letter into the next one, doubled (the article's lam, which
        // has rules of its own, is left out).
        const bool articleLam =
            u.letter == u'ل' && i > 0 && (w[i - 1].letter == kWasla || w[i - 1].letter == u'ا');
        if (u.unvowelled() && !u.silent() && !isMadd(w, i) && u.letter != kWasla && !articleLam) {
            const Unit* n = last ? nextFirst : (i + 1 < w.size() ? &w[i + 1] : nullptr);
            if (n && n->has(kShadda)) {
                const char16_t a = u.letter, b = n->letter;
                if (a == b)
                    c.insert(u"دث");
                else if ((a == u'ق' && b == u'ك') || (a == u'ل' && b == u'ر') ||
                         (a == u'ن' && (b == u'ل' || b == u'ر')))
                    c.insert(u"دق");
                else if (pairOf(a, b, u"تدط") || pairOf(a, b, u"ثذظ") || pairOf(a, b, u"بم"))
                    c.insert(u"دس");
            }
        }
        // Madd.
        if (isMadd(w, i)) {
            const bool maddah = u.has(kMaddah);
            const bool afterHamza =
                i > 0 && isHamza(w[i - 1].letter) && !u.has(kSmallWaw) && !u.has(kSmallYeh);
            const bool sila = u.letter == u'ه' && (u.has(kSmallWaw) || u.has(kSmallYeh));
            if (sila) {
                c.insert(maddah ? u"د5" : u"د4");
            } else if (maddah) {
                bool hamzaAfter = false, closedAfter = false;
                for (size_t k = i + 1; k < w.size() && !hamzaAfter; ++k) {
                    if (w[k].silent())
                        continue;
                    hamzaAfter = isHamza(w[k].letter);
                    closedAfter = w[k].has(kShadda) || w[k].has(kSukun);
                    break;
                }
                bool endOfWord = true;
                for (size_t k = i + 1; k < w.size(); ++k)
                    endOfWord = endOfWord && w[k].silent();
                if (hamzaAfter)
                    c.insert(u"د2");
                else if (closedAfter)
                    c.insert(u"د8");
                else if (endOfWord && nextFirst && isHamza(nextFirst->letter))
                    c.insert(u"د3");
            } else if (afterHamza) {
                c.insert(u"د6");
            } else {
                c.insert(u"د1");
            }
        }
    }
    // The letters of the opening letters read long (الٓمٓ).
    if (facts.main && facts.main->tag == "INL")
        for (const Unit& u : w)
            if (u.has(kMaddah))
                c.insert(u"د9");
    if (!w.empty() && ctx.verseEnd) {
        const Unit& lastUnit = w.back();
        if (lastUnit.has(kFathatan) || (w.size() > 1 && w[w.size() - 2].has(kFathatan) &&
                                        (lastUnit.letter == u'ا' || lastUnit.letter == u'ى')))
            c.insert(u"د7");
        // The letter read last, and the one before it.
        size_t lastRead = w.size();
        while (lastRead > 0 && (w[lastRead - 1].silent() ||
                                (w[lastRead - 1].letter == u'ا' && !w[lastRead - 1].vowelled() &&
                                 lastRead >= 2 && w[lastRead - 2].has(kFathatan))))
            --lastRead;
        if (lastRead >= 2) {
            const size_t before = lastRead - 2;
            if (isMadd(w, before))
                c.insert(u"د11");
            const Unit& b = w[before];
            // (a tanwin fath is read as an alef at the pause: قَوْلًا ends in that alef, not in
            // its lam)
            if ((b.letter == u'و' || b.letter == u'ي') && b.unvowelled() && before > 0 &&
                w[before - 1].has(kFatha) && !w[lastRead - 1].has(kFathatan))
                c.insert(u"د10");
        }
    }
    for (const char16_t* m :
         {u"د1", u"د2", u"د3", u"د4", u"د5", u"د6", u"د7", u"د8", u"د9", u"د10", u"د11"})
        if (c.count(m)) {
            c.insert(u"د");
            break;
        }
    if (c.count(u"نن2") || c.count(u"نن3"))
        c.insert(u"نن6");

    // The article's lam: read (with a sukun) or assimilated.
    for (const Segment* p : facts.prefixes)
        if (p->feature("AFFIX") == "Al+")
            c.insert(p->form.find(kSukun) != std::u16string::npos ? u"ال1" : u"ال2");
    // Connecting and cutting hamza of the stem.
    for (const Segment* s : facts.stems) {
        if (s->form.find(kWasla) != std::u16string::npos || s->feature("LEM").rfind('{', 0) == 0)
            c.insert(u"هز1");
        const std::u16string bare = writtenBare(s->form);
        if (!bare.empty() && isHamza(s->form.front()))
            c.insert(u"هز2");
    }
    // The pronoun ha read with a damma where a kasra or yeh goes before it (عَلَيْهُ، أَنسَىٰنِيهُ).
    for (size_t k = 0; k < facts.suffixes.size(); ++k) {
        const Segment& s = *facts.suffixes[k];
        if (s.tag != "PRON" || writtenBare(s.form) != u"ه" ||
            s.form.find(kDamma) == std::u16string::npos)
            continue;
        // The yeh before it is silent (عَلَيْ، نِى); after a yeh with a vowel of its own
        // (كُرْسِيُّهُ، يُؤْتِيَهُ) the damma is the rule, not the exception.
        const std::u16string_view form =
            k == 0 ? std::u16string_view(facts.main->form) : facts.suffixes[k - 1]->form;
        std::u16string_view marks;
        size_t end = form.size();
        while (end > 0 && !isLetter(form[end - 1]))
            --end;
        if (end > 0)
            marks = form.substr(end);
        const bool vowelled =
            marks.find_first_of(u"\u064E\u064F\u0650\u0651") != std::u16string_view::npos;
        if (end > 0 && form[end - 1] == u'ي' && !vowelled)
            c.insert(u"هُ");
    }
}

} // namespace mizwar::datagen
