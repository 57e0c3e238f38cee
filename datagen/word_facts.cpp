/*
 * Splits a corpus word's segments into prefixes, stems and suffixes, takes the last stem as the
 * word's base, and gives each PRON suffix a role according to the segment it attaches to; the tag
 * tests and text helpers beside it answer questions about single segments. analyseWord stores
 * pointers into word.segments, so the WordFacts it returns is usable only while that CorpusWord
 * lives and its segments vector is unchanged. suffixRoles is filled in the same order as suffixes,
 * and subjectSuffix reads both by the same index.
 */
#include "word_facts.h"

#include <set>

namespace mizwar::datagen {

namespace {

// std::less<> makes the lookup transparent, so count() can take a string_view without building a
// std::string.
const std::set<std::string, std::less<>> kNominalTags = {"N",   "PN", "ADJ", "PRON", "DEM",
                                                         "REL", "T",  "LOC", "IMPN"};
const std::set<std::string, std::less<>> kParticleTags = {
    "P",   "CONJ", "REM", "NEG",  "ACC", "EMPH", "SUB", "CERT", "RES",  "EXP", "PRO",
    "PRP", "CIRC", "SUP", "PREV", "FUT", "RET",  "INC", "CAUS", "IMPV", "EXL", "AMD",
    "INT", "EXH",  "ANS", "SUR",  "AVR", "EQ",   "COM", "RSLT", "VOC"};
// Interrogatives and conditionals that are particles, not nouns.
const std::set<std::string, std::less<>> kParticleToolLemmas = {
    "hal", ">a", "<in", "law", "lawolaA", "lawolaA^", "lawomaA", ">am~aA", "<i*", "lam~aA"};

// Only a Prefix segment tagged P counts here; a P-tagged stem does not.
bool isPrepositionPrefix(const Segment& s) {
    return s.kind == Segment::Kind::Prefix && s.tag == "P";
}

} // namespace

bool isNominalTag(std::string_view tag) {
    return kNominalTags.count(tag) != 0;
}

bool isParticleTag(std::string_view tag) {
    return kParticleTags.count(tag) != 0;
}

bool isNominalToolStem(const Segment& s) {
    // Example: a COND stem whose LEM is "law" is in the particle list and gives false; an INTG
    // stem with a lemma outside the list gives true.
    return (s.tag == "INTG" || s.tag == "COND") && !kParticleToolLemmas.count(s.feature("LEM"));
}

// Matches on the AFFIX feature rather than on the tag, unlike hasPrefixTag.
bool WordFacts::hasPrefix(std::string_view affix) const {
    for (const Segment* p : prefixes)
        if (p->feature("AFFIX") == affix)
            return true;
    return false;
}

bool WordFacts::hasPrefixTag(std::string_view tag) const {
    for (const Segment* p : prefixes)
        if (p->tag == tag)
            return true;
    return false;
}

bool WordFacts::hasSuffixTag(std::string_view tag) const {
    for (const Segment* s : suffixes)
        if (s->tag == tag)
            return true;
    return false;
}

// analyseWord gives Subject to at most one suffix, so the first match is the only one for words it
// built.
const Segment* WordFacts::subjectSuffix() const {
    for (size_t i = 0; i < suffixes.size(); ++i)
        if (suffixRoles[i] == PronounRole::Subject)
            return suffixes[i];
    return nullptr;
}

// Worked cases: perfect 3MS or 3FS gives false, perfect 1S gives true; imperfect 1S or 1P gives
// false, imperfect 2FS gives true, imperfect 3MS gives false, and any imperfect dual or plural
// outside the first person gives true.
bool WordFacts::verbHasSubjectSuffix(const Segment& verb) {
    const std::string& aspect = verb.feature("ASPECT");
    const std::string& per = verb.feature("PER");
    const std::string& num = verb.feature("NUM");
    if (aspect == "PERF")
        return !(per == "3" && num == "S");
    // Imperfect and imperative: 1S, 1P, 2MS, 3MS and 3FS have no subject suffix.
    if (per == "1")
        return false;
    if (num == "S")
        return per == "2" && verb.feature("GEN") == "F";
    return true;
}

WordFacts analyseWord(const CorpusWord& word) {
    WordFacts f;
    for (const auto& s : word.segments) {
        if (s.kind == Segment::Kind::Prefix)
            f.prefixes.push_back(&s);
        else if (s.kind == Segment::Kind::Stem)
            f.stems.push_back(&s);
        else
            f.suffixes.push_back(&s);
    }
    // With no stems, main stays null and no segment matches it, so the loop below scans the whole
    // word and any P segment sets the flag.
    if (!f.stems.empty())
        f.main = f.stems.back();
    // A preposition before the base: a prefix, or an earlier stem (مِمَّا = مِن + ما).
    for (const auto& s : word.segments) {
        // Stopping at the base keeps P segments after it from counting.
        if (&s == f.main)
            break;
        if (s.tag == "P")
            f.prepositionBeforeMain = true;
    }
    // Unlike prepositionBeforeMain, this test accepts only a prefixed preposition, not a
    // preposition stem.
    bool prefixedPreposition = false;
    for (const Segment* p : f.prefixes)
        prefixedPreposition = prefixedPreposition || isPrepositionPrefix(*p);
    f.pronounStemAfterPreposition = f.main && f.main->tag == "PRON" && prefixedPreposition;

    // Every suffix starts as None, so non-pronoun suffixes keep that role and the indices stay
    // parallel to suffixes.
    f.suffixRoles.assign(f.suffixes.size(), PronounRole::None);
    const Segment* host = f.main;
    // When the verb form has no subject suffix, the subject slot starts filled. Example: a perfect
    // 3MS verb with one PRON suffix gives Object; a perfect 1S verb with two PRON suffixes gives
    // Subject, then Object.
    bool subjectTaken = host && host->tag == "V" && !WordFacts::verbHasSubjectSuffix(*host);
    for (size_t i = 0; i < f.suffixes.size(); ++i) {
        if (f.suffixes[i]->tag != "PRON" || !host)
            continue;
        if (host->tag == "V") {
            f.suffixRoles[i] = subjectTaken ? PronounRole::Object : PronounRole::Subject;
            subjectTaken = true;
        } else if (host->tag == "ACC") {
            f.suffixRoles[i] = PronounRole::Nasb;
        } else {
            f.suffixRoles[i] = PronounRole::Jarr;
        }
    }
    return f;
}

// Each byte of ROOT is converted on its own. 'A' is mapped straight to U+0621, and every other
// byte goes through buckwalterToArabic, keeping its first code unit. An empty ROOT gives an empty
// string.
std::u16string rootLetters(const Segment& s) {
    std::u16string out;
    for (char c : s.feature("ROOT"))
        out += c == 'A' ? u'\u0621' : buckwalterToArabic(std::string(1, c)).front();
    return out;
}

// Joins the forms in segment order with no separator.
std::u16string wordForm(const CorpusWord& word) {
    std::u16string out;
    for (const auto& s : word.segments)
        out += s.form;
    return out;
}

} // namespace mizwar::datagen
