#pragma once

#include "sources.h"

#include <map>
#include <string>
#include <vector>

namespace mizwar::datagen {

// The vowel class of each form-I verb lemma of a three-letter root, as its code (ف1 فَعَلَ-يَفْعُلُ …
// ف6 فَعِلَ-يَفْعِلُ): the vowel of the second radical in the lemma (the past) and, over the
// lemma's imperfect and imperative forms in the text, the vowel most often on the second radical
// (on the first where the second is doubled or a long vowel). Lemmas whose vowels cannot be read
// (a hollow past, no present form in the text) are left out.
std::map<std::string, std::u16string> formOneVowelClasses(const std::vector<CorpusWord>& words);

} // namespace mizwar::datagen
