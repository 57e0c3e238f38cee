#pragma once

#include "sources.h"
#include "text_rules.h"
#include "treebank.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mizwar::datagen {

// What datagen reads: the two Tanzil texts (one string per verse, text order) and the corpus.
struct SourceTexts {
    std::vector<std::u16string> uthmani;
    std::vector<std::u16string> simple;
    std::vector<CorpusWord> corpus;
    // The corpus treebank, when it is among the sources (it adds the syntactic codes).
    std::optional<Treebank> treebank;
};

// The five carried lists.
struct CarriedLists {
    std::vector<std::u16string> uthmaniSeparated;     // fas.txt
    std::vector<std::u16string> standardSeparated;    // imlai_fsl
    std::vector<std::u16string> tags;                 // lw_dmj
    std::vector<std::u16string> roots;                // blw_dmj
    std::vector<std::u16string> interrogativeMaLines; // 116 lines
};

// The figures of the data report.
struct TextFigures {
    int64_t lines = 0;
    int64_t wordsMerged = 0;
    int64_t wordsSeparated = 0;
    int64_t wawSplits = 0;
    int64_t wawUnplaced = 0;    // standard text only
    int64_t wholeTextChars = 0; // the merged lines joined by one space
    std::map<std::string, int64_t> wawSplitsByKind;
    std::map<std::pair<char16_t, char16_t>, CodePointTally> codePoints;
    int64_t droppedTokens = 0; // standard text: pause-mark and sajdah tokens
};

struct WordFigures {
    int64_t tags = 0;
    int64_t roots = 0;
    int64_t distinctRoots = 0;
    int64_t distinctCodeFields = 0;
    std::array<int64_t, 8> headSegments{}; // [k] = tag strings whose head has k segments (7 = more)
    int64_t maxCodeFields = 0;
    int64_t maxTagLength = 0;
    int64_t minTagLength = 0;
    int64_t maxRootLength = 0;
    int64_t tagsStartingWaw = 0;                    // "/و/"
    int64_t tagsStartingWawFatha = 0;               // "/وَ/"
    std::map<std::u16string, int64_t> wordsPerCode; // words whose tag holds "/code/"
    int64_t treebankWords = -1; // corpus words the treebank covers; -1 without the treebank
};

struct GeneratedData {
    CarriedLists lists;
    TextFigures uthmani;
    TextFigures standard;
    WordFigures words;
    std::vector<std::string> notes; // plain-words remarks for the report
};

// Runs every datagen step on the sources. Throws std::runtime_error when the sources do not fit
// together (verse counts, the corpus forms against the Uthmani words).
GeneratedData generateCarriedData(const SourceTexts& sources);

// The verses of the interrogative-ma option (surah, verse), in the order of `ma_istifhamia`.
const std::vector<std::pair<int, int>>& interrogativeMaJoinVerses();
const std::vector<std::pair<int, int>>& interrogativeMaSplitVerses();

// Mode 1: the space after the word `maIndex` (0-based) of `line` is removed.
std::u16string joinAfterWord(std::u16string_view line, size_t maIndex);
// Mode 2: a space is put inside word `wordIndex` before the "ل" that follows "ما".
std::u16string splitMaLam(std::u16string_view line, size_t wordIndex);

} // namespace mizwar::datagen
