#pragma once

#include "sources.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace mizwar::datagen {

// The treebank file of the corpus (QAC 2.0 syntax), relative to the sources folder. It covers
// only part of the text (surahs 1-8, 9:1-91 and 59-114).
inline constexpr const char* kSyntaxFile = "qac-2.0/syntax.txt";

using WordLocation = std::tuple<int, int, int>; // surah, verse, word

// One node of a dependency graph: a word's segment, a word left out of the text (an elided
// pronoun, verb or noun) or a phrase over a run of nodes.
struct TreeNode {
    enum class Kind { Word, Elided, Phrase } kind = Kind::Word;
    WordLocation word{0, 0, 0}; // Word: the word it belongs to
    int segment = 0;            // Word: 0-based among the word's segments other than the article
    int segmentsOfWord = 1;     // Word: how many nodes the word has in this graph
    bool reference = false;     // Word: a word of an earlier graph, repeated for its edges
    std::string tag;            // Elided and Phrase: the part of speech or phrase type
    std::u16string text;        // Elided: the written pronoun, "*" for a left-out word
    int first = 0, last = 0;    // Phrase: its first and last node
};

struct TreeEdge {
    std::string relation;
    int child = 0;
    int head = 0;
};

struct TreeGraph {
    std::map<int, TreeNode> nodes; // by node number ("n3" is 3)
    std::vector<TreeEdge> edges;
};

// The treebank read into graphs, with the graphs each word takes part in.
class Treebank {
public:
    // Throws std::runtime_error naming the line when the text is not of the treebank's form.
    static Treebank parse(std::string_view text);

    // Whether the treebank annotates this word (declares it in a graph, not only refers to it).
    bool covers(const WordLocation& word) const { return covered_.count(word) != 0; }
    size_t coveredWords() const { return covered_.size(); }

    const std::vector<TreeGraph>& graphs() const { return graphs_; }
    // The graphs in which a word has nodes (declared or referred to).
    const std::vector<size_t>& graphsOf(const WordLocation& word) const;

private:
    std::vector<TreeGraph> graphs_;
    std::map<WordLocation, std::vector<size_t>> byWord_;
    std::map<WordLocation, bool> covered_;
};

} // namespace mizwar::datagen
