#pragma once

#include "morphology_codes.h"
#include "word_facts.h"

#include <set>
#include <string>

namespace mizwar::datagen {

// The recitation and spelling codes (class C), read from the vocalised Uthmani form of the word
// and the first letters of the next word of the verse: the rules of the silent nun and tanwin
// and of the silent mim, the article's lam, assimilation of like letters, the kinds of madd and
// the two hamzas.
void addRecitationCodes(const CorpusWord& word, const WordFacts& facts, const WordContext& context,
                        std::set<std::u16string>& codes);

} // namespace mizwar::datagen
