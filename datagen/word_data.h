#pragma once

#include "sources.h"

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
// where they tell two morphemes apart; codes = the grammatical codes the corpus states directly,
// in the order of the code table.
class WordDataBuilder {
public:
    // `words` is the whole corpus: it is scanned once for lemmas that read alike without marks.
    explicit WordDataBuilder(const std::vector<CorpusWord>& words);

    WordEntry build(const CorpusWord& word) const;

    // The codes this builder can emit, and for each the rule it follows (for the data report).
    static const std::map<std::u16string, std::string>& derivedCodeRules();

private:
    std::u16string lemmaEntry(const std::string& lemma) const;
    std::u16string stemEntry(const Segment& stem) const;
    std::set<std::string> vocalisedLemmas_;
};

// The written form of a segment without marks and small signs (alef wasla as alef).
std::u16string writtenBare(std::u16string_view form);

} // namespace mizwar::datagen
