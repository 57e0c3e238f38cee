/*
 * Derives, for one corpus word, a set of grammar codes from its morphology features, its written
 * form and its neighbouring words; the codes are short Arabic-letter strings held as UTF-16.
 * addMorphologyCodes is the entry point. It adds pronoun and weak-letter codes, sends the main
 * stem to verbCodes or nounCodes, then adds particle codes, and finally runs the verb or noun
 * routines again for any extra verb, time or place stem in the same word. A CorpusFacts built once
 * from the whole word list supplies the transitive-verb, diptote and vowel-class tables read per
 * word. Codes only accumulate in a std::set, but some steps test codes inserted earlier into that
 * set, so the order of calls matters.
 */
#include "morphology_codes.h"

#include "text_rules.h"
#include "verb_classes.h"
#include "weak_letter_codes.h"
#include "word_data.h"
#include "word_patterns.h"

namespace mizwar::datagen {

namespace {

using Codes = std::set<std::u16string>;

// Buckwalter lemmas of the conditionals that put a verb in the jussive. previousIsJazimConditional
// reads this set for the word before a verb, and particleCodes reads it for the word's own COND
// stems.
const std::set<std::string, std::less<>> kJazimConditionals = {
    "<in", "man", "maA", "mahomaA", ">ayon", ">aY~", "Hayov2", "<im~aA", "mataY`", ">ay~aAn"};
// Lemmas of the five nouns that take their case by a letter.
const std::set<std::string, std::less<>> kFiveNouns = {">ab", ">ax", "*uw", "Ham", "fuw"};
// Plurals that follow the sound masculine plural without being one.
// (the decades are the plurals of the units in the corpus: أربعين is >arobaE with NUM:P)
const std::set<std::string, std::less<>> kLikeMasculinePlural = {
    ">uwliY", "Eil~iy~iyn", "siniyn",   "Ea`lamiyn", "{bon",  ">ahol",     "Ei$oruwn", "Ea$or",
    "vala`v", ">arobaE",    "xamosiyn", "sit~",      "saboE", "vama`niyn", "tisoE"};

// Codes uses the default non-transparent comparator, so the view must be turned into a u16string
// before the lookup.
bool has(const Codes& c, std::u16string_view code) {
    return c.count(std::u16string(code)) != 0;
}

// Counts as a non-letter isMark's marks, plus the Quranic annotation signs U+06D6–U+06ED, maddah
// above, hamza above and tatweel; the stripping helpers below skip every such character.
bool isMarkOrSign(char16_t c) {
    return isMark(c) || (c >= 0x06D6 && c <= 0x06ED) || c == 0x0653 || c == 0x0654 || c == 0x0640;
}

// The letters of a form with the dagger alef kept (as an alef) and other marks dropped.
std::u16string lettersWithDagger(std::u16string_view form) {
    // Example: a form whose last letters are a dagger alef and a teh comes out ending in "ات",
    // which is what isSoundFemininePlural tests for; alef wasla is also written as a plain alef.
    std::u16string out;
    for (char16_t c : form) {
        if (c == 0x0670) {
            out += u'\u0627';
            continue;
        }
        if (isMarkOrSign(c))
            continue;
        out += c == 0x0671 ? u'\u0627' : c;
    }
    return out;
}

// The last vowel mark on the last letter of a form (0 when none): fatha, damma, kasra, sukun or
// a tanwin.
char16_t lastVowel(std::u16string_view form) {
    // Walks back from the end past signs, returning the first of tanwin, fatha, damma, kasra or
    // sukun; shadda is excluded from that range. Reaching a letter first gives 0. Example:
    // "يَدْعُ" ends in a damma and gives 0x064F.
    for (size_t i = form.size(); i-- > 0;) {
        const char16_t c = form[i];
        if (c >= 0x064B && c <= 0x0652 && c != 0x0651)
            return c;
        if (!isMarkOrSign(c))
            return 0;
    }
    return 0;
}

// An empty suffix always matches.
bool endsWith(std::u16string_view s, std::u16string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// Whether the last letter of a stem is a weak letter of its root that the form lost (jussive and
// imperative of a defective verb: يَدْعُ، ٱرْمِ، يَخْشَ).
bool lostFinalWeakLetter(const Segment& stem) {
    // Needs a three-letter ROOT feature whose last radical is Buckwalter w or y. The result is
    // true when the last written letter is none of waw, yeh, alef maqsura or alef. Example: يَدْعُ
    // with root dEw ends in ع, so it gives true.
    const std::string& root = stem.feature("ROOT");
    if (root.size() != 3 || (root[2] != 'w' && root[2] != 'y'))
        return false;
    const std::u16string bare = writtenBare(stem.form);
    if (bare.empty())
        return false;
    const char16_t last = bare.back();
    return last != u'و' && last != u'ي' && last != u'ى' && last != u'ا';
}

// The vowel before a lost final weak letter tells which letter was dropped.
void lostLetterCodes(const Segment& stem, Codes& codes) {
    // The general code is always inserted. A damma gives subcode 1 and a kasra gives 2; any other
    // result of lastVowel, including 0, sukun and fatha, falls to 3.
    codes.insert(u"حع");
    switch (lastVowel(stem.form)) {
    case 0x064F:
        codes.insert(u"حع1"); // waw after damma
        break;
    case 0x0650:
        codes.insert(u"حع2"); // yeh after kasra
        break;
    default:
        codes.insert(u"حع3"); // alef after fatha
        break;
    }
}

// The letters of a form, each with the marks written on it.
struct MarkedLetter {
    // Either a letter for which isLetter is true, or an alef standing for a dagger alef or alef
    // wasla.
    char16_t letter;
    // Every non-letter that follows this letter, up to the next letter, in written order.
    std::u16string marks;
};
// Dagger alef and alef wasla become plain alef letters with no marks. Marks met before the first
// letter are dropped, because there is no letter to attach them to.
std::vector<MarkedLetter> markedLetters(std::u16string_view form) {
    std::vector<MarkedLetter> out;
    for (char16_t c : form) {
        if (c == 0x0670 || c == 0x0671)
            out.push_back({u'ا', {}});
        else if (isLetter(c))
            out.push_back({c, {}});
        else if (!out.empty())
            out.back().marks += c;
    }
    return out;
}

// Example: "نَبِىّ" has a shadda on its final ى, so it gives true and nounCaseSign does not treat
// it as maqsur.
bool lastLetterDoubled(std::u16string_view form) {
    const auto m = markedLetters(form);
    return !m.empty() && m.back().marks.find(u'\u0651') != std::u16string::npos;
}

// Manqus: a singular noun of a root whose last radical is weak, ending in a yeh after a kasra
// (ٱلْهَادِى) or, the yeh dropped, in its middle radical with a kasra or kasratan (هَادٍ، ٱلدَّاعِ)
// where the kasra is the pattern's: after an alef (فَاعِل) or in a derived noun (مُعْتَدٍ).
bool isManqus(const Segment& s) {
    // Duals, plurals and the five nouns are excluded first. A lemma ending in Buckwalter "iy"
    // settles the case at once. Otherwise the form needs at least three letters for the two tests
    // below.
    const std::string& root = s.feature("ROOT");
    const std::string& num = s.feature("NUM");
    if (root.size() != 3 || (root[2] != 'y' && root[2] != 'w') || num == "D" || num == "P" ||
        kFiveNouns.count(s.feature("LEM")))
        return false;
    const std::string& lemma = s.feature("LEM");
    if (lemma.size() > 2 && lemma.substr(lemma.size() - 2) == "iy")
        return true;
    const auto m = markedLetters(s.form);
    if (m.size() < 3)
        return false;
    // Shadows the file-level has; this one looks for a mark on a single letter.
    const auto has = [](const MarkedLetter& l, char16_t mark) {
        return l.marks.find(mark) != std::u16string::npos;
    };
    const MarkedLetter& last = m.back();
    const MarkedLetter& before = m[m.size() - 2];
    // A final yeh or ى without a shadda after a letter carrying a kasra.
    if ((last.letter == u'ي' || last.letter == u'ى') && !has(last, 0x0651) && has(before, 0x0650))
        return true;
    // Example: هَادٍ with root h-d-y gives letters ه ا د. The last letter د equals the middle
    // radical and carries a kasratan, with no shadda, and the letter before it is an alef, so the
    // word is manqus.
    const std::u16string radicals = rootLetters(s);
    const bool kasra = has(last, 0x0650) || has(last, 0x064D);
    return radicals.size() == 3 && last.letter == radicals[1] && kasra && !has(last, 0x0651) &&
           (before.letter == u'ا' || s.has("DERIV"));
}

// Treats the next word as the second term of an annexation when its main stem is genitive and no
// preposition inside that word governs it. The next word is analysed again on every call.
bool nextIsGenitiveNoun(const WordContext& ctx) {
    if (!ctx.next)
        return false;
    const WordFacts f = analyseWord(*ctx.next);
    return f.main && f.main->feature("CASE") == "GEN" && !f.prepositionBeforeMain;
}

// Definite by its own form or by what it is annexed to.
bool isDefiniteWord(const WordFacts& f) {
    // Only the word's own form counts here: a proper noun, pronoun, demonstrative or relative, or
    // the article. Definiteness by annexation is settled by nounCodes.
    if (!f.main)
        return false;
    return f.main->tag == "PN" || f.hasPrefix("Al+") || f.main->tag == "PRON" ||
           f.main->tag == "DEM" || f.main->tag == "REL";
}

// Listed lemmas are accepted outright. Otherwise the written form must end in ون or ين, or, when
// suffixes follow, in و, ي or ى (the nun dropped before them). Its skeleton, without that ending,
// must then match the lemma's skeleton. Example: مسلمون ends in ون, so two letters are cut from
// the skeleton, giving مسلم, which equals the skeleton of lemma musolim.
bool isSoundMasculinePlural(const Segment& stem, const WordFacts& f) {
    if (stem.feature("NUM") != "P" || stem.feature("GEN") == "F")
        return false;
    if (kLikeMasculinePlural.count(stem.feature("LEM")))
        return true;
    const std::u16string bare = writtenBare(stem.form);
    const std::u16string skeleton = spellingSkeleton(bare);
    const bool ending = endsWith(bare, u"ون") || endsWith(bare, u"ين");
    const bool annexed = (endsWith(bare, u"و") || endsWith(bare, u"ي") || endsWith(bare, u"ى")) &&
                         !f.suffixes.empty();
    if ((!ending && !annexed) || skeleton.size() < 2)
        return false;
    // Two letters come off for the ون/ين ending and one for the annexed ending. The test uses the
    // skeleton, so ى has already become ي.
    const std::u16string base = skeleton.substr(0, skeleton.size() - (ending ? 2 : 1));
    // The lemma is the singular (or, in the corpus, sometimes the plural itself).
    std::u16string lemma = spellingSkeleton(buckwalterToArabic(stem.feature("LEM")));
    if (lemma.empty())
        return false;
    if (base == lemma)
        return true;
    // The lemma may be the plural itself; then its own ون/ين ending is cut before comparing.
    if (endsWith(lemma, u"ون") || endsWith(lemma, u"ين"))
        return base == lemma.substr(0, lemma.size() - 2);
    // A lemma ending in ي or ة matches with that last letter removed.
    return (lemma.back() == u'ي' || lemma.back() == u'ة') &&
           base == lemma.substr(0, lemma.size() - 1);
}

// The dagger alef counts as an alef here, so a plural written with ٰت still ends in ات.
bool isSoundFemininePlural(const Segment& stem) {
    if (stem.feature("NUM") != "P" || stem.feature("GEN") != "F")
        return false;
    const std::u16string letters = lettersWithDagger(stem.form);
    return endsWith(letters, u"ات");
}

// Picks the sign that shows the case. The first matching branch wins: dual, five nouns, sound
// masculine plural, before the first-person yeh, maqsur, manqus (non-accusative), sound feminine
// plural (accusative), diptote (genitive), and finally the original vowel. Mamdud, manqus,
// feminine-plural and diptote codes are added as flags even when a later branch gives the sign.
void nounCaseSign(const CorpusWord& word, const WordFacts& f, const WordContext& ctx,
                  const std::set<std::string>& diptotes, Codes& c) {
    const Segment& s = *f.main;
    const std::string& kase = s.feature("CASE");
    const std::string& num = s.feature("NUM");
    const std::u16string bare = writtenBare(s.form);
    const std::u16string letters = lettersWithDagger(s.form);
    // A first-person suffix pronoun that is not plural comes first after the stem.
    const bool beforeMyYeh = !f.suffixes.empty() && f.suffixes.front()->tag == "PRON" &&
                             f.suffixes.front()->feature("PER") == "1" &&
                             f.suffixes.front()->feature("NUM") != "P";
    // Annexed either by an attached suffix or, without the article, by a following genitive noun.
    const bool annexed = !f.suffixes.empty() || (!f.hasPrefix("Al+") && nextIsGenitiveNoun(ctx));
    // A sign that shows: the code, then أص for an original sign or فر for a substitute, and always
    // ظه.
    const auto sign = [&](std::u16string_view code, bool original) {
        c.insert(std::u16string(code));
        c.insert(original ? u"أص" : u"فر");
        c.insert(u"ظه");
    };
    // A sign that is estimated: در with its reason, the vowel the case would take, and أص; ظه is
    // never inserted here.
    const auto estimated = [&](std::u16string_view reason) {
        c.insert(u"در");
        c.insert(std::u16string(reason));
        c.insert(kase == "NOM" ? u"ضمْ" : kase == "ACC" ? u"فت" : u"سر");
        c.insert(u"أص");
    };
    (void)word;

    // Duals are settled before anything else. Nominative takes اا; accusative and genitive share
    // يي.
    if (num == "D") {
        sign(kase == "NOM" ? u"اا" : u"يي", false);
        return;
    }
    // Mamdud: an alef and a hamza at the end, broken plurals too (أَوْلِيَآء).
    if (endsWith(letters, u"اء"))
        c.insert(u"مد");
    // The five nouns take letter signs only when annexed, not plural, and written with a final
    // long-vowel letter.
    if (kFiveNouns.count(s.feature("LEM")) && num != "P" && annexed &&
        (endsWith(bare, u"و") || endsWith(bare, u"ا") || endsWith(bare, u"ي") ||
         endsWith(bare, u"ى"))) {
        c.insert(u"مس");
        sign(kase == "NOM" ? u"وو" : kase == "ACC" ? u"اا" : u"يي", false);
        return;
    }
    if (isSoundMasculinePlural(s, f)) {
        c.insert(u"جذ");
        if (kLikeMasculinePlural.count(s.feature("LEM")))
            c.insert(u"جذ1");
        sign(kase == "NOM" ? u"وو" : u"يي", false);
        return;
    }
    // Placed before the maqsur and manqus checks, so a noun before the first-person yeh always
    // gets the estimated vowel with the در3 reason.
    if (beforeMyYeh) {
        estimated(u"در3");
        c.insert(u"در9");
        c.insert(kase == "NOM" ? u"در31" : kase == "ACC" ? u"در32" : u"در33");
        return;
    }
    // Maqsur: the word ends in an alef or alef maqsura that is not the alef of a tanwin (broken
    // plurals too: يَتَٰمَىٰ); a final ى with a shadda is a doubled yeh (نَبِىّ), and the ها of
    // أَيُّهَا is the particle of attention.
    const char16_t lastLetter = letters.empty() ? 0 : letters.back();
    // An alef counts as the tanwin's alef whenever a fathatan appears anywhere in the form.
    const bool tanwinAlef = lastLetter == u'ا' && s.form.find(u'\u064B') != std::u16string::npos;
    if ((lastLetter == u'ى' || (lastLetter == u'ا' && !tanwinAlef)) && !lastLetterDoubled(s.form) &&
        s.feature("LEM") != ">ay~uhaA") {
        c.insert(u"مق");
        estimated(u"در1");
        c.insert(u"در4");
        c.insert(u"در7");
        return;
    }
    const std::string& lemma = s.feature("LEM");
    const bool manqus = isManqus(s);
    // An accusative manqus falls through, so its visible fatha is given by the default sign at the
    // end.
    if (manqus) {
        c.insert(u"مص");
        if (kase != "ACC") {
            estimated(u"در2");
            c.insert(u"در6");
            c.insert(u"در8");
            return;
        }
    }
    // (أُو۟لَٰت and the name عَرَفَٰت, which the corpus gives without a number, follow it)
    if (isSoundFemininePlural(s) || (lemma == ">uwliY" && s.feature("GEN") == "F") ||
        lemma == "Earafa`t") {
        c.insert(u"جث");
        if (lemma == ">uwliY" || lemma == "Earafa`t")
            c.insert(u"جث1");
        if (kase == "ACC") {
            sign(u"سر", false);
            return;
        }
    }
    // A diptote without the article or annexation: its genitive takes a fatha.
    const bool diptote = diptotes.count(lemma) && !f.hasPrefix("Al+") && !annexed &&
                         s.form.find_first_of(u"\u064B\u064C\u064D") == std::u16string::npos;
    if (diptote) {
        c.insert(u"عص");
        if (kase == "GEN") {
            sign(u"فت", false);
            return;
        }
    }
    // Default: the original vowel of the case, shown.
    sign(kase == "NOM" ? u"ضمْ" : kase == "ACC" ? u"فت" : u"سر", true);
}

// Chooses the verb's sign, with the first matching branch winning: perfect, emphatic imperfect,
// feminine-plural subject, imperative or jussive, a subject suffix in any other mood, a final alef
// or ى, a final و or ي in the indicative, and otherwise the mood vowel.
void verbCaseSign(const WordFacts& f, Codes& c) {
    const Segment& s = *f.main;
    const std::string& aspect = s.feature("ASPECT");
    const std::string& mood = s.feature("MOOD");
    const Segment* subject = f.subjectSuffix();
    const std::u16string subj = subject ? writtenBare(subject->form) : u"";
    // Any suffix with the +n:EMPH affix marks the verb as emphatic.
    bool emph = false;
    for (const Segment* x : f.suffixes)
        emph = emph || x->feature("AFFIX") == "+n:EMPH";
    const auto sign = [&](std::u16string_view code, bool original) {
        c.insert(std::u16string(code));
        c.insert(original ? u"أص" : u"فر");
        c.insert(u"ظه");
    };
    const bool pluralFeminine =
        subject && subject->feature("GEN") == "F" && subject->feature("NUM") == "P";
    // Example: a perfect with a third-person masculine plural subject suffix gets ضمْ. A first- or
    // second-person subject, or a feminine plural one, gets سك. No subject suffix, or a singular
    // or dual third-person one, gets فت.
    if (aspect == "PERF") {
        if (subject && (subject->feature("PER") != "3" || pluralFeminine))
            sign(u"سك", true);
        else if (subject && subject->feature("NUM") == "P")
            sign(u"ضمْ", true);
        else
            sign(u"فت", true);
        return;
    }
    // Checked before the mood, so an emphatic imperfect takes فت whatever its MOOD feature.
    if (aspect == "IMPF" && emph) {
        sign(u"فت", true);
        return;
    }
    if (pluralFeminine) {
        sign(u"سك", true);
        return;
    }
    // The imperative and jussive with a subject suffix get حن (substitute, shown), not the sign
    // lambda. Without a subject suffix, a dropped final weak letter gets lostLetterCodes;
    // otherwise the verb gets an original sukun.
    if (aspect == "IMPV" || mood == "JUS") {
        if (subject) {
            c.insert(u"حن");
            c.insert(u"فر");
            c.insert(u"ظه");
        } else if (lostFinalWeakLetter(s)) {
            lostLetterCodes(s, c);
            c.insert(u"فر");
            c.insert(u"ظه");
        } else {
            sign(u"سك", true);
        }
        return;
    }
    // With a subject suffix, the subjunctive gets حن and the indicative gets ثن, both as
    // substitute, shown signs.
    if (subject) {
        if (mood == "SUBJ") {
            c.insert(u"حن");
        } else {
            c.insert(u"ثن");
        }
        c.insert(u"فر");
        c.insert(u"ظه");
        return;
    }
    const std::u16string bare = writtenBare(s.form);
    const char16_t last = bare.empty() ? 0 : bare.back();
    // A final alef or ى gets an estimated sign: فت in the subjunctive and ضمْ in the indicative.
    if (last == u'ى' || last == u'ا') {
        c.insert(u"در");
        c.insert(u"در1");
        c.insert(u"در4");
        c.insert(mood == "SUBJ" ? u"فت" : u"ضمْ");
        c.insert(u"أص");
        return;
    }
    // Only the indicative (no MOOD feature) takes the estimated damma on a final و or ي; a
    // subjunctive with such an ending reaches the default فت.
    if (mood.empty() && (last == u'و' || last == u'ي')) {
        c.insert(u"در");
        c.insert(u"در2");
        c.insert(last == u'و' ? u"در5" : u"در6");
        c.insert(u"ضمْ");
        c.insert(u"أص");
        return;
    }
    sign(mood == "SUBJ" ? u"فت" : u"ضمْ", true);
}

// Words without inflection carry the vowel of their last letter.
void builtSign(const Segment& s, Codes& c) {
    switch (lastVowel(s.form)) {
    case 0x064E:
        c.insert(u"فت");
        break;
    case 0x064F:
        c.insert(u"ضمْ");
        break;
    case 0x0650:
        c.insert(u"سر");
        break;
    default:
        c.insert(u"سك");
        break;
    }
    c.insert(u"أص");
    c.insert(u"ظه");
}

// Each PRON suffix is coded by its role in suffixRoles, which is indexed in step with f.suffixes.
// A Subject role reads the verb's VOICE and SP features. A PRON main stem is coded afterwards as
// attached (after a preposition) or separate.
void pronounCodes(const WordFacts& f, Codes& c) {
    const Segment* verb = f.isVerb() ? f.main : nullptr;
    for (size_t i = 0; i < f.suffixes.size(); ++i) {
        const Segment& s = *f.suffixes[i];
        if (s.tag != "PRON")
            continue;
        const bool we = s.feature("PER") == "1" && s.feature("NUM") == "P";
        c.insert(u"ضم");
        c.insert(u"مت");
        switch (f.suffixRoles[i]) {
        case PronounRole::Subject: {
            c.insert(u"مت1");
            if (we)
                c.insert(u"نا1");
            // Passive voice is checked before SP, so a passive verb gets ص2 even when SP names
            // kaAn or kaAd.
            const std::string& sp = verb->feature("SP");
            if (verb->feature("VOICE") == "PASS")
                c.insert(u"ص2");
            else if (sp == "kaAn")
                c.insert(u"ص3");
            else if (sp == "kaAd")
                c.insert(u"ص4");
            else
                c.insert(u"ص1");
            const std::u16string bare = writtenBare(s.form);
            // The subject pronouns that move the verb's last letter: تُ تَ تِ تما تم تن نا نَ.
            if (bare.rfind(u"ت", 0) == 0 || we ||
                (s.feature("GEN") == "F" && s.feature("NUM") == "P"))
                c.insert(u"ضم1");
            break;
        }
        case PronounRole::Object:
            c.insert(u"مت2");
            c.insert(u"ص13");
            if (we)
                c.insert(u"نا2");
            break;
        case PronounRole::Nasb:
            c.insert(u"مت2");
            c.insert(u"ص5");
            if (we)
                c.insert(u"نا2");
            break;
        case PronounRole::Jarr:
            c.insert(u"مت3");
            if (we)
                c.insert(u"نا3");
            // A pronoun attached to a preposition stem gets ص15; one attached to any other stem (a
            // noun) gets ص14.
            c.insert(f.main && f.main->tag == "P" ? u"ص15" : u"ص14");
            break;
        case PronounRole::None:
            break;
        }
    }
    if (f.main && f.main->tag == "PRON") {
        const bool we = f.main->feature("PER") == "1" && f.main->feature("NUM") == "P";
        c.insert(u"ضم");
        // A pronoun stem after a preposition is coded like an attached genitive pronoun. Otherwise
        // it is a separate pronoun, with من2 only for lemma <iy~aA.
        if (f.pronounStemAfterPreposition) {
            c.insert({u"مت", u"مت3", u"ص15"});
            if (we)
                c.insert(u"نا3");
        } else {
            c.insert(u"من");
            c.insert(f.main->feature("LEM") == "<iy~aA" ? u"من2" : u"من1");
        }
    }
}

// Codes the hidden subject of an imperfect or imperative that has no subject suffix. This covers
// the first person singular, the first person plural and the non-feminine second person singular.
void hiddenPronounCodes(const Segment& v, Codes& c) {
    if (WordFacts::verbHasSubjectSuffix(v))
        return;
    const std::string& aspect = v.feature("ASPECT");
    if (aspect != "IMPF" && aspect != "IMPV")
        return;
    const std::string& per = v.feature("PER");
    const std::string& num = v.feature("NUM");
    // The size comparison detects whether any hidden-subject code was newly added. If the same
    // codes were already in the set from another stem, nothing is added and the س code is skipped.
    const size_t before = c.size();
    if (per == "1" && num == "S")
        c.insert({u"ست", u"ست1"});
    if (per == "1" && num == "P")
        c.insert({u"ست", u"ست2"});
    if (per == "2" && num == "S" && v.feature("GEN") != "F")
        c.insert({u"ست", u"ست3"});
    if (c.size() == before)
        return;
    // The hidden subject of the first and second person, by the verb's kind.
    const std::string& sp = v.feature("SP");
    if (v.feature("VOICE") == "PASS")
        c.insert(u"س2");
    else if (sp == "kaAn")
        c.insert(u"س3");
    else if (sp == "kaAd")
        c.insert(u"س4");
    else
        c.insert(u"س1");
}

// Declared here because verbCodes calls it before its definition.
void verbFormCodes(const Segment& s, Codes& c);

// Looks at every stem of the previous word, not only its main stem.
bool previousHasLemma(const WordContext& ctx, std::string_view lemma) {
    if (!ctx.previous)
        return false;
    for (const auto& s : ctx.previous->segments)
        if (s.kind == Segment::Kind::Stem && s.feature("LEM") == lemma)
            return true;
    return false;
}

bool previousIsJazimConditional(const WordContext& ctx) {
    if (!ctx.previous)
        return false;
    for (const auto& s : ctx.previous->segments)
        if (s.kind == Segment::Kind::Stem && s.tag == "COND" &&
            kJazimConditionals.count(s.feature("LEM")))
            return true;
    return false;
}

// Builds a verb's codes in groups: aspect, voice, kind and transitivity; then person, gender and
// number; then built or inflected with mood and sign; then hidden subject, pattern, wonder,
// implied أن, verb form, letter count, imperfect prefix and root class. Each group reads the
// stem's features directly, so the groups are independent of one another.
void verbCodes(const CorpusWord& word, const WordFacts& f, const WordContext& ctx,
               const CorpusFacts& corpus, Codes& c) {
    (void)word;
    const Segment& v = *f.main;
    const std::string& aspect = v.feature("ASPECT");
    const std::string& mood = v.feature("MOOD");
    const std::string& sp = v.feature("SP");
    const std::string& lemma = v.feature("LEM");
    c.insert(u"فع");
    if (aspect == "PERF")
        c.insert(u"ضي");
    if (aspect == "IMPF")
        c.insert(u"ضع");
    if (aspect == "IMPV")
        c.insert(u"مر");
    // An active imperative gets no voice code; only the passive gets بج whatever the aspect.
    if (v.feature("VOICE") == "PASS")
        c.insert(u"بج");
    else if (aspect != "IMPV")
        c.insert(u"بع");
    c.insert(sp == "kaAn" || sp == "kaAd" ? u"قص" : u"تمّ");
    // Transitivity comes from the whole corpus. A lemma never seen passive or with an object
    // suffix gets لز, even if the verb takes an object elsewhere.
    c.insert(corpus.transitiveLemmas.count(lemma) ? u"عد" : u"لز");
    // These lemmas get جم; every other verb gets صر.
    const bool frozen = lemma == "layosa" || lemma == "l~ayosa" || lemma == "EasaY" ||
                        lemma == "niEoma" || lemma == "bi}osa" || lemma == "Hab~a";
    c.insert(frozen ? u"جم" : u"صر");

    // Person, gender and number of the verb's subject.
    const std::string& per = v.feature("PER");
    if (per == "1")
        c.insert(u"كل");
    if (per == "2")
        c.insert(u"طب");
    if (per == "3")
        c.insert(u"غب");
    // A verb with no GEN feature gets the common-gender code ذث.
    if (v.feature("GEN") == "M")
        c.insert(u"ذك");
    else if (v.feature("GEN") == "F")
        c.insert(u"نث");
    else
        c.insert(u"ذث");
    const std::string& num = v.feature("NUM");
    if (num == "S")
        c.insert(u"رد");
    if (num == "D")
        c.insert(u"مث");
    if (num == "P") {
        c.insert(u"جع");
        c.insert(v.feature("GEN") == "F" ? u"جع2" : u"جع1");
    }

    // Built or inflected, case and mood.
    bool emphatic = false;
    for (const Segment* s : f.suffixes)
        emphatic = emphatic || s->feature("AFFIX") == "+n:EMPH";
    const Segment* subject = f.subjectSuffix();
    const bool femininePlural =
        subject && subject->feature("GEN") == "F" && subject->feature("NUM") == "P";
    // Only an imperfect is inflected, and not when it carries an emphatic nun or a feminine-plural
    // subject. Its mood then picks رف, نص or جز.
    const bool inflected = aspect == "IMPF" && !emphatic && !femininePlural;
    c.insert(inflected ? u"عر" : u"بن");
    if (inflected && mood.empty())
        c.insert({u"رف", u"رف1", u"رح"});
    if (inflected && mood == "SUBJ")
        c.insert({u"نص", u"نص1", u"نح"});
    if (inflected && mood == "JUS")
        c.insert({u"جز", u"زح"});
    // A built verb where a jazm falls stands in its place, as the past verb after a jazim
    // conditional does: the present with نون النسوة or نون التوكيد in the jussive (يَغْضُضْنَ،
    // لَيُسْجَنَنَّ after لم ولمّا ولا الناهية) is not مجزوم but في محل جزم.
    if ((aspect == "PERF" && previousIsJazimConditional(ctx)) ||
        (aspect == "IMPF" && !inflected && mood == "JUS"))
        c.insert({u"جز", u"حل4"});
    // Must follow the codes above only in order of reading; it inserts the sign codes.
    verbCaseSign(f, c);
    hiddenPronounCodes(v, c);
    // The pattern code is added only when there is no subject suffix, since wordPattern reads the
    // stem form alone.
    if (!f.subjectSuffix())
        if (const std::u16string code = patternCode(wordPattern(v)); !code.empty())
            c.insert(code);
    // Wonder: ما أَفْعَلَهُ (a form IV past after the interrogative ما, with its object).
    if (aspect == "PERF" && v.feature("VF") == "IV" && per == "3" && num == "S" &&
        v.feature("GEN") != "F" && ctx.previous) {
        bool object = false;
        for (PronounRole r : f.suffixRoles)
            object = object || r == PronounRole::Object;
        // The previous word must have interrogative ما as its main stem, and this verb must carry
        // an object suffix.
        const WordFacts p = analyseWord(*ctx.previous);
        // (مَآ أَدْرَىٰكَ asks; it does not wonder)
        if (object && p.main && p.main->feature("LEM") == "maA" && p.main->tag == "INTG" &&
            lemma != ">adoraY`")
            c.insert(u"عج");
    }
    // أَفْعِلْ بِهِ: the imperative has no subject suffix (ءَامِنُوا۟ بِهِۦ commands).
    if (aspect == "IMPV" && v.feature("VF") == "IV" && !f.subjectSuffix() && ctx.next) {
        const WordFacts n = analyseWord(*ctx.next);
        if (n.hasPrefix("bi+") && n.main && n.main->tag == "PRON")
            c.insert(u"عج");
    }

    // أن المضمرة: a subjunctive after lam kay, lam al-juhud, fa of cause, waw of accompaniment,
    // حتى or أو.
    if (mood == "SUBJ") {
        // The l:PRP+ prefix on a subjunctive is lam kay, unless the previous word's main stem has
        // lemma kaAna. In that case it counts as lam al-juhud.
        const bool lamKay = f.hasPrefix("l:PRP+");
        bool juhud = false;
        if (lamKay && ctx.previous) {
            const WordFacts p = analyseWord(*ctx.previous);
            juhud = p.main && p.main->feature("LEM") == "kaAna";
        }
        if (lamKay && !juhud)
            c.insert({u"أض", u"أض1"});
        // lam al-juhud, the causal fa, the waw of accompaniment, or حتى or أو in the previous word
        // each give أض2.
        if (juhud || f.hasPrefix("f:CAUS+") || f.hasPrefix("w:COM+") ||
            previousHasLemma(ctx, "Hat~aY`") || previousHasLemma(ctx, ">aw"))
            c.insert({u"أض", u"أض2"});
    }

    // Verb forms: derived forms by VF, four-letter roots by their own pattern.
    verbFormCodes(v, c);
    // The form-I vowel class applies only to verbs with no VF feature.
    if (auto vc = corpus.verbVowelClasses.find(lemma);
        vc != corpus.verbVowelClasses.end() && !v.has("VF"))
        c.insert(vc->second);
    const std::string& vf = v.feature("VF");
    const size_t rootSize = v.feature("ROOT").size();
    if (rootSize == 4) {
        c.insert(vf.empty() ? u"ك4" : u"ك5");
    } else if (vf.empty()) {
        c.insert(u"ك3");
    } else if (vf == "II" || vf == "III" || vf == "IV") {
        c.insert(u"ك4");
    } else if (vf == "X" || vf == "XI" || vf == "XII") {
        c.insert(u"ك6");
    } else {
        c.insert(u"ك5");
    }
    // A form-I verb gets جد. A derived one gets زد, with a subcode grouping forms II–IV, X–XII and
    // the rest, the same way as the ك codes above.
    if (vf.empty()) {
        c.insert(u"جد");
    } else {
        c.insert(u"زد");
        if (vf == "II" || vf == "III" || vf == "IV")
            c.insert(u"زد1");
        else if (vf == "X" || vf == "XI" || vf == "XII")
            c.insert(u"زد3");
        else
            c.insert(u"زد2");
    }

    // The imperfect's prefix letter.
    if (aspect == "IMPF") {
        // The first written letter picks the person prefix code. A hamza, alef or hamza-on-alef
        // all give ضع1.
        const std::u16string bare = writtenBare(v.form);
        const char16_t first = bare.empty() ? 0 : bare[0];
        if (first == u'أ' || first == u'ا' || first == u'ء')
            c.insert(u"ضع1");
        else if (first == u'ن')
            c.insert(u"ضع2");
        else if (first == u'ي')
            c.insert(u"ضع3");
        else if (first == u'ت')
            c.insert(u"ضع4");
        // A form V or VI imperfect that writes one of its two tehs.
        if ((vf == "V" || vf == "VI") && first == u'ت' && bare.size() > 1 && bare[1] != u'ت' &&
            (per == "2" || (per == "3" && v.feature("GEN") == "F")))
            c.insert({u"ح", u"ح5"});
    }

    // Root classes.
    const std::u16string root = rootLetters(v);
    if (root.size() >= 3) {
        const auto weak = [](char16_t x) { return x == u'و' || x == u'ي'; };
        const bool anyWeak = root.find_first_of(u"وي") != std::u16string::npos;
        const bool hamza = root.find(u'ء') != std::u16string::npos;
        // Only a three-letter root can count as doubled, when its second and third radicals are
        // the same.
        const bool doubled = root.size() == 3 && root[1] == root[2];
        c.insert(anyWeak ? u"عت" : u"صح");
        // سل requires no weak letter, no hamza and no doubling. صح only requires no weak letter.
        if (!anyWeak && !hamza && !doubled)
            c.insert(u"سل");
        if (hamza) {
            c.insert(u"مز");
            // The hamza position is read from the first, second and last radical, so for a
            // four-letter root the last radical is root[3].
            if (root[0] == u'ء')
                c.insert(u"مز1");
            if (root[1] == u'ء')
                c.insert(u"مز2");
            if (root.back() == u'ء')
                c.insert(u"مز3");
        }
        if (doubled)
            c.insert(u"ضف");
        if (root.size() == 3) {
            // (a first and last radical both weak make a لفيف مفروق, not a مثال: وَقَى)
            if (weak(root[0]) && !weak(root[1]) && !weak(root[2]))
                c.insert({u"ثل", root[0] == u'و' ? u"ثل1" : u"ثل2"});
            if (weak(root[1]) && !weak(root[0]) && !weak(root[2]))
                c.insert({u"جف", root[1] == u'و' ? u"جف1" : u"جف2"});
            if (weak(root[2]) && !weak(root[0]) && !weak(root[1]))
                c.insert({u"نق", root[2] == u'و' ? u"نق1" : u"نق2"});
            if (weak(root[1]) && weak(root[2]))
                c.insert(u"قن");
            if (weak(root[0]) && weak(root[2]))
                c.insert(u"فق");
        }
    }
}

// The verb form (ف codes) of verbs and the nouns derived from them, as the code table numbers
// them.
void verbFormCodes(const Segment& s, Codes& c) {
    // Only verbs, nouns and adjectives get a form code.
    if (s.tag != "V" && s.tag != "N" && s.tag != "ADJ")
        return;
    const std::string& vf = s.feature("VF");
    const size_t rootSize = s.feature("ROOT").size();
    // A four-letter root always codes a verb, but a noun or adjective only when it has a VF
    // feature. The code is ف7 for the base form and ف16 for a derived one.
    if (rootSize == 4) {
        if (s.tag == "V" || !vf.empty())
            c.insert(vf.empty() ? u"ف7" : u"ف16");
        return;
    }
    static const std::map<std::string, std::u16string> kForms = {
        {"IV", u"ف8"},    {"II", u"ف9"},   {"III", u"ف10"}, {"VII", u"ف11"},
        {"VIII", u"ف12"}, {"IX", u"ف13"},  {"V", u"ف14"},   {"VI", u"ف15"},
        {"XI", u"ف17"},   {"XII", u"ف18"}, {"X", u"ف19"}};
    if (auto it = kForms.find(vf); it != kForms.end())
        c.insert(it->second);
}

// Builds a noun's codes: kind (demonstrative, relative, adverb, proper noun, article), then case
// and sign, number and definiteness for an inflected noun, or the built sign and place of jarr for
// a built one, and finally derivation, pattern and noun classes.
void nounCodes(const CorpusWord& word, const WordFacts& f, const WordContext& ctx,
               const CorpusFacts& corpus, Codes& c) {
    const Segment& s = *f.main;
    const std::string& kase = s.feature("CASE");
    const std::string& lemma = s.feature("LEM");
    // A pronoun stem after a preposition is coded as an attached pronoun, so it does not get the
    // noun code سم.
    if (!f.pronounStemAfterPreposition)
        c.insert(u"سم");
    c.insert(u"حل");
    if (s.tag == "DEM")
        c.insert(u"شر");
    if (s.tag == "REL") {
        c.insert(u"صل");
        if (lemma == "maA" || lemma == "man")
            c.insert(u"صل2");
        else
            c.insert(u"صل1");
    }
    if (lemma == "maA" && (s.tag == "REL" || s.tag == "INTG" || s.tag == "COND"))
        c.insert(u"ما1");
    if (s.tag == "T" || s.tag == "LOC")
        c.insert(u"ظف");
    if (s.tag == "T")
        c.insert(u"ظف1");
    if (s.tag == "PN")
        c.insert(u"عل");
    if (f.hasPrefix("Al+"))
        c.insert(u"رل");

    // Any CASE feature marks the noun as inflected; without one it is built.
    if (!kase.empty()) {
        c.insert(u"عر");
        if (kase == "NOM")
            c.insert({u"رف", u"رف1", u"رح"});
        if (kase == "ACC")
            c.insert({u"نص", u"نص1", u"نح"});
        if (kase == "GEN")
            c.insert({u"جر", u"جر1", u"جح"});
        // Must run before the checks below, which read the جذ, جث and عص codes it inserts.
        nounCaseSign(word, f, ctx, corpus.diptoteLemmas, c);
        // Number of the inflected noun.
        const std::string& num = s.feature("NUM");
        if (num == "D")
            c.insert(u"مث");
        else if (num == "P")
            c.insert(u"جع");
        else
            c.insert(u"رد");
        if (num == "P") {
            if (s.feature("GEN") == "F")
                c.insert(u"جع2");
            else
                c.insert(u"جع1");
            // A plural that is neither a sound masculine nor a sound feminine plural, and not a
            // proper noun, is taken as a broken plural.
            if (s.tag != "PN" && !has(c, u"جذ") && !has(c, u"جث"))
                c.insert(u"جس");
        }
        // Definiteness.
        const bool tanwin = s.form.find_first_of(u"\u064B\u064C\u064D") != std::u16string::npos;
        bool definite = isDefiniteWord(f);
        // An attached pronoun makes the noun definite by annexation. Otherwise, a noun without
        // tanwin before a genitive noun takes the definiteness of that next word: a definite next
        // word gives رض and definiteness, an indefinite one gives رض1 and leaves the noun
        // indefinite.
        if (!definite && !f.suffixes.empty() && f.suffixes.front()->tag == "PRON") {
            definite = true;
            c.insert(u"رض");
        } else if (!definite && !tanwin && s.tag != "PN" && ctx.next && nextIsGenitiveNoun(ctx)) {
            const WordFacts n = analyseWord(*ctx.next);
            if (isDefiniteWord(n)) {
                definite = true;
                c.insert(u"رض");
            } else {
                c.insert(u"رض1");
            }
        }
        // A nominative noun after ya+, with no tanwin, suffix or article and not a proper noun, is
        // made definite by the call and gets رن.
        if (f.hasPrefix("ya+") && kase == "NOM" && !tanwin && f.suffixes.empty() && s.tag != "PN" &&
            !f.hasPrefix("Al+")) {
            definite = true;
            c.insert(u"رن");
        }
        c.insert(definite ? u"عف" : u"كر");
        // Every inflected noun not marked as a diptote gets صف.
        if (!has(c, u"عص"))
            c.insert(u"صف");
    } else {
        c.insert(u"بن");
        builtSign(s, c);
        // Built, in the place of a jarr: after a preposition in the word (بِمَا، لَهُمْ) or in
        // the word before it (مِنْ ذَٰلِكَ، فِى ٱلَّذِى).
        bool afterPreposition = f.prepositionBeforeMain;
        // A built noun after a word that is a bare preposition (no suffixes) is in the place of a
        // jarr, just like one after a preposition prefix in its own word.
        if (ctx.previous && !afterPreposition) {
            const WordFacts p = analyseWord(*ctx.previous);
            afterPreposition = p.main && p.main->tag == "P" && p.suffixes.empty();
        }
        if (afterPreposition)
            c.insert({u"جر", u"جر2", u"جح", u"حل3"});
    }
    // Participles and other derived nouns.
    const std::string& deriv = s.feature("DERIV");
    if (deriv == "PCPL")
        c.insert(s.feature("VOICE") == "PASS" ? u"سع" : u"سف");
    if (deriv == "VN")
        c.insert(u"صد");
    // The word's pattern, and the noun classes read from it.
    const std::u16string pattern = wordPattern(s);
    // Pattern and noun-class codes are read only for inflected nouns and adjectives.
    if (!kase.empty() && (s.tag == "N" || s.tag == "ADJ")) {
        if (const std::u16string code = patternCode(pattern); !code.empty())
            c.insert(code);
        static const std::set<std::u16string> kPaucity = {u"أَفْعُل", u"أَفْعَال", u"أَفْعِلَة", u"فِعْلَة"};
        // A broken plural gets جق for the four paucity patterns and جك for any other pattern.
        if (has(c, u"جس"))
            c.insert(kPaucity.count(pattern) ? u"جق" : u"جك");
        static const std::set<std::u16string> kIntensive = {u"فَعَّال", u"فَعُول", u"مِفْعَال", u"فِعِّيل"};
        static const std::set<std::u16string> kAdjectival = {u"فَعِيل", u"فَعْلَان", u"فَعِل", u"فَعْل",
                                                             u"فُعْل"};
        // Only non-derived adjectives that are not plural are checked against the intensive and
        // adjectival patterns.
        if (s.tag == "ADJ" && deriv.empty() && s.feature("NUM") != "P") {
            if (kIntensive.count(pattern))
                c.insert({u"صغ", u"شق"});
            else if (kAdjectival.count(pattern))
                c.insert({u"صغ1", u"شق"});
        }
        if (s.tag == "N" && deriv.empty() && s.feature("NUM") != "P" && s.feature("NUM") != "D" &&
            pattern == u"مَفْعَل")
            c.insert(u"صم");
        // The elative: أَفْعَل (أَفَلّ) of a three-letter root, and خير or شرّ before مِن.
        const std::u16string elative = spellingSkeleton(buckwalterToArabic(lemma));
        const std::u16string root = rootLetters(s);
        // Example: a lemma starting with Buckwalter ">a", from a three-letter root, whose pattern
        // starts أَفْعَل or أَفَل and has no ة, counts as an elative when not plural.
        const bool afalLemma = lemma.size() > 2 && lemma.rfind(">a", 0) == 0 && root.size() == 3 &&
                               (pattern.rfind(u"أَفْعَل", 0) == 0 || pattern.rfind(u"أَفَل", 0) == 0) &&
                               pattern.find(u'ة') == std::u16string::npos; // not أَرْبَعَة
        bool beforeMin = false;
        // Any segment of the next word with lemma min counts, whether it is a prefix or the stem.
        if (ctx.next)
            for (const auto& n : ctx.next->segments)
                beforeMin = beforeMin || n.feature("LEM") == "min";
        if ((afalLemma && s.feature("NUM") != "P") ||
            ((lemma == "xayor" || lemma == "$ar~") && beforeMin))
            c.insert({u"فض", u"شق"});
        (void)elative;
    }
    // Any DERIV feature adds شق, so it can also be added earlier by the pattern checks; the set
    // keeps one copy.
    if (!deriv.empty())
        c.insert(u"شق");
    verbFormCodes(s, c);
}

// Scans every stem of the word, not only the main one, then its prefixes. A main stem that is a
// particle, or a conditional or interrogative that is not a nominal tool, is coded as a built
// particle.
void particleCodes(const WordFacts& f, const WordContext& ctx, Codes& c) {
    for (const Segment* s : f.stems) {
        const std::string& lemma = s->feature("LEM");
        const std::string& tag = s->tag;
        if (tag == "COND" ||
            (tag == "T" && (lemma == "<i*aA" || lemma == "kul~amaA" || lemma == "lam~aA")))
            c.insert(u"شط");
        if (tag == "RES")
            c.insert({u"حص", u"حص1"});
        // A preventing particle together with an ACC stem in the same word also gets the
        // restriction codes.
        if (tag == "PREV") {
            c.insert(u"كف");
            for (const Segment* t : f.stems)
                if (t->tag == "ACC")
                    c.insert({u"حص", u"حص2"});
        }
        if (tag == "NEG" && (lemma == "lam" || lemma == "lam~aA" || lemma == "l~am~aA"))
            c.insert({u"زم", u"زم1"});
        if (tag == "PRO")
            c.insert({u"زم", u"زم1"});
        if (tag == "COND" && kJazimConditionals.count(lemma)) {
            c.insert({u"زم", u"زم2"});
        }
        if ((tag == "CERT" && lemma == "<in") || (tag == "AMD" && lemma == "la`kin"))
            c.insert(u"خف");
        if (tag == "SUR" && lemma.rfind("<i*aA", 0) == 0)
            c.insert(u"إذا1");
        if (tag == "SUP")
            c.insert(u"زك");
        if (tag == "FUT")
            c.insert(u"حس");
        if (tag == "NEG" && lemma == "laA" && s->feature("SP") == "<in~")
            c.insert(u"لا1");
        if (tag == "ACC")
            c.insert(u"مل");
    }
    if (f.hasPrefix("l:IMPV+"))
        c.insert({u"زم", u"زم1"});
    if (f.hasPrefix("sa+"))
        c.insert(u"حس");
    if (f.hasPrefix("w:SUP+") || f.hasPrefix("f:SUP+"))
        c.insert(u"زك");
    // The prefix ka+ on the stem >an gets the كأن and خف codes.
    if (f.hasPrefix("ka+") && f.main && f.main->feature("LEM") == ">an")
        c.insert({u"كأن", u"خف"});
    // A particle, also an interrogative or conditional one (هل، إنْ، لو، لولا): built.
    const bool toolParticle =
        f.main && (f.main->tag == "COND" || f.main->tag == "INTG") && !isNominalToolStem(*f.main);
    // The built sign is read from the main particle's last vowel, as for any built word.
    if (f.main && (isParticleTag(f.main->tag) || toolParticle)) {
        c.insert(u"حر");
        c.insert(u"بن");
        builtSign(*f.main, c);
    }
    (void)ctx;
}

} // namespace

// Drops every mark, sign and dagger alef, drops every alef form and hamza with its carrier, and
// writes ى as ي, so that spellings can be compared letter by letter. Example: "مُؤْمِنُونَ" gives
// "ممنون".
std::u16string spellingSkeleton(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text) {
        if (isMarkOrSign(c) || c == 0x0670)
            continue;
        switch (c) {
        case u'ا':
        case u'أ':
        case u'إ':
        case u'آ':
        case 0x0671:
        case u'ء':
        case u'ؤ':
        case u'ئ':
            continue;
        case u'ى':
            out += u'ي';
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Makes one pass over the whole corpus. Both tables are filled from any single occurrence, so one
// qualifying form of a lemma is enough to mark it as a diptote or as transitive.
CorpusFacts::CorpusFacts(const std::vector<CorpusWord>& words)
    : verbVowelClasses(formOneVowelClasses(words)) {
    for (const auto& w : words) {
        const WordFacts f = analyseWord(w);
        // The diptote test: a genitive noun, adjective or proper noun with no suffix and no
        // article, ending in a fatha, and not dual.
        if (f.main && (f.main->tag == "N" || f.main->tag == "ADJ" || f.main->tag == "PN") &&
            f.main->feature("CASE") == "GEN" && f.suffixes.empty() && !f.hasPrefix("Al+") &&
            lastVowel(f.main->form) == 0x064E && f.main->feature("NUM") != "D")
            diptoteLemmas.insert(f.main->feature("LEM"));
        if (!f.isVerb())
            continue;
        // A passive occurrence counts as transitive, and so does an object suffix.
        bool object = f.main->feature("VOICE") == "PASS";
        for (PronounRole r : f.suffixRoles)
            object = object || r == PronounRole::Object;
        if (object)
            transitiveLemmas.insert(f.main->feature("LEM"));
    }
}

// Does nothing for a word with no main stem. Pronoun and weak-letter codes come first; then the
// verb or noun codes of the main stem, the particle codes, and the form codes of the other
// non-verb stems.
void addMorphologyCodes(const CorpusWord& word, const WordFacts& f, const WordContext& ctx,
                        const CorpusFacts& corpus, Codes& codes) {
    if (!f.main)
        return;
    pronounCodes(f, codes);
    addWeakLetterCodes(*f.main, f, codes);
    if (f.isVerb())
        verbCodes(word, f, ctx, corpus, codes);
    else if (isNominalTag(f.main->tag) || isNominalToolStem(*f.main))
        nounCodes(word, f, ctx, corpus, codes);
    particleCodes(f, ctx, codes);
    for (const Segment* s : f.stems)
        if (s != f.main && s->tag != "V")
            verbFormCodes(*s, codes);
    // A verb or an adverb written with the base after it (بِئْسَمَا، نِعِمَّا، بَعْدَمَا، أَيْنَمَا،
    // كُلَّمَا): that stem's own codes too, as if it stood alone after the word's prefixes; the
    // attached pronouns and the next word belong to the last stem.
    for (const Segment* s : f.stems) {
        if (s == f.main || (s->tag != "V" && s->tag != "T" && s->tag != "LOC"))
            continue;
        WordFacts alone;
        alone.prefixes = f.prefixes;
        alone.stems = {s};
        alone.main = s;
        // Any preposition among the prefixes makes this stem count as following a preposition.
        for (const Segment* p : f.prefixes)
            alone.prepositionBeforeMain = alone.prepositionBeforeMain || p->tag == "P";
        WordContext before;
        before.previous = ctx.previous;
        addWeakLetterCodes(*s, alone, codes);
        // Verb stems go to verbCodes; time and place stems go to nounCodes, writing into the same
        // set as the main stem.
        if (s->tag == "V")
            verbCodes(word, alone, before, corpus, codes);
        else
            nounCodes(word, alone, before, corpus, codes);
    }
}

} // namespace mizwar::datagen
