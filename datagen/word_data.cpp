#include "word_data.h"

#include "grammar/code_vocabulary.h"
#include "morphology_codes.h"
#include "recitation_codes.h"
#include "syntax_codes.h"
#include "text_rules.h"
#include "word_facts.h"

#include <algorithm>
#include <stdexcept>

namespace mizwar::datagen {

namespace {

bool isSmallSign(char16_t c) {
    return c >= 0x06D6 && c <= 0x06ED;
}

// Particle lemmas whose code is the particle itself.
const std::map<std::string, std::u16string> kParticleLemmaCodes = {
    {"<in~", u"إنّ"},    {"<in", u"إن"},         {">an~", u"أنّ"},   {">an", u"أن"},
    {"ka>an~", u"كأنّ"}, {"wayoka>an~", u"كأنّ"}, {"ka>an", u"كأن"}, {"la`kin~", u"لكنّ"},
    {"la`kin", u"لكن"}, {"naEam", u"نَعم"},      {"kam", u"كَم"},    {"min", u"مِن"},
    {"r~ub", u"رب"},    {"man", u"مَن"},         {"vam~", u"ثَم"},   {"niEoma", u"نِعم"},
    {"bi}osa", u"بئس"}, {"EasaY", u"عس"},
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

// Whether `mark` is written on the last letter of a form (the yeh of نِىَ, not the nun's kasra).
bool lastLetterHasMark(std::u16string_view form, char16_t mark) {
    for (size_t i = form.size(); i-- > 0;) {
        if (isLetter(form[i]))
            return false;
        if (form[i] == mark)
            return true;
    }
    return false;
}

// The suffix as one or more head segments.
std::vector<std::u16string> suffixSegments(const Segment& s) {
    const std::u16string bare = writtenBare(s.form);
    const std::string& per = s.feature("PER");
    const std::string& gen = s.feature("GEN");
    if (s.tag == "EMPH" || s.feature("AFFIX") == "+n:EMPH")
        return {hasMark(s.form, 0x0651) ? u"نّ" : u"نْ"};
    if (s.tag == "VOC")
        return {u"م"}; // the mim of اللهمّ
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
    if (per == "1" && s.feature("NUM") == "P")
        return {u"نا"}; // also "نَٰ" with a dagger alef and "ا" after a doubled nun (إِنَّا)
    if ((bare == u"ني" || bare == u"نى" || bare == u"ن") && per == "1")
        return {u"نِ", lastLetterHasMark(s.form, 0x064E) && bare != u"ن" ? u"يَ" : u"ي"};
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

// The lemma in Arabic without a shadda on its first letter (or on the letter after a leading
// "ال"): the corpus writes the article's assimilation into a few lemmas (لّعلّ، تّورىة، الّذى), which
// would give one word two spellings.
std::u16string lemmaLetters(const std::string& lemma) {
    std::u16string a = buckwalterToArabic(lemma);
    size_t letters = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const char16_t c = a[i];
        if (c == 0x0651) {
            const bool afterArticle =
                letters == 2 && (a[0] == 0x0671 || a[0] == u'\u0627') && a[1] == u'\u0644';
            if (letters == 1 || afterArticle) {
                a.erase(i--, 1);
            }
            continue;
        }
        if (!isMark(c) && !isSmallSign(c) && c != 0x0653 && c != 0x0654 && c != 0x0640)
            ++letters;
    }
    return a;
}

// A lemma without marks except the shadda.
std::u16string lemmaWithoutVowels(const std::string& lemma) {
    std::u16string out;
    for (char16_t c : lemmaLetters(lemma)) {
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
    for (char16_t c : lemmaLetters(lemma)) {
        if (isSmallSign(c) || c == 0x0653 || c == 0x0654 || c == 0x0640 || c == 0x0670 ||
            (c >= u'0' && c <= u'9'))
            continue;
        out += c == 0x0671 ? u'\u0627' : c;
    }
    return out;
}

} // namespace

WordDataBuilder::WordDataBuilder(const std::vector<CorpusWord>& words, const Treebank* treebank)
    : corpusFacts_(words), treebank_(treebank) {
    if (treebank_) {
        for (const auto& w : words)
            corpusIndex_[{w.surah, w.verse, w.word}] = &w;
        // A verb is transitive too where the treebank gives it an object word.
        corpusFacts_.transitiveLemmas.merge(verbLemmasWithObject(*treebank_, corpusIndex_));
    }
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
    // لعلّ is written without its shadda, as the code table's «لعل.مت» names it; no other
    // particle is spelt لعل.
    if (stem.feature("LEM") == "laEal~" || stem.feature("LEM") == "l~aEal~")
        return u"لعل";
    // ثُمَّ (then) is written ثم; ثَمَّ (there) keeps the fatha that tells it apart, as its code.
    if (stem.feature("LEM") == "vum~")
        return u"ثم";
    if (stem.feature("LEM") == "vam~")
        return u"ثَم";
    if (stem.has("ROOT"))
        return buckwalterToArabic(stem.feature("ROOT"));
    if (stem.has("LEM"))
        return lemmaEntry(stem.feature("LEM"));
    return writtenBare(stem.form);
}

namespace {

// Head segments that are also codes of their own (prefix and suffix codes).
const std::set<std::u16string> kSubjectTeh = {u"تُ", u"تَ", u"تِ", u"تما", u"تم", u"تن"};
const std::set<std::u16string> kKaf = {u"كَ", u"كِ", u"كما", u"كم", u"كن"};
const std::set<std::u16string> kHa = {u"ه", u"ها", u"هُما", u"هُم", u"هُن"};

} // namespace

WordEntry WordDataBuilder::build(const CorpusWord& word) const {
    return build(word, WordContext{});
}

WordEntry WordDataBuilder::build(const CorpusWord& word, const WordContext& context) const {
    std::vector<HeadPart> head;
    std::vector<std::u16string> rootParts;
    std::set<std::u16string> codes;
    const auto add = [&](std::u16string text, HeadPart::Kind kind) {
        head.push_back({std::move(text), kind});
    };

    bool hasPrepositionPrefix = false;
    bool elidedYeh = false;
    for (const auto& s : word.segments) {
        if (s.kind != Segment::Kind::Prefix)
            continue;
        add(prefixSegment(s), HeadPart::Kind::Prefix);
        const std::string& affix = s.feature("AFFIX");
        if (s.tag == "P")
            hasPrepositionPrefix = true;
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
            // The first base is written with the corpus root where the stem has one (كُلَّمَا:
            // كلل), as the same base is when the corpus gives it a stem of its own (بَعْدَمَا).
            const std::u16string first = s.has("ROOT") ? entry : f->second.first;
            add(first, HeadPart::Kind::Stem);
            add(f->second.second, HeadPart::Kind::Stem);
            rootParts.push_back(first + u"/" + f->second.second);
        } else if (startsWith(entry, u"ال") && entry.size() > 2 &&
                   (lemma == "{ll~ah" || lemma.rfind("{ll~ahum", 0) == 0 ||
                    // the relatives, also where the corpus tags them conditional
                    // (ٱلَّذِينَ in 22 words): the written form is the same
                    lemma.rfind("{l~a", 0) == 0 ||
                    (s.has("ROOT") && s.feature("ROOT") == "Alh" && s.tag == "PN"))) {
            // "ال" split from Allah, Allahumma and the relatives.
            add(u"ال", HeadPart::Kind::Prefix);
            add(s.has("ROOT") ? entry : entry.substr(2), HeadPart::Kind::Stem);
            // (the lemma's article shadda is already gone, so no segment starts with a mark)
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
        } else if (lemma == ">ay~uhaA" && (endsWith(bare, u"ها") || endsWith(bare, u"ه"))) {
            // أَيُّهَا, after the vocative يا or alone (أَيُّهَ ٱلثَّقَلَانِ): أيّ and the ها of
            // attention.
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
        } else if (s.tag == "PRON" && hasPrepositionPrefix) {
            // لَهُمْ، بِكَ: the pronoun after a prefixed preposition is written as the suffix it is.
            const auto parts = suffixSegments(s);
            for (const auto& p : parts)
                add(p, HeadPart::Kind::Stem);
            rootParts.push_back(entry);
        } else {
            add(entry, HeadPart::Kind::Stem);
            rootParts.push_back(entry);
        }

        if (auto p = kParticleLemmaCodes.find(lemma); p != kParticleLemmaCodes.end())
            codes.insert(p->second);
        if (s.tag == "INTG")
            codes.insert(u"سه");
        if (s.tag == "P")
            codes.insert(u"حج");
        if (s.tag == "NEG")
            codes.insert(u"نف");
        if (s.tag == "PRO")
            codes.insert(u"نه");
        if (s.tag == "INL")
            codes.insert(u"قط");
    }

    for (const auto& s : word.segments) {
        if (s.kind != Segment::Kind::Suffix)
            continue;
        const auto parts = suffixSegments(s);
        if (s.tag == "PRON" && s.feature("PER") == "1" && s.feature("NUM") != "P") {
            const std::u16string bare = writtenBare(s.form);
            if (bare.empty() || bare == u"ن")
                elidedYeh = true;
            if (bare == u"ي" || bare == u"ى" || bare == u"ني" || bare == u"نى") {
                // The yeh's own marks (not those of the protecting nun before it).
                if (lastLetterHasMark(s.form, 0x064E))
                    codes.insert(u"ي3"); // written with a fatha
                else if (!lastLetterHasMark(s.form, 0x0651) && !lastLetterHasMark(s.form, 0x0650))
                    codes.insert(u"ي1"); // written without a vowel
            }
            // The yeh of the speaker merged into a stem's final yeh (عَلَيَّ).
            if (bare.empty() && !word.segments.empty()) {
                const Segment& stem = *analyseWord(word).main;
                if (hasMark(stem.form, 0x0651) && (writtenBare(stem.form).ends_with(u"ي") ||
                                                   writtenBare(stem.form).ends_with(u"ى")))
                    codes.insert(u"يّ");
            }
        }
        if (s.tag == "PRON") {
            const std::u16string bare = writtenBare(s.form);
            if (bare == u"تمو" || bare == u"كمو")
                codes.insert(u"وش");
        }
        for (const auto& p : parts)
            add(p, HeadPart::Kind::Suffix);
    }
    // Not written at all; a yeh merged into the stem's doubled yeh (عَلَيَّ) is not dropped.
    if (elidedYeh && !codes.count(u"يّ"))
        codes.insert(u"ي2");

    const WordFacts facts = analyseWord(word);
    addMorphologyCodes(word, facts, context, corpusFacts_, codes);
    addRecitationCodes(word, facts, context, codes);
    if (treebank_)
        addSyntaxCodes(word, facts, *treebank_, corpusIndex_, codes);
    addSyntaxGroupCodes(codes);

    if (head.empty() || rootParts.empty())
        throw std::runtime_error("corpus word without a stem at " + std::to_string(word.surah) +
                                 ":" + std::to_string(word.verse) + ":" +
                                 std::to_string(word.word));

    int prefixes = 0, suffixes = 0;
    for (const auto& h : head) {
        if (h.kind == HeadPart::Kind::Prefix)
            ++prefixes;
        if (h.kind == HeadPart::Kind::Suffix)
            ++suffixes;
        // Suffixes, and a pronoun written after a prefixed preposition.
        if (h.kind != HeadPart::Kind::Prefix) {
            if (kSubjectTeh.count(h.text))
                codes.insert(u"تف");
            if (kKaf.count(h.text))
                codes.insert(u"كخ");
            if (kHa.count(h.text))
                codes.insert(u"هغ");
            if (h.text == u"كْ")
                codes.insert(u"كخ");
            if (h.text == u"يَ" || h.text == u"يّ")
                codes.insert(u"ي"); // the speaker's yeh, however it is written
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
        if (std::any_of(head.begin(), head.end(), [&](const HeadPart& h) { return h.text == c; }))
            continue;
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
