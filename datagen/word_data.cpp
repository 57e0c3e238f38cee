#include "word_data.h"

#include "search/code_vocabulary.h"
#include "text_rules.h"

#include <algorithm>
#include <stdexcept>

namespace mizwar::datagen {

namespace {

bool isSmallSign(char16_t c) {
    return c >= 0x06D6 && c <= 0x06ED;
}

const std::set<std::string> kNominalTags = {"N",   "PN", "ADJ", "PRON", "DEM",
                                            "REL", "T",  "LOC", "IMPN"};
// Particle tags that are never nouns (interrogatives and conditionals can be either).
const std::set<std::string> kParticleTags = {
    "P",   "CONJ", "REM", "NEG",  "ACC", "EMPH", "SUB", "CERT", "RES",  "EXP", "PRO",
    "PRP", "CIRC", "SUP", "PREV", "FUT", "RET",  "INC", "CAUS", "IMPV", "EXL", "AMD",
    "INT", "EXH",  "ANS", "SUR",  "AVR", "EQ",   "COM", "RSLT", "VOC"};

// Particle lemmas whose code is the particle itself.
const std::map<std::string, std::u16string> kParticleLemmaCodes = {
    {"<in~", u"إنّ"},    {"<in", u"إن"},    {">an~", u"أنّ"},     {">an", u"أن"},
    {"ka>an~", u"كأنّ"}, {"ka>an", u"كأن"}, {"la`kin~", u"لكنّ"}, {"la`kin", u"لكن"},
    {"naEam", u"نَعم"},  {"kam", u"كَم"},    {"min", u"مِن"},      {"r~ub", u"رب"},
    {"man", u"مَن"},     {"vam~", u"ثَم"},   {"niEoma", u"نِعم"},  {"bi}osa", u"بئس"},
    {"EasaY", u"عس"},
};

// The prefix as a head segment, by its corpus label.
std::u16string prefixSegment(const Segment& s) {
    const std::string& affix = s.feature("AFFIX");
    if (affix == "Al+")
        return u"ال";
    if (affix == "w:P+" || affix == "w:COM+")
        return u"وَ"; // the oath waw and the waw of accompaniment
    if (affix.rfind("w:", 0) == 0)
        return u"و";
    if (affix.rfind("f:", 0) == 0)
        return u"ف";
    if (affix.rfind("A:", 0) == 0)
        return u"أ";
    if (affix == "bi+")
        return u"ب";
    if (affix == "ka+")
        return u"ك";
    if (affix == "ta+")
        return u"ت";
    if (affix == "sa+")
        return u"س";
    if (affix == "l:P+")
        return u"ل";
    if (affix == "l:EMPH+")
        return u"لَ";
    if (affix == "l:PRP+" || affix == "l:IMPV+")
        return u"لِ";
    if (affix == "ya+")
        return u"يا";
    if (affix == "ha+")
        return u"هَا";
    return writtenBare(s.form);
}

bool hasMark(std::u16string_view form, char16_t mark) {
    return form.find(mark) != std::u16string_view::npos;
}

// The suffix as one or more head segments.
std::vector<std::u16string> suffixSegments(const Segment& s) {
    const std::u16string bare = writtenBare(s.form);
    const std::string& per = s.feature("PER");
    const std::string& gen = s.feature("GEN");
    if (s.tag == "EMPH" || s.feature("AFFIX") == "+n:EMPH")
        return {hasMark(s.form, 0x0651) ? u"نّ" : u"نْ"};
    if (s.tag == "VOC")
        return {u"مّ"};
    if (s.tag == "P")
        return {u"لِ"};
    if (bare.empty())
        return {u"ي"}; // the first-person yeh, elided in writing
    if (bare == u"ي" || bare == u"ى") {
        if (per == "2")
            return {u"يْ"};
        if (hasMark(s.form, 0x0651))
            return {u"يّ"};
        if (hasMark(s.form, 0x064E))
            return {u"يَ"};
        return {u"ي"};
    }
    if (per == "1" && s.feature("NUM") == "P" && (bare == u"ن" || bare == u"نا"))
        return {u"نا"}; // "نَٰ" with a dagger alef
    if ((bare == u"ني" || bare == u"نى" || bare == u"ن") && per == "1")
        return {u"نِ", u"ي"};
    if (bare == u"يه")
        return {u"ي", u"هْ"};
    if (bare == u"نا")
        return {u"نا"};
    if (bare == u"ك")
        return {gen == "F" ? u"كِ" : u"كَ"};
    if (bare == u"كما")
        return {u"كما"};
    if (bare == u"كم" || bare == u"كمو")
        return {u"كم"};
    if (bare == u"كن")
        return {u"كن"};
    if (bare == u"ت")
        return {per == "1" ? u"تُ" : gen == "F" ? u"تِ" : u"تَ"};
    if (bare == u"تما")
        return {u"تما"};
    if (bare == u"تم" || bare == u"تمو")
        return {u"تم"};
    if (bare == u"تن")
        return {u"تن"};
    if (bare == u"تا")
        return {u"تْ", u"ا"};
    if (bare == u"ه")
        return {hasMark(s.form, 0x0652) ? u"هْ" : u"ه"};
    if (bare == u"ها")
        return {u"ها"};
    if (bare == u"هما")
        return {u"هُما"};
    if (bare == u"هم")
        return {u"هُم"};
    if (bare == u"هن")
        return {u"هُن"};
    if (bare == u"ا")
        return {u"ا"};
    if (bare == u"ان")
        return {u"ا", u"نِ"};
    if (bare == u"وا" || bare == u"و" || bare == u"ون" || bare == u"وو" || bare == u"وون")
        return {u"وْ"};
    if (bare == u"ن")
        return {u"نَ"};
    return {bare};
}

struct HeadPart {
    std::u16string text;
    enum class Kind { Prefix, Stem, Suffix } kind;
};

bool startsWith(std::u16string_view s, std::u16string_view p) {
    return s.size() >= p.size() && s.substr(0, p.size()) == p;
}
bool endsWith(std::u16string_view s, std::u16string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

} // namespace

std::u16string writtenBare(std::u16string_view form) {
    std::u16string out;
    for (char16_t c : form) {
        if (isMark(c) || isSmallSign(c) || c == 0x0653 || c == 0x0654 || c == 0x0640)
            continue;
        out += c == 0x0671 ? u'\u0627' : c;
    }
    return out;
}

namespace {

// A lemma without marks except the shadda.
std::u16string lemmaWithoutVowels(const std::string& lemma) {
    std::u16string out;
    for (char16_t c : buckwalterToArabic(lemma)) {
        if (c == 0x0651) {
            out += c;
            continue;
        }
        if (isMark(c) || isSmallSign(c) || c == 0x0653 || c == 0x0654 || c == 0x0640 ||
            (c >= u'0' && c <= u'9'))
            continue;
        out += c == 0x0671 ? u'\u0627' : c;
    }
    return out;
}

// A lemma with its vowels, for lemmas that would read alike without them.
std::u16string lemmaVocalised(const std::string& lemma) {
    std::u16string out;
    for (char16_t c : buckwalterToArabic(lemma)) {
        if (isSmallSign(c) || c == 0x0653 || c == 0x0654 || c == 0x0640 || c == 0x0670 ||
            (c >= u'0' && c <= u'9'))
            continue;
        out += c == 0x0671 ? u'\u0627' : c;
    }
    return out;
}

} // namespace

WordDataBuilder::WordDataBuilder(const std::vector<CorpusWord>& words) {
    // Lemmas of stems without a root that read alike once the vowels are dropped ("min"/"man").
    std::map<std::u16string, std::set<std::string>> byBare;
    for (const auto& w : words)
        for (const auto& s : w.segments)
            if (s.kind == Segment::Kind::Stem && !s.has("ROOT") && s.has("LEM"))
                byBare[lemmaWithoutVowels(s.feature("LEM"))].insert(s.feature("LEM"));
    for (const auto& [bare, lemmas] : byBare) {
        // Numbered homographs ("maE2") are one word for our purpose.
        std::set<std::string> distinct;
        for (const auto& l : lemmas) {
            std::string base = l;
            while (!base.empty() && base.back() >= '0' && base.back() <= '9')
                base.pop_back();
            distinct.insert(base);
        }
        std::set<std::u16string> vocalised;
        for (const auto& l : distinct)
            vocalised.insert(lemmaVocalised(l));
        if (vocalised.size() > 1)
            for (const auto& l : lemmas)
                vocalisedLemmas_.insert(l);
    }
}

std::u16string WordDataBuilder::lemmaEntry(const std::string& lemma) const {
    return vocalisedLemmas_.count(lemma) ? lemmaVocalised(lemma) : lemmaWithoutVowels(lemma);
}

std::u16string WordDataBuilder::stemEntry(const Segment& stem) const {
    if (stem.has("ROOT"))
        return buckwalterToArabic(stem.feature("ROOT"));
    if (stem.has("LEM"))
        return lemmaEntry(stem.feature("LEM"));
    return writtenBare(stem.form);
}

const std::map<std::u16string, std::string>& WordDataBuilder::derivedCodeRules() {
    static const std::map<std::u16string, std::string> rules = {
        {u"رح", "CASE:NOM, or an imperfect verb without MOOD (indicative)"},
        {u"نح", "CASE:ACC, or MOOD:SUBJ"},
        {u"جح", "CASE:GEN"},
        {u"زح", "MOOD:JUS"},
        {u"ضم", "a PRON segment (stem or suffix)"},
        {u"مت", "a PRON suffix"},
        {u"من", "a PRON stem"},
        {u"مَن", "stem lemma man"},
        {u"ثَم", "stem lemma vam~"},
        {u"شر", "a DEM stem"},
        {u"صل", "a REL stem"},
        {u"ظف", "a T or LOC stem"},
        {u"عل", "a PN stem"},
        {u"سم", "a nominal stem (N PN ADJ PRON DEM REL T LOC IMPN)"},
        {u"كر", "a nominal stem with STATE:INDEF"},
        {u"عف", "a nominal stem without STATE:INDEF"},
        {u"إنّ", "stem lemma <in~"},
        {u"إن", "stem lemma <in"},
        {u"أنّ", "stem lemma >an~"},
        {u"أن", "stem lemma >an"},
        {u"كأنّ", "stem lemma ka>an~"},
        {u"كأن", "stem lemma ka>an"},
        {u"لكنّ", "stem lemma la`kin~"},
        {u"لكن", "stem lemma la`kin"},
        {u"نَعم", "stem lemma naEam"},
        {u"كَم", "stem lemma kam"},
        {u"مِن", "stem lemma min"},
        {u"رب", "stem lemma r~ub"},
        {u"سه", "an INTG stem or the A:INTG+ prefix"},
        {u"شط", "a COND stem"},
        {u"حص", "a RES or EXP stem"},
        {u"حص1", "an EXP stem"},
        {u"حص2", "a RES stem"},
        {u"حج", "a P stem or a prepositional prefix (bi+ ka+ ta+ l:P+ w:P+)"},
        {u"نف", "a NEG stem"},
        {u"نه", "a PRO stem"},
        {u"قط", "an INL stem"},
        {u"حر", "a particle stem (any particle tag except INTG, COND and INL)"},
        {u"ف8", "VF:IV (three-letter root)"},
        {u"ف9", "VF:II (three-letter root)"},
        {u"ف10", "VF:III (three-letter root)"},
        {u"ف11", "VF:VII (three-letter root)"},
        {u"ف12", "VF:VIII (three-letter root)"},
        {u"ف13", "VF:IX (three-letter root)"},
        {u"ف14", "VF:V (three-letter root)"},
        {u"ف15", "VF:VI (three-letter root)"},
        {u"ف17", "VF:XI (three-letter root)"},
        {u"ف18", "VF:XII (three-letter root)"},
        {u"ف19", "VF:X (three-letter root)"},
        {u"جد", "a verb of a three-letter root without VF"},
        {u"زد", "a verb of a three-letter root with VF"},
        {u"زد1", "a verb with VF II, III or IV"},
        {u"زد2", "a verb with VF V, VI, VII, VIII or IX"},
        {u"زد3", "a verb with VF X, XI or XII"},
        {u"سف", "DERIV:PCPL with VOICE:ACT"},
        {u"سع", "DERIV:PCPL with VOICE:PASS"},
        {u"بع", "a verb without VOICE:PASS"},
        {u"بج", "a verb with VOICE:PASS"},
        {u"صد", "DERIV:VN"},
        {u"ال", "head segment: the Al+ prefix (also split from Allah and the relatives)"},
        {u"أ", "head segment: the A: prefixes"},
        {u"ب", "head segment: bi+"},
        {u"ت", "head segment: ta+"},
        {u"س", "head segment: sa+"},
        {u"ف", "head segment: the f: prefixes"},
        {u"ك", "head segment: ka+"},
        {u"ل", "head segment: l:P+"},
        {u"لَ", "head segment: l:EMPH+"},
        {u"لِ", "head segment: l:PRP+ and l:IMPV+"},
        {u"و", "head segment: w:CONJ+ w:REM+ w:CIRC+ w:SUP+"},
        {u"وَ", "head segment: w:P+ and w:COM+"},
        {u"هَا", "head segment: ha+, and ha split from the demonstratives and ayyuha"},
        {u"يا", "head segment: ya+"},
        {u"سق", "the head has a prefix segment"},
        {u"سق0", "number of prefix segments of the head"},
        {u"سق1", "number of prefix segments of the head"},
        {u"سق2", "number of prefix segments of the head"},
        {u"سق3", "number of prefix segments of the head"},
        {u"سق4", "number of prefix segments of the head"},
        {u"كل", "PER:1 on a stem"},
        {u"طب", "PER:2 on a stem"},
        {u"غب", "PER:3 on a stem"},
        {u"ذك", "GEN:M on a stem"},
        {u"نث", "GEN:F on a stem"},
        {u"رد", "NUM:S on a stem, or an N/ADJ stem with a gender and no number"},
        {u"مث", "NUM:D on a stem"},
        {u"جع", "NUM:P on a stem"},
        {u"ج1", "number of head segments"},
        {u"ج2", "number of head segments"},
        {u"ج3", "number of head segments"},
        {u"ج4", "number of head segments"},
        {u"ج5", "number of head segments"},
        {u"ج6", "number of head segments"},
        {u"ضع1", "imperfect verb written with the prefix hamza"},
        {u"ضع2", "imperfect verb written with the prefix nun"},
        {u"ضع3", "imperfect verb written with the prefix yeh"},
        {u"ضع4", "imperfect verb written with the prefix teh"},
        {u"نِعم", "stem lemma niEoma"},
        {u"بئس", "stem lemma bi}osa"},
        {u"عس", "stem lemma EasaY"},
        {u"فع", "a V stem"},
        {u"ضي", "ASPECT:PERF"},
        {u"ضع", "ASPECT:IMPF"},
        {u"مر", "ASPECT:IMPV"},
        {u"ا", "head segment: dual alef"},
        {u"وْ", "head segment: plural waw (wa, wna, w)"},
        {u"يْ", "head segment: second-person feminine yeh"},
        {u"نَ", "head segment: feminine plural nun"},
        {u"ي", "head segment: first-person yeh"},
        {u"ي2", "first-person yeh elided in writing (empty corpus form or a bare protecting nun)"},
        {u"نا", "head segment: naa"},
        {u"تُ", "head segment: subject tu"},
        {u"تَ", "head segment: subject ta"},
        {u"تِ", "head segment: subject ti"},
        {u"تما", "head segment: subject tuma"},
        {u"تم", "head segment: subject tum"},
        {u"تن", "head segment: subject tunna"},
        {u"تف", "any subject teh suffix"},
        {u"كَ", "head segment: ka"},
        {u"كِ", "head segment: ki"},
        {u"كما", "head segment: kuma"},
        {u"كم", "head segment: kum"},
        {u"كن", "head segment: kunna"},
        {u"كخ", "any kaf suffix"},
        {u"ه", "head segment: hu/hi"},
        {u"ها", "head segment: haa (pronoun)"},
        {u"هُما", "head segment: huma"},
        {u"هُم", "head segment: hum"},
        {u"هُن", "head segment: hunna"},
        {u"هغ", "any pronoun ha suffix"},
        {u"نِ", "head segment: protecting nun, dual nun"},
        {u"نّ", "head segment: heavy emphatic nun"},
        {u"نْ", "head segment: light emphatic nun"},
        {u"يّ", "head segment: first-person yeh with shadda"},
        {u"تْ", "head segment: feminine teh of a past verb"},
        {u"هْ", "head segment: silent ha"},
        {u"كْ", "head segment: kaf of address of the demonstratives"},
        {u"لْ", "head segment: lam of distance of the demonstratives"},
        {u"يَ", "head segment: first-person yeh with fatha"},
        {u"لق", "the head has a suffix segment"},
        {u"لق0", "number of suffix segments of the head"},
        {u"لق1", "number of suffix segments of the head"},
        {u"لق2", "number of suffix segments of the head"},
        {u"لق3", "number of suffix segments of the head"},
        {u"لق4", "number of suffix segments of the head"},
    };
    return rules;
}

namespace {

const std::map<std::string, std::u16string> kVerbFormCodes = {
    {"II", u"ف9"},  {"III", u"ف10"}, {"IV", u"ف8"},    {"V", u"ف14"},
    {"VI", u"ف15"}, {"VII", u"ف11"}, {"VIII", u"ف12"}, {"IX", u"ف13"},
    {"X", u"ف19"},  {"XI", u"ف17"},  {"XII", u"ف18"}};

// Head segments that are also codes of their own (prefix and suffix codes).
const std::set<std::u16string> kSubjectTeh = {u"تُ", u"تَ", u"تِ", u"تما", u"تم", u"تن"};
const std::set<std::u16string> kKaf = {u"كَ", u"كِ", u"كما", u"كم", u"كن"};
const std::set<std::u16string> kHa = {u"ه", u"ها", u"هُما", u"هُم", u"هُن"};

} // namespace

WordEntry WordDataBuilder::build(const CorpusWord& word) const {
    std::vector<HeadPart> head;
    std::vector<std::u16string> rootParts;
    std::set<std::u16string> codes;
    const auto add = [&](std::u16string text, HeadPart::Kind kind) {
        head.push_back({std::move(text), kind});
    };

    bool hasVocativeYa = false;
    bool elidedYeh = false;
    for (const auto& s : word.segments) {
        if (s.kind != Segment::Kind::Prefix)
            continue;
        add(prefixSegment(s), HeadPart::Kind::Prefix);
        const std::string& affix = s.feature("AFFIX");
        if (affix == "ya+")
            hasVocativeYa = true;
        if (affix == "A:INTG+")
            codes.insert(u"سه");
        if (s.tag == "P")
            codes.insert(u"حج");
    }

    for (const auto& s : word.segments) {
        if (s.kind != Segment::Kind::Stem)
            continue;
        const std::u16string bare = writtenBare(s.form);
        const std::u16string entry = stemEntry(s);
        const std::string& lemma = s.feature("LEM");
        // Fused bases: two bases written as one stem.
        static const std::map<std::u16string, std::pair<std::u16string, std::u16string>> fused = {
            {u"يومئذ", {u"يوم", u"إذ"}},
            {u"حينئذ", {u"حين", u"إذ"}},
            {u"كلما", {u"كل", u"ما"}},
            {u"كيلا", {u"كي", u"لا"}},
            {u"لولا", {u"لو", u"لا"}}};
        if (auto f = fused.find(bare); f != fused.end()) {
            add(f->second.first, HeadPart::Kind::Stem);
            add(f->second.second, HeadPart::Kind::Stem);
            rootParts.push_back(f->second.first + u"/" + f->second.second);
        } else if (startsWith(entry, u"ال") && entry.size() > 2 &&
                   (lemma == "{ll~ah" || lemma.rfind("{ll~ahum", 0) == 0 ||
                    (s.tag == "REL" && lemma.rfind("{l~a", 0) == 0) ||
                    (s.has("ROOT") && s.feature("ROOT") == "Alh" && s.tag == "PN"))) {
            // "ال" split from Allah, Allahumma and the relatives.
            add(u"ال", HeadPart::Kind::Prefix);
            add(s.has("ROOT") ? entry : entry.substr(2), HeadPart::Kind::Stem);
            rootParts.push_back(entry);
        } else if (s.tag == "DEM" && bare.size() > 2 && bare[0] == u'ه' &&
                   (bare[1] == u'ذ' || bare[1] == u'ؤ' || bare[1] == u'ت' || bare[1] == u'ك')) {
            // "هَا" of attention split from the demonstratives.
            add(u"هَا", HeadPart::Kind::Prefix);
            std::u16string rest = bare.substr(1);
            if (startsWith(rest, u"ا"))
                rest = rest.substr(1);
            add(rest, HeadPart::Kind::Stem);
            rootParts.push_back(entry);
        } else if (lemma == ">ay~uhaA" && hasVocativeYa && endsWith(bare, u"ها")) {
            add(u"أي", HeadPart::Kind::Stem);
            add(u"هَا", HeadPart::Kind::Suffix);
            rootParts.push_back(u"أي");
        } else if ((lemma == "*a`lik" || lemma == "hunaAlik" || lemma == "tilokum") &&
                   (startsWith(bare, u"ذلك") || startsWith(bare, u"تلك") ||
                    startsWith(bare, u"هنالك"))) {
            // Demonstratives of distance: base + lam + kaf of address.
            const std::u16string base = startsWith(bare, u"ذلك")   ? u"ذا"
                                        : startsWith(bare, u"تلك") ? u"تي"
                                                                   : u"هنا";
            const size_t kafAt = bare.find(u'ك', base == u"هنا" ? 4 : 2);
            const std::u16string kaf = bare.substr(kafAt);
            add(base, HeadPart::Kind::Stem);
            add(u"لْ", HeadPart::Kind::Suffix);
            add(kaf == u"ك" ? u"كْ" : kaf, HeadPart::Kind::Suffix);
            rootParts.push_back(entry);
        } else if (lemma == ">uwla`^}ik" && startsWith(bare, u"أولئك")) {
            const std::u16string kaf = bare.substr(4);
            add(u"أولاء", HeadPart::Kind::Stem);
            add(kaf == u"ك" ? u"كْ" : kaf, HeadPart::Kind::Suffix);
            rootParts.push_back(entry);
        } else if (s.tag == "V" && s.feature("ASPECT") == "PERF" && s.feature("PER") == "3" &&
                   s.feature("GEN") == "F" && s.feature("NUM") != "P" && endsWith(bare, u"ت")) {
            add(entry, HeadPart::Kind::Stem);
            add(u"تْ", HeadPart::Kind::Suffix); // the feminine teh of a past-tense verb
            rootParts.push_back(entry);
        } else {
            add(entry, HeadPart::Kind::Stem);
            rootParts.push_back(entry);
        }

        // Codes the corpus states for this stem.
        const bool nominal = kNominalTags.count(s.tag) != 0;
        const std::string& aspect = s.feature("ASPECT");
        if (s.feature("CASE") == "NOM" || (aspect == "IMPF" && !s.has("MOOD")))
            codes.insert(u"رح");
        if (s.feature("CASE") == "ACC" || s.feature("MOOD") == "SUBJ")
            codes.insert(u"نح");
        if (s.feature("CASE") == "GEN")
            codes.insert(u"جح");
        if (s.feature("MOOD") == "JUS")
            codes.insert(u"زح");
        if (s.tag == "PRON")
            codes.insert({u"ضم", u"من"});
        if (s.tag == "DEM")
            codes.insert(u"شر");
        if (s.tag == "REL")
            codes.insert(u"صل");
        if (s.tag == "T" || s.tag == "LOC")
            codes.insert(u"ظف");
        if (s.tag == "PN")
            codes.insert(u"عل");
        if (nominal) {
            codes.insert(u"سم");
            codes.insert(s.feature("STATE") == "INDEF" ? u"كر" : u"عف");
        }
        if (auto p = kParticleLemmaCodes.find(lemma); p != kParticleLemmaCodes.end())
            codes.insert(p->second);
        if (s.tag == "INTG")
            codes.insert(u"سه");
        if (s.tag == "COND")
            codes.insert(u"شط");
        if (s.tag == "RES")
            codes.insert({u"حص", u"حص2"});
        if (s.tag == "EXP")
            codes.insert({u"حص", u"حص1"});
        if (s.tag == "P")
            codes.insert(u"حج");
        if (s.tag == "NEG")
            codes.insert(u"نف");
        if (s.tag == "PRO")
            codes.insert(u"نه");
        if (s.tag == "INL")
            codes.insert(u"قط");
        if (kParticleTags.count(s.tag))
            codes.insert(u"حر");
        const bool triliteral = s.feature("ROOT").size() == 3;
        if (triliteral && s.has("VF"))
            if (auto f = kVerbFormCodes.find(s.feature("VF")); f != kVerbFormCodes.end())
                codes.insert(f->second);
        if (s.tag == "V") {
            codes.insert(u"فع");
            codes.insert(s.feature("VOICE") == "PASS" ? u"بج" : u"بع");
            if (aspect == "PERF")
                codes.insert(u"ضي");
            if (aspect == "IMPF") {
                codes.insert(u"ضع");
                const char16_t first = bare.empty() ? 0 : bare[0];
                if (first == u'أ' || first == u'ا')
                    codes.insert(u"ضع1");
                else if (first == u'ن')
                    codes.insert(u"ضع2");
                else if (first == u'ي')
                    codes.insert(u"ضع3");
                else if (first == u'ت')
                    codes.insert(u"ضع4");
            }
            if (aspect == "IMPV")
                codes.insert(u"مر");
            if (triliteral) {
                const std::string& vf = s.feature("VF");
                if (vf.empty()) {
                    codes.insert(u"جد");
                } else {
                    codes.insert(u"زد");
                    if (vf == "II" || vf == "III" || vf == "IV")
                        codes.insert(u"زد1");
                    else if (vf == "X" || vf == "XI" || vf == "XII")
                        codes.insert(u"زد3");
                    else
                        codes.insert(u"زد2");
                }
            }
        }
        if (s.feature("DERIV") == "PCPL")
            codes.insert(s.feature("VOICE") == "PASS" ? u"سع" : u"سف");
        if (s.feature("DERIV") == "VN")
            codes.insert(u"صد");
        const std::string& per = s.feature("PER");
        if (per == "1")
            codes.insert(u"كل");
        if (per == "2")
            codes.insert(u"طب");
        if (per == "3")
            codes.insert(u"غب");
        if (s.feature("GEN") == "M")
            codes.insert(u"ذك");
        if (s.feature("GEN") == "F")
            codes.insert(u"نث");
        const std::string& num = s.feature("NUM");
        if (num == "S" || (num.empty() && (s.tag == "N" || s.tag == "ADJ") && s.has("GEN")))
            codes.insert(u"رد");
        if (num == "D")
            codes.insert(u"مث");
        if (num == "P")
            codes.insert(u"جع");
    }

    for (const auto& s : word.segments) {
        if (s.kind != Segment::Kind::Suffix)
            continue;
        if (s.tag == "PRON")
            codes.insert({u"ضم", u"مت"});
        const auto parts = suffixSegments(s);
        if (s.tag == "PRON" && s.feature("PER") == "1" && s.feature("NUM") != "P") {
            const std::u16string bare = writtenBare(s.form);
            if (bare.empty() || bare == u"ن")
                elidedYeh = true;
        }
        for (const auto& p : parts)
            add(p, HeadPart::Kind::Suffix);
    }
    if (elidedYeh)
        codes.insert(u"ي2");

    if (head.empty() || rootParts.empty())
        throw std::runtime_error("corpus word without a stem at " + std::to_string(word.surah) +
                                 ":" + std::to_string(word.verse) + ":" +
                                 std::to_string(word.word));

    int prefixes = 0, suffixes = 0;
    for (const auto& h : head) {
        if (h.kind == HeadPart::Kind::Prefix)
            ++prefixes;
        if (h.kind == HeadPart::Kind::Suffix) {
            ++suffixes;
            if (kSubjectTeh.count(h.text))
                codes.insert(u"تف");
            if (kKaf.count(h.text))
                codes.insert(u"كخ");
            if (kHa.count(h.text))
                codes.insert(u"هغ");
        }
    }
    if (prefixes > 0)
        codes.insert(u"سق");
    if (prefixes <= 4)
        codes.insert(u"سق" + std::u16string(1, char16_t(u'0' + prefixes)));
    if (suffixes > 0)
        codes.insert(u"لق");
    if (suffixes <= 4)
        codes.insert(u"لق" + std::u16string(1, char16_t(u'0' + suffixes)));
    if (head.size() <= 6)
        codes.insert(u"ج" + std::u16string(1, char16_t(u'0' + head.size())));

    // Codes in the order of the code table; head segments are not repeated as code fields.
    const auto& vocabulary = CodeVocabulary::instance();
    std::vector<std::pair<size_t, std::u16string>> ordered;
    for (const auto& c : codes) {
        const auto row = vocabulary.indexOf(c);
        if (!row)
            throw std::runtime_error("datagen emits a code that is not in the code table");
        ordered.emplace_back(*row, c);
    }
    std::sort(ordered.begin(), ordered.end());

    WordEntry out;
    out.tag = u"/";
    for (const auto& h : head)
        out.tag += h.text + u"/";
    out.tag += u"./";
    for (const auto& [row, c] : ordered)
        out.tag += c + u"/";
    for (size_t i = 0; i < rootParts.size(); ++i) {
        if (i)
            out.root += u"/";
        out.root += rootParts[i];
    }
    out.headSegments = static_cast<int>(head.size());
    return out;
}

} // namespace mizwar::datagen
