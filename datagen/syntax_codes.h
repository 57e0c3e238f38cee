#pragma once

#include "treebank.h"
#include "word_facts.h"

#include <map>
#include <set>
#include <string>

namespace mizwar::datagen {

using CorpusIndex = std::map<WordLocation, const CorpusWord*>;

// The syntactic codes (class B) of a word the treebank covers: its function (ب), its governor (ع),
// word order (دم، خر), ellipsis (حذ), hidden pronouns (ست4، ست5، س1–س4), the place of a built word
// (رف2، نص2، حل1، حل2), condition and answer (فش، جش، جط) and the vocative without يا (يا1). Words
// the treebank does not cover get none. `words` finds the corpus word of a treebank node.
void addSyntaxCodes(const CorpusWord& word, const WordFacts& facts, const Treebank& treebank,
                    const CorpusIndex& words, std::set<std::u16string>& codes);

// The lemmas of the verbs that have an object (an obj edge) somewhere in the treebank: with the
// object pronouns and passive forms of the morphology, what makes a verb transitive (عد).
std::set<std::string> verbLemmasWithObject(const Treebank& treebank, const CorpusIndex& words);

// The groups that take in codes of other classes as well (ب53، ب55: a pronoun suffix is the noun of
// كان or إنّ everywhere in the text).
void addSyntaxGroupCodes(std::set<std::u16string>& codes);

} // namespace mizwar::datagen
