#pragma once

#include "morphology_codes.h"
#include "sources.h"
#include "syntax_codes.h"
#include "treebank.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace mizwar::datagen {

// The carried entries of one word: its tag string (`lw_dmj`) and its root (`blw_dmj`).
struct WordEntry {
    std::u16string tag;
    std::u16string root;
    int headSegments = 0;
};

// Turns corpus words into tag strings and roots.
//
// Root: the corpus root in Arabic letters; without one, the lemma (marks dropped except the
// shadda, and kept whole where two lemmas would otherwise read alike, as "مِن" and "مَن"); a stem
// with neither gets its own written form; two stems (or a fused base) give both, joined by "/".
//
// Tag string: "/" head "/./" codes, head = prefixes, stems, suffixes as written, marks kept only
// where they tell two morphemes apart; codes = the grammatical codes of the code table whose rule
// marks the word (each rule is the one its row of the code table states), in table order. A code
// that is also a head segment of the word is not repeated among the codes.
class WordDataBuilder {
public:
    // `words` is the whole corpus: it is scanned once for lemmas that read alike without marks and
    // for the verbs seen with an object. `treebank`, when given, adds the syntactic codes of the
    // words it covers; it must outlive the builder.
    explicit WordDataBuilder(const std::vector<CorpusWord>& words,
                             const Treebank* treebank = nullptr);

    // A word on its own (no neighbours: the codes that look at the next word are left out).
    WordEntry build(const CorpusWord& word) const;
    WordEntry build(const CorpusWord& word, const WordContext& context) const;

private:
    std::u16string lemmaEntry(const std::string& lemma) const;
    std::u16string stemEntry(const Segment& stem) const;
    std::set<std::string> vocalisedLemmas_;
    CorpusFacts corpusFacts_;
    const Treebank* treebank_ = nullptr;
    CorpusIndex corpusIndex_;
};

// The written form of a segment without marks and small signs (alef wasla as alef).
std::u16string writtenBare(std::u16string_view form);

} // namespace mizwar::datagen
