#pragma once

#include "word_facts.h"

#include <set>
#include <string>

namespace mizwar::datagen {

// The codes of phonological change (إعلال) of a verb or derived noun of a three-letter root: a
// weak or hamza radical dropped (ح…، حذل), changed into another letter (قل…) or giving its vowel
// to the letter before it (نل…), read by placing the root's radicals in the written stem.
void addWeakLetterCodes(const Segment& stem, const WordFacts& facts,
                        std::set<std::u16string>& codes);

} // namespace mizwar::datagen
