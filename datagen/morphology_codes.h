#pragma once

#include "word_facts.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace mizwar::datagen {

// The neighbours of a word inside its verse (codes that look at the next or previous word).
struct WordContext {
    const CorpusWord* previous = nullptr;
    const CorpusWord* next = nullptr;
    bool verseEnd = false;
};

// Facts gathered over the whole corpus before any word is tagged.
struct CorpusFacts {
    // Verb lemmas seen with an object (an object pronoun or a passive form): transitive.
    std::set<std::string> transitiveLemmas;
    // Noun lemmas seen in the genitive with a fatha, without the article or annexation: diptotes.
    std::set<std::string> diptoteLemmas;
    // Form-I verb lemmas and their vowel class code (ف1-ف6).
    std::map<std::string, std::u16string> verbVowelClasses;
    explicit CorpusFacts(const std::vector<CorpusWord>& words);
    CorpusFacts() = default;
};

// The codes the corpus morphology states for a word (class A), and those that follow by rule from
// its lemma, root, verb form and written form (class D).
void addMorphologyCodes(const CorpusWord& word, const WordFacts& facts, const WordContext& context,
                        const CorpusFacts& corpus, std::set<std::u16string>& codes);

// Skeleton of an Arabic text for comparing spellings: letters only, the alef forms and the hamza
// seats dropped, ى read as ي.
std::u16string spellingSkeleton(std::u16string_view text);

} // namespace mizwar::datagen
