/*
 * Derives a set of syntax codes for one corpus word from the dependency graphs of a treebank, plus
 * related queries over those graphs. addSyntaxCodes looks, in each graph that covers the word, for
 * the node whose segment is facts.main, then walks every edge. Edges that node heads add codes for
 * predicates and hidden pronoun subjects; edges where it, or a phrase it begins, is the child add
 * codes by relation, word order, governor and case. segmentOf links treebank nodes back to corpus
 * segments for all the helpers. addSyntaxGroupCodes only adds codes implied by ones already
 * present, and verbLemmasWithObject scans all graphs for verbs heading an obj edge.
 */
#include "syntax_codes.h"

namespace mizwar::datagen {

namespace {

using Codes = std::set<std::u16string>;

// The corpus segment a word node stands for: nodes follow the word's segments without the
// article; where the treebank segments a word otherwise, its nodes stand for the base.
const Segment* segmentOf(const TreeNode& n, const CorpusIndex& words) {
    if (n.kind != TreeNode::Kind::Word)
        return nullptr;
    const auto it = words.find(n.word);
    if (it == words.end())
        return nullptr;
    std::vector<const Segment*> segments;
    for (const auto& s : it->second->segments)
        if (!(s.kind == Segment::Kind::Prefix && s.feature("AFFIX") == "Al+"))
            segments.push_back(&s);
    // The node's index is used directly only when the node count matches the word's segment count
    // without its Al+ prefix. For segments Al+, stem and suffix, there are two candidates, so a
    // node with segmentsOfWord 2 and segment 1 maps to the suffix.
    if (static_cast<int>(segments.size()) == n.segmentsOfWord &&
        n.segment < static_cast<int>(segments.size()))
        return segments[static_cast<size_t>(n.segment)];
    // In any other case, the last Stem segment wins, and a word without a stem gives nullptr.
    const Segment* base = nullptr;
    for (const auto& s : it->second->segments)
        if (s.kind == Segment::Kind::Stem)
            base = &s;
    return base;
}

bool isBeforeInText(const WordLocation& a, const WordLocation& b) {
    return a < b;
}

// Pairs a graph with the corpus index so node and segment lookups need only a node id. It holds
// references, so it must not outlive either of them.
struct GraphView {
    const TreeGraph& g;
    const CorpusIndex& words;

    const TreeNode* node(int n) const {
        const auto it = g.nodes.find(n);
        return it == g.nodes.end() ? nullptr : &it->second;
    }
    // The word where a node (or a phrase) begins, if any.
    const TreeNode* firstWordNode(int n) const {
        // Descends through each phrase's first child until a word node is reached; an elided node
        // or an unknown id ends in nullptr. The 64-step cap ends the walk with nullptr on a cycle
        // or an overly deep chain.
        for (int guard = 0; guard < 64; ++guard) {
            const TreeNode* x = node(n);
            if (!x || x->kind != TreeNode::Kind::Phrase)
                return x && x->kind == TreeNode::Kind::Word ? x : nullptr;
            n = x->first;
        }
        return nullptr;
    }
    const Segment* segment(int n) const {
        const TreeNode* x = node(n);
        return x ? segmentOf(*x, words) : nullptr;
    }
};

// These relations give their child the governor of what it follows; inheritedGovernor climbs past
// them.
bool isTawabi(const std::string& rel) {
    return rel == "adj" || rel == "app" || rel == "conj" || rel == "emph";
}

// The governor code of a head node.
std::u16string governorCode(const GraphView& v, int head) {
    // Picks the code from the head's kind first, then from its segment's tag in a fixed order:
    // elided, IMPN, V (split by SP kaAn or kaAd), ACC, P, nominal, then everything else. For
    // nominals, the DERIV feature chooses between two codes. A phrase head, or a head with no
    // mapped segment, gives an empty string, which callers skip.
    const TreeNode* h = v.node(head);
    if (!h)
        return u"";
    if (h->kind == TreeNode::Kind::Elided)
        return u"ع7";
    if (h->kind == TreeNode::Kind::Phrase)
        return u"";
    const Segment* s = segmentOf(*h, v.words);
    if (!s)
        return u"";
    if (s->tag == "IMPN")
        return u"ع1";
    if (s->tag == "V") {
        const std::string& sp = s->feature("SP");
        return sp == "kaAn" || sp == "kaAd" ? u"ع6" : u"ع9";
    }
    if (s->tag == "ACC")
        return u"ع4";
    if (s->tag == "P")
        return u"ع5";
    if (isNominalTag(s->tag) || isNominalToolStem(*s))
        return s->has("DERIV") ? u"ع3" : u"ع2";
    return u"ع8";
}

// The governor of a node that follows another (a tabi'): the governor of what it follows.
std::u16string inheritedGovernor(const GraphView& v, int n, int depth = 0) {
    // Uses the first edge whose child is n. If that edge is itself one of these following
    // relations, it climbs to that edge's head, so conj of an adj of a subject ends at the
    // subject's governor. Past a depth of 16, for example on a cycle, the result is empty.
    if (depth > 16)
        return u"";
    for (const auto& e : v.g.edges) {
        if (e.child != n)
            continue;
        if (isTawabi(e.relation))
            return inheritedGovernor(v, e.head, depth + 1);
        return governorCode(v, e.head);
    }
    return u"";
}

// A nominal segment without a CASE feature; the raf and nasb code triples are added only for such
// segments.
bool isMabniNominal(const Segment& s) {
    return (isNominalTag(s.tag) || isNominalToolStem(s)) && !s.has("CASE");
}

} // namespace

// Codes are added to c: existing ones are kept and duplicates are absorbed by the set. Nothing is
// added when the treebank does not cover the word or facts.main is null. A word found in several
// graphs is handled graph by graph, and the codes are merged.
void addSyntaxCodes(const CorpusWord& word, const WordFacts& facts, const Treebank& treebank,
                    const CorpusIndex& words, Codes& c) {
    const WordLocation here{word.surah, word.verse, word.word};
    if (!treebank.covers(here) || !facts.main)
        return;
    const Segment& base = *facts.main;
    const bool nominal = isNominalTag(base.tag) || isNominalToolStem(base);
    const bool verb = base.tag == "V";
    for (size_t gi : treebank.graphsOf(here)) {
        const GraphView v{treebank.graphs()[gi], words};
        // The nodes of this word; its base node.
        std::set<int> own;
        int baseNode = -1;
        for (const auto& [n, node] : v.g.nodes) {
            if (node.kind == TreeNode::Kind::Word && node.word == here) {
                own.insert(n);
                // The base node is found by pointer identity, so facts.main must point into the
                // same CorpusWord that words indexes for this location; a copy of the segment
                // would never match.
                if (segmentOf(node, words) == &base)
                    baseNode = n;
            }
        }
        // A graph with no node for the base segment adds nothing.
        if (baseNode < 0)
            continue;
        const auto wordOf = [&](int n) -> const TreeNode* { return v.firstWordNode(n); };
        for (const auto& e : v.g.edges) {
            const std::string& rel = e.relation;
            const TreeNode* headNode = v.node(e.head);
            const Segment* head = v.segment(e.head);
            const bool headElided = headNode && headNode->kind == TreeNode::Kind::Elided;
            const TreeNode* childFirst = wordOf(e.child);
            const bool isBase = e.child == baseNode;
            // A phrase stands for the word it begins, whatever that word's part of speech: بِسْمِ
            // begins the phrase بسم الله, فِى begins فِى ٱلْأَرْضِ.
            const bool phraseHere = !isBase && childFirst && childFirst->word == here &&
                                    v.node(e.child)->kind == TreeNode::Kind::Phrase;

            // Edges this word heads are handled here and then skipped, so the child-side rules
            // below never run for them.
            if (e.head == baseNode) {
                // This word heads the edge.
                const TreeNode* child = v.node(e.child);
                const bool childElided = child && child->kind == TreeNode::Kind::Elided;
                // For pred, the head is the subject. It gets its own code, the raf triple when it
                // is a caseless nominal, and the fronting pair when the predicate's first word
                // comes before it in the text.
                if (rel == "pred") {
                    c.insert(u"ب3");
                    if (nominal && isMabniNominal(base))
                        c.insert({u"رف", u"رف2", u"حل1"});
                    if (childElided)
                        c.insert(u"حذ");
                    const TreeNode* predWord = wordOf(e.child);
                    if (predWord && isBeforeInText(predWord->word, here))
                        c.insert({u"خر", u"خ1"});
                }
                // A hidden subject is an elided PRON child of the verb. Its text picks one of two
                // codes, and the verb's voice and SP pick the kind code, with passive checked
                // before kaAn and kaAd.
                if (verb && childElided && child->tag == "PRON" &&
                    (rel == "subj" || rel == "pass" || rel == "subjx")) {
                    if (child->text == u"هُوَ")
                        c.insert({u"ست", u"ست4"});
                    if (child->text == u"هِىَ")
                        c.insert({u"ست", u"ست5"});
                    const std::string& sp = base.feature("SP");
                    if (base.feature("VOICE") == "PASS")
                        c.insert(u"س2");
                    else if (sp == "kaAn")
                        c.insert(u"س3");
                    else if (sp == "kaAd")
                        c.insert(u"س4");
                    else
                        c.insert(u"س1");
                }
                continue;
            }
            // From here on, the word is the edge's child, either as the base node or as the first
            // word of a child phrase. The per-relation block needs the base node, while pred,
            // cond, rslt, imrs and the governor also apply to a phrase the word begins.
            if (!isBase && !phraseHere)
                continue;

            // This word (or a phrase it begins) is the child of the edge.
            const std::string headTag = head ? head->tag : headNode ? headNode->tag : "";
            const std::string headSp = head ? head->feature("SP") : "";
            const bool headFollows = headNode && headNode->kind == TreeNode::Kind::Word &&
                                     isBeforeInText(here, headNode->word);
            bool raf = false, nasb = false;
            if (isBase) {
                if (rel == "subj") {
                    c.insert(headSp == "kaAd" ? u"ب7" : u"ب1");
                    raf = true;
                }
                if (rel == "pass") {
                    c.insert(u"ب2");
                    raf = true;
                }
                if (rel == "obj") {
                    c.insert(u"ب18");
                    nasb = true;
                    if (headFollows)
                        c.insert({u"دم", u"دم1"});
                    // Counts the obj edges of the same head, and how many have a smaller child id.
                    // With children 12 and 15, node 12 gets before 0 and the first-object code,
                    // while node 15 gets before 1 and the second. The order is taken from node
                    // ids, not text locations.
                    int objects = 0, before = 0;
                    for (const auto& o : v.g.edges)
                        if (o.head == e.head && o.relation == "obj") {
                            ++objects;
                            if (o.child < e.child)
                                ++before;
                        }
                    if (objects >= 2)
                        c.insert(before == 0 ? u"ب19" : u"ب20");
                }
                // The head decides the codes and the case. kaAn and kaAd verbs, and NEG without SP
                // <in~, make the subject raf and the predicate nasb; ACC, and NEG with SP <in~, do
                // the reverse. A head matching none of these adds no code and sets no case.
                if (rel == "subjx" || rel == "predx") {
                    const bool subject = rel == "subjx";
                    if (headTag == "V" && headSp == "kaAn") {
                        c.insert(subject ? u"ب5" : u"ب6");
                        (subject ? raf : nasb) = true;
                    } else if (headTag == "V" && headSp == "kaAd") {
                        c.insert(subject ? u"ب7" : u"ب8");
                        (subject ? raf : nasb) = true;
                    } else if (headTag == "ACC") {
                        c.insert(subject ? u"ب9" : u"ب10");
                        (subject ? nasb : raf) = true;
                    } else if (headTag == "NEG" && headSp == "<in~") {
                        c.insert(subject ? u"ب11" : u"ب12");
                        (subject ? nasb : raf) = true;
                    } else if (headTag == "NEG") {
                        c.insert(subject ? u"ب13" : u"ب14");
                        (subject ? raf : nasb) = true;
                    }
                    // Word order: the predicate of كان or إنّ before its noun, and the noun after.
                    for (const auto& o : v.g.edges) {
                        // For the predicate, coming before its sibling noun adds one pair. For the
                        // noun, coming after the predicate adds a pair only under ACC or kaAn
                        // heads.
                        if (o.head != e.head || o.relation != (subject ? "predx" : "subjx"))
                            continue;
                        const TreeNode* other = wordOf(o.child);
                        if (!other)
                            continue;
                        if (!subject && isBeforeInText(here, other->word))
                            c.insert({u"دم", u"دم3"});
                        if (subject && isBeforeInText(other->word, here)) {
                            if (headTag == "ACC")
                                c.insert({u"خر", u"خ5"});
                            else if (headTag == "V" && headSp == "kaAn")
                                c.insert({u"خر", u"خ6"});
                        }
                    }
                }
                if (rel == "cog") {
                    c.insert(u"ب21");
                    nasb = true;
                }
                if (rel == "prp") {
                    c.insert(u"ب22");
                    nasb = true;
                }
                if (rel == "com") {
                    c.insert(u"ب23");
                    nasb = true;
                }
                // The link codes depend on the word's own tag, T or LOC, not on the head's.
                if (rel == "link" && base.tag == "T") {
                    c.insert(u"ب24");
                    nasb = true;
                }
                if (rel == "link" && base.tag == "LOC") {
                    c.insert(u"ب25");
                    nasb = true;
                }
                if (rel == "circ") {
                    c.insert(u"ب41");
                    nasb = true;
                }
                if (rel == "spec") {
                    c.insert(u"ب42");
                    nasb = true;
                }
                // The relations from here to emph add codes but set no case. conj needs only the
                // word to be nominal; emph also needs the head's tag to be nominal.
                if (rel == "exp" && headTag == "EXP")
                    c.insert(u"ب43");
                if (rel == "voc") {
                    c.insert(u"ب44");
                    if (headElided && headNode->tag == "VOC")
                        c.insert(u"يا1");
                }
                if (rel == "gen")
                    c.insert(u"ب46");
                if (rel == "poss")
                    c.insert(u"ب47");
                if (rel == "adj")
                    c.insert(u"ب48");
                if (rel == "conj" && nominal)
                    c.insert(u"ب49");
                if (rel == "app")
                    c.insert(u"ب50");
                if (rel == "emph" && nominal && head && isNominalTag(head->tag))
                    c.insert(u"ب51");
                if (rel == "subj" || rel == "pass") {
                    // The subject after an object (or, for the passive, a prepositional phrase).
                    for (const auto& o : v.g.edges) {
                        if (o.head != e.head ||
                            !(o.relation == "obj" || (rel == "pass" && o.relation == "link")))
                            continue;
                        const TreeNode* other = wordOf(o.child);
                        if (other && isBeforeInText(other->word, here))
                            c.insert({u"خر", rel == "subj" ? u"خ2" : u"خ3"});
                    }
                }
                // An elided head that is not a hidden pronoun adds the ellipsis code for the core
                // relations.
                if (headElided && headNode->tag != "PRON" &&
                    (rel == "subj" || rel == "pass" || rel == "obj" || rel == "pred" ||
                     rel == "subjx" || rel == "predx"))
                    c.insert(u"حذ");
            }
            // Unlike the block above, this also applies when the predicate is a phrase beginning
            // with this word. The head is then the subject, and a subject later in the text adds
            // the fronting pair.
            if (rel == "pred") {
                c.insert(u"ب4");
                raf = true;
                const TreeNode* subject =
                    headNode && headNode->kind == TreeNode::Kind::Word ? headNode : nullptr;
                if (subject && isBeforeInText(here, subject->word))
                    c.insert({u"دم", u"دم2"});
                if (headElided && headNode->tag != "PRON")
                    c.insert(u"حذ");
            }
            if (rel == "cond" && verb)
                c.insert(u"فش");
            if (rel == "rslt")
                c.insert(u"جش");
            if (rel == "imrs")
                c.insert(u"جط");
            // The governor.
            if (isTawabi(rel)) {
                const std::u16string g = inheritedGovernor(v, e.head);
                if (!g.empty())
                    c.insert(g);
            } else {
                {
                    const std::u16string g = governorCode(v, e.head);
                    if (!g.empty())
                        c.insert(g);
                }
            }
            // The triples also need isBase, so a phrase the word begins never adds them, even
            // though pred set raf for it.
            if (isBase && isMabniNominal(base)) {
                if (raf)
                    c.insert({u"رف", u"رف2", u"حل1"});
                if (nasb)
                    c.insert({u"نص", u"نص2", u"حل2"});
            }
        }
    }
}

// Collects the LEM value, still in Buckwalter form, of every verb segment that heads at least one
// obj edge in any graph. Head ids missing from the graph, or nodes with no mapped segment, are
// skipped.
std::set<std::string> verbLemmasWithObject(const Treebank& treebank, const CorpusIndex& words) {
    std::set<std::string> lemmas;
    for (const auto& g : treebank.graphs())
        for (const auto& e : g.edges) {
            if (e.relation != "obj")
                continue;
            const auto it = g.nodes.find(e.head);
            if (it == g.nodes.end())
                continue;
            const Segment* s = segmentOf(it->second, words);
            if (s && s->tag == "V" && s->has("LEM"))
                lemmas.insert(s->feature("LEM"));
        }
    return lemmas;
}

// Adds group codes from codes already in c, so it has to run after the per-word codes are
// collected. A group code is added when any listed member is present: a word with an obj edge has
// ب18 and so gains ب57. No group code is a member of another group, so the order of the tests does
// not matter.
void addSyntaxGroupCodes(Codes& c) {
    const auto any = [&](std::initializer_list<const char16_t*> xs) {
        for (const char16_t* x : xs)
            if (c.count(x))
                return true;
        return false;
    };
    if (any({u"ب5", u"ص3", u"س3"}))
        c.insert(u"ب53");
    if (any({u"ب6"}))
        c.insert(u"ب54");
    if (any({u"ب9", u"ص5"}))
        c.insert(u"ب55");
    if (any({u"ب10"}))
        c.insert(u"ب56");
    if (any({u"ب18", u"ب21", u"ب22", u"ب23", u"ب24", u"ب25"}))
        c.insert(u"ب57");
}

} // namespace mizwar::datagen
