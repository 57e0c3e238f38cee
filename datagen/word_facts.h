#pragma once

#include "sources.h"

#include <string>
#include <vector>

namespace mizwar::datagen {

// What an attached pronoun stands for in its word (the pronoun-role rule): on a verb the first
// pronoun suffix is the subject unless the verb's form has no subject suffix, later suffixes are
// objects; a suffix on an accusative particle (إنّ and its sisters) is its noun, in nasb; a
// suffix on any other host is in jarr.
enum class PronounRole { None, Subject, Object, Nasb, Jarr };

// A corpus word taken apart once, for the code rules.
struct WordFacts {
    std::vector<const Segment*> prefixes, stems, suffixes;
    const Segment* main = nullptr;            // the last stem: the word's base
    std::vector<PronounRole> suffixRoles;     // parallel to `suffixes`
    bool pronounStemAfterPreposition = false; // لَهُمْ: a prefixed preposition and a PRON stem
    bool prepositionBeforeMain = false;       // a prepositional prefix or a P stem before the base

    bool hasPrefix(std::string_view affix) const;
    bool hasPrefixTag(std::string_view tag) const;
    bool hasSuffixTag(std::string_view tag) const;
    bool isVerb() const { return main && main->tag == "V"; }
    // The first pronoun suffix in the subject role, or nullptr.
    const Segment* subjectSuffix() const;
    // Whether the form of this verb stem carries its subject as a suffix.
    static bool verbHasSubjectSuffix(const Segment& verb);
};

WordFacts analyseWord(const CorpusWord& word);

// Nominal parts of speech (the noun codes) and particles that are never nouns.
bool isNominalTag(std::string_view tag);
bool isParticleTag(std::string_view tag);
// An interrogative or conditional stem that is a noun (مَن، ما، متى …) rather than a particle
// (هل، إنْ، لو …).
bool isNominalToolStem(const Segment& s);

// The root letters in Arabic (hamza as ء), empty without a root.
std::u16string rootLetters(const Segment& s);

// The word's whole written form: its segments' forms joined (the Uthmani spelling).
std::u16string wordForm(const CorpusWord& word);

} // namespace mizwar::datagen
