/*
 * Parses the treebank text into dependency graphs. Lines are read one at a time: "go" closes the
 * current graph, and a "-- words", "-- phrases" or "-- edges" header sets how the following lines
 * are read. finish() appends the graph and indexes it. byWord_ gets the graph's index once per
 * word, whether the word is declared or only referred to, and covered_ gets only declared words.
 * Any malformed line throws with its 1-based line number.
 */
#include "treebank.h"

#include "base/utf.h"

#include <stdexcept>

namespace mizwar::datagen {

namespace {

std::string_view trim(std::string_view s) {
    // Trimming the carriage return too lets files with CRLF line ends parse.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

[[noreturn]] void fail(size_t lineNo, std::string_view line) {
    throw std::runtime_error("treebank line " + std::to_string(lineNo) +
                             " is not of the treebank's form: " + std::string(line));
}

// "n12" -> 12.
int nodeNumber(std::string_view s, size_t lineNo, std::string_view line) {
    // The number is trimmed first, so "n12 " parses, while "n", "n1a" and "12" fail. Each digit
    // steps n as n * 10 + digit.
    s = trim(s);
    if (s.size() < 2 || s[0] != 'n')
        fail(lineNo, line);
    int n = 0;
    for (char c : s.substr(1)) {
        if (c < '0' || c > '9')
            fail(lineNo, line);
        n = n * 10 + (c - '0');
    }
    return n;
}

WordLocation location(std::string_view s, size_t lineNo, std::string_view line) {
    // The form "surah:verse:word" takes exactly two colons and digits only, with no spaces, so
    // "2:255:3" gives (2, 255, 3). An empty field reads as 0.
    int parts[3] = {0, 0, 0};
    int k = 0;
    for (char c : s) {
        if (c == ':') {
            if (++k > 2)
                fail(lineNo, line);
        } else if (c >= '0' && c <= '9') {
            parts[k] = parts[k] * 10 + (c - '0');
        } else {
            fail(lineNo, line);
        }
    }
    if (k != 2)
        fail(lineNo, line);
    return {parts[0], parts[1], parts[2]};
}

} // namespace

Treebank Treebank::parse(std::string_view text) {
    Treebank tb;
    TreeGraph graph;
    enum class Section { None, Words, Phrases, Edges } section = Section::None;
    size_t lineNo = 0;
    const auto finish = [&] {
        // An empty graph is not stored, so repeated "go" lines or a closing "go" before the end
        // add no graphs.
        if (graph.nodes.empty() && graph.edges.empty())
            return;
        const size_t index = tb.graphs_.size();
        // A word split into several segment nodes would otherwise push the same graph index more
        // than once.
        std::map<WordLocation, bool> seen;
        for (const auto& [n, node] : graph.nodes)
            if (node.kind == TreeNode::Kind::Word && !seen.count(node.word)) {
                seen[node.word] = true;
                tb.byWord_[node.word].push_back(index);
                // A word that is only referred to here still counts as covered if another graph
                // declares it; covered_ entries are never removed.
                if (!node.reference)
                    tb.covered_[node.word] = true;
            }
        tb.graphs_.push_back(std::move(graph));
        graph = TreeGraph{};
    };
    size_t pos = 0;
    // The <= reads a last line that has no trailing newline; when the text ends in '\n', the extra
    // empty line is skipped.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty())
            continue;
        if (line == "go") {
            finish();
            section = Section::None;
            continue;
        }
        if (line == "-- words") {
            section = Section::Words;
            continue;
        }
        if (line == "-- phrases") {
            section = Section::Phrases;
            continue;
        }
        if (line == "-- edges") {
            section = Section::Edges;
            continue;
        }
        const size_t open = line.find('(');
        // The first '(' and the last ')' bound the content, so parentheses inside it do not end it
        // early.
        const size_t close = line.rfind(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            fail(lineNo, line);
        const std::string_view inside = line.substr(open + 1, close - open - 1);
        if (section == Section::Edges) {
            const size_t dash = inside.find(" - ");
            if (dash == std::string_view::npos)
                fail(lineNo, line);
            // "relation (nA - nB)" stores nA as the child and nB as the head; for example "subj
            // (n2 - n1)" gives child 2 and head 1.
            graph.edges.push_back({std::string(trim(line.substr(0, open))),
                                   nodeNumber(inside.substr(0, dash), lineNo, line),
                                   nodeNumber(inside.substr(dash + 3), lineNo, line)});
            continue;
        }
        const size_t eq = line.find(" = ");
        // The " = " must come before the '(' so that one inside the parentheses is not taken as
        // the separator.
        if (eq == std::string_view::npos || eq > open)
            fail(lineNo, line);
        const std::string_view names = line.substr(0, eq);
        const std::string_view what = trim(line.substr(eq + 3, open - eq - 3));
        std::vector<int> numbers;
        size_t p = 0;
        // Names are separated by commas and each is trimmed by nodeNumber, so "n3, n4" reads as
        // {3, 4}.
        while (p < names.size()) {
            size_t comma = names.find(',', p);
            if (comma == std::string_view::npos)
                comma = names.size();
            numbers.push_back(nodeNumber(names.substr(p, comma - p), lineNo, line));
            p = comma + 1;
        }
        if (section == Section::Phrases) {
            const size_t dash = inside.find(" - ");
            if (dash == std::string_view::npos || numbers.size() != 1)
                fail(lineNo, line);
            TreeNode node;
            node.kind = TreeNode::Kind::Phrase;
            node.tag = std::string(what);
            node.first = nodeNumber(inside.substr(0, dash), lineNo, line);
            node.last = nodeNumber(inside.substr(dash + 3), lineNo, line);
            // A node number used twice in one graph keeps the later node.
            graph.nodes[numbers[0]] = node;
            continue;
        }
        // A content line before any header, or after "go" but before the next header, is an error.
        if (section != Section::Words)
            fail(lineNo, line);
        if (what == "word" || what == "reference") {
            const WordLocation loc = location(inside, lineNo, line);
            // Each listed node is one segment of the word, in order: "n3,n4 = word (1:1:2)" makes
            // n3 segment 0 and n4 segment 1, both with segmentsOfWord 2.
            for (size_t k = 0; k < numbers.size(); ++k) {
                TreeNode node;
                node.word = loc;
                node.segment = static_cast<int>(k);
                node.segmentsOfWord = static_cast<int>(numbers.size());
                node.reference = what == "reference";
                graph.nodes[numbers[k]] = node;
            }
        } else {
            // Any other "what" is an elided node: its tag is that word, and the text inside the
            // parentheses is converted from UTF-8.
            if (numbers.size() != 1)
                fail(lineNo, line);
            TreeNode node;
            node.kind = TreeNode::Kind::Elided;
            node.tag = std::string(what);
            node.text = utf8ToUtf16(inside);
            graph.nodes[numbers[0]] = node;
        }
    }
    // Stores the last graph when the text does not end with "go".
    finish();
    return tb;
}

const std::vector<size_t>& Treebank::graphsOf(const WordLocation& word) const {
    // A static empty vector keeps the returned reference valid for words that are in no graph.
    static const std::vector<size_t> none;
    const auto it = byWord_.find(word);
    return it == byWord_.end() ? none : it->second;
}

} // namespace mizwar::datagen
