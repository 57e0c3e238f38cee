/*
 * Builds every carried list from the source texts. generateCarriedData groups the corpus words by
 * verse and checks their segment forms against the Uthmani words. It splits off a conjunction waw
 * where the corpus marks one, maps and re-merges each line, and carries those splits over to the
 * standard text through a word alignment. WordDataBuilder then yields one tag and one root per
 * Uthmani word. Finally the 116 interrogative-ma lines are built from the two fixed verse lists,
 * and figures are tallied for the report; mismatches in the sources throw, while cases that only
 * leave a line unchanged go to notes.
 */
#include "pipeline.h"

#include "alignment.h"
#include "grammar/code_vocabulary.h"
#include "word_data.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace mizwar::datagen {

namespace {

bool startsWith(std::u16string_view s, std::u16string_view p) {
    return s.size() >= p.size() && s.substr(0, p.size()) == p;
}

std::string where(int surah, int verse) {
    return std::to_string(surah) + ":" + std::to_string(verse);
}

// Matches a prefix segment whose AFFIX feature begins with "w:"; rfind at position 0 tests only
// the start of the feature.
bool isWawPrefix(const Segment& s) {
    return s.kind == Segment::Kind::Prefix && s.feature("AFFIX").rfind("w:", 0) == 0;
}

// Word `index` (0-based) of a line: [begin, end) code-unit positions.
std::pair<size_t, size_t> wordBounds(std::u16string_view line, size_t index) {
    // Words are separated by single spaces. For example, in "ab cd" index 1 gives [3, 5), and an
    // index past the last word throws.
    size_t pos = 0;
    for (size_t k = 0;; ++k) {
        // On the last word find returns npos, which min clamps to the line size.
        const size_t end = std::min(line.find(u' ', pos), line.size());
        if (k == index)
            return {pos, end};
        if (end >= line.size())
            throw std::runtime_error("word index past the end of the line");
        pos = end + 1;
    }
}

// The corpus words of one verse in corpus order, as pointers into src.corpus.
struct VerseWords {
    int surah = 0;
    int verse = 0;
    std::vector<const CorpusWord*> words;
};

// Splits a tag string into its fields (head segments, ".", codes).
std::vector<std::u16string_view> tagFields(std::u16string_view tag) {
    std::vector<std::u16string_view> fields;
    // Starting at 1 skips the leading slash. Each field ends at the next slash, and any text after
    // the last slash is dropped, so "/a/b/./c/" gives a, b, ., c.
    size_t pos = 1;
    while (pos < tag.size()) {
        const size_t end = tag.find(u'/', pos);
        if (end == std::u16string_view::npos)
            break;
        fields.push_back(tag.substr(pos, end - pos));
        pos = end + 1;
    }
    return fields;
}

} // namespace

// Verses whose ma word joinAfterWord joins to the next word. The list order fixes each verse's
// slot: 25 entries fill slots 0 to 24 of each block of the ma lines.
const std::vector<std::pair<int, int>>& interrogativeMaJoinVerses() {
    static const std::vector<std::pair<int, int>> verses = {
        {2, 246}, {4, 75},  {4, 88},  {5, 84},  {6, 119}, {8, 34},  {9, 38},   {10, 35}, {12, 11},
        {14, 12}, {15, 32}, {27, 20}, {36, 22}, {37, 25}, {37, 92}, {37, 154}, {38, 62}, {40, 41},
        {57, 8},  {57, 10}, {68, 36}, {71, 13}, {74, 49}, {84, 20}, {99, 3}};
    return verses;
}

// The four verses whose ma joined to a lam is split by splitMaLam; they fill slots 100 to 115 of
// the ma lines.
const std::vector<std::pair<int, int>>& interrogativeMaSplitVerses() {
    static const std::vector<std::pair<int, int>> verses = {{4, 78}, {18, 49}, {25, 7}, {70, 36}};
    return verses;
}

std::u16string joinAfterWord(std::u16string_view line, size_t maIndex) {
    const auto [begin, end] = wordBounds(line, maIndex);
    (void)begin;
    // The space erased is the one at `end`, so the ma word must not be the last word of the line.
    if (end >= line.size())
        throw std::runtime_error("no word follows the interrogative ma");
    std::u16string out(line);
    out.erase(end, 1);
    return out;
}

std::u16string splitMaLam(std::u16string_view line, size_t wordIndex) {
    const auto [begin, end] = wordBounds(line, wordIndex);
    // Find meem, alef, lam (marks may stand between them) and put a space before the lam.
    std::vector<size_t> letters;
    for (size_t i = begin; i < end; ++i)
        if (isLetter(line[i]))
            letters.push_back(i);
    // Only letter positions are compared, so marks between meem, alef and lam are skipped. The
    // first such triple in the word is split, and the space goes right before the lam, after any
    // marks on the alef.
    for (size_t k = 0; k + 2 < letters.size(); ++k) {
        if (line[letters[k]] == u'\u0645' && line[letters[k + 1]] == u'\u0627' &&
            line[letters[k + 2]] == u'\u0644') {
            std::u16string out(line);
            out.insert(letters[k + 2], 1, u' ');
            return out;
        }
    }
    throw std::runtime_error("no ma joined to a lam in the word");
}

GeneratedData generateCarriedData(const SourceTexts& src) {
    // The two texts are paired line by line, so their verse counts must agree.
    if (src.uthmani.size() != src.simple.size())
        throw std::runtime_error("the Uthmani and the standard text differ in verse count");
    std::vector<VerseWords> verses;
    std::map<std::pair<int, int>, size_t> verseIndex;
    for (const auto& w : src.corpus) {
        // A new group starts whenever surah or verse changes, so each verse's words are expected
        // to be contiguous in the corpus.
        if (verses.empty() || verses.back().surah != w.surah || verses.back().verse != w.verse) {
            verseIndex[{w.surah, w.verse}] = verses.size();
            verses.push_back({w.surah, w.verse, {}});
        }
        verses.back().words.push_back(&w);
    }
    // Groups are paired with Uthmani lines by position; only the counts are checked here.
    if (verses.size() != src.uthmani.size())
        throw std::runtime_error("the corpus has " + std::to_string(verses.size()) +
                                 " verses, the Uthmani text " + std::to_string(src.uthmani.size()));

    GeneratedData out;
    UthmaniCharacterMapper uthmaniMapper;
    StandardCharacterMapper standardMapper;
    // The treebank is optional, and null is passed when it is absent.
    const WordDataBuilder builder(src.corpus, src.treebank ? &*src.treebank : nullptr);
    std::vector<std::u16string> uthmaniMerged;
    // Per verse: for each merged word, its corpus word and whether its waw was split off.
    std::vector<std::vector<const CorpusWord*>> tokenWords(verses.size());
    std::vector<std::vector<bool>> tokenSplit(verses.size());

    for (size_t v = 0; v < verses.size(); ++v) {
        const auto& vw = verses[v];
        const auto raw = splitWords(src.uthmani[v]);
        auto& words = tokenWords[v];
        // The piece number of each Uthmani word within its corpus word. Only piece 0 may carry the
        // waw prefix.
        std::vector<int> part;
        for (const CorpusWord* w : vw.words) {
            std::u16string form;
            for (const auto& s : w->segments)
                form += s.form;
            const auto pieces = splitWords(form);
            for (size_t k = 0; k < pieces.size(); ++k) {
                const size_t t = words.size();
                // The pieces must equal the Uthmani words one for one and in order; the first
                // mismatch or overflow throws.
                if (t >= raw.size() || raw[t] != pieces[k])
                    throw std::runtime_error("the corpus word " + where(w->surah, w->verse) + ":" +
                                             std::to_string(w->word) +
                                             " does not match the Uthmani text");
                words.push_back(w);
                part.push_back(static_cast<int>(k));
            }
        }
        if (words.size() != raw.size())
            throw std::runtime_error("the Uthmani verse " + where(vw.surah, vw.verse) +
                                     " has words the corpus does not cover");

        // The conjunction waw as its own word, where the corpus's first segment is a waw prefix.
        std::vector<std::u16string> separated;
        auto& split = tokenSplit[v];
        split.assign(raw.size(), false);
        for (size_t t = 0; t < raw.size(); ++t) {
            const Segment& first = words[t]->segments.front();
            if (part[t] == 0 && isWawPrefix(first)) {
                // The waw form must be a proper prefix of the word, since a word made only of the
                // waw would leave an empty second word.
                if (!startsWith(raw[t], first.form) || raw[t].size() == first.form.size())
                    throw std::runtime_error("waw prefix not at the start of a word in " +
                                             where(vw.surah, vw.verse));
                separated.push_back(first.form);
                separated.push_back(raw[t].substr(first.form.size()));
                split[t] = true;
                ++out.uthmani.wawSplitsByKind[first.feature("AFFIX")];
                ++out.uthmani.wawSplits;
            } else {
                separated.push_back(raw[t]);
            }
        }
        // The separated line is mapped first; merging the waw back must restore exactly the
        // original word count, which checks that the split can be undone.
        const std::u16string sepLine = uthmaniMapper.map(joinWords(separated));
        const std::u16string mergedLine = mergeWaw(sepLine, true);
        if (splitWords(mergedLine).size() != raw.size())
            throw std::runtime_error("merging the waw back does not give the words of " +
                                     where(vw.surah, vw.verse));
        out.lists.uthmaniSeparated.push_back(sepLine);
        uthmaniMerged.push_back(mergedLine);

        // The standard text: the waw separated where the matching Uthmani word's waw is.
        const auto stdWords = splitWords(standardMapper.map(src.simple[v]));
        // Most verses have the same number of words in both texts and pair word for word; the
        // others are aligned by their letters.
        std::vector<int> match(raw.size());
        // With equal word counts the pairing is the identity; otherwise alignWords supplies it,
        // where -1 means no partner.
        if (stdWords.size() == raw.size())
            for (size_t t = 0; t < raw.size(); ++t)
                match[t] = static_cast<int>(t);
        else
            match = alignWords(raw, stdWords);
        std::vector<bool> stdSplit(stdWords.size(), false);
        for (size_t t = 0; t < raw.size(); ++t) {
            if (!split[t])
                continue;
            const int j = match[t];
            // A standard word takes a split only once. It must start with waw and fatha and have a
            // letter right after those two units, so exactly the first two units are cut off. Any
            // other case, a -1 match included, is counted as unplaced and noted.
            if (j >= 0 && !stdSplit[j] && startsWith(stdWords[j], u"\u0648\u064E") &&
                stdWords[j].size() > 2 && isLetter(stdWords[j][2])) {
                stdSplit[j] = true;
                ++out.standard.wawSplits;
                ++out.standard.wawSplitsByKind[words[t]->segments.front().feature("AFFIX")];
            } else {
                ++out.standard.wawUnplaced;
                out.notes.push_back("standard text " + where(vw.surah, vw.verse) + " word " +
                                    std::to_string(t + 1) +
                                    ": no standard word begins with this waw");
            }
        }
        std::vector<std::u16string> stdSeparated;
        for (size_t j = 0; j < stdWords.size(); ++j) {
            if (stdSplit[j]) {
                stdSeparated.push_back(stdWords[j].substr(0, 2));
                stdSeparated.push_back(stdWords[j].substr(2));
            } else {
                stdSeparated.push_back(stdWords[j]);
            }
        }
        out.lists.standardSeparated.push_back(joinWords(stdSeparated));

        // One tag string and one root per merged word; the two words of 37:130 share theirs.
        for (size_t t = 0; t < raw.size(); ++t) {
            WordContext context;
            // Neighbours come from the corpus word order. When one corpus word spans two Uthmani
            // words, both get the same context and therefore the same entry.
            const auto at = std::find(vw.words.begin(), vw.words.end(), words[t]);
            if (at != vw.words.begin())
                context.previous = *(at - 1);
            if (at + 1 < vw.words.end())
                context.next = *(at + 1);
            context.verseEnd = at + 1 == vw.words.end();
            const WordEntry entry = builder.build(*words[t], context);
            out.lists.tags.push_back(entry.tag);
            out.lists.roots.push_back(entry.root);
            // Words with more than 7 head segments share bucket 7.
            const int segments = std::min(entry.headSegments, 7);
            ++out.words.headSegments[segments];
        }
    }

    // The interrogative-ma lines, built by rule from the lines themselves.
    std::vector<std::u16string> ma(116);
    const auto& join = interrogativeMaJoinVerses();
    for (size_t k = 0; k < join.size(); ++k) {
        const auto it = verseIndex.find(join[k]);
        if (it == verseIndex.end()) {
            out.notes.push_back("interrogative-ma verse " + where(join[k].first, join[k].second) +
                                " is not in the sources; its lines are left empty");
            continue;
        }
        const size_t v = it->second;
        const auto& words = tokenWords[v];
        const auto mergedWords = splitWords(uthmaniMerged[v]);
        size_t found = words.size();
        // Takes the first word whose last segment is a stem with lemma maA written bare as ما,
        // where the next merged word's bare letters start with lam. The bound t + 1 keeps a
        // following word in range.
        for (size_t t = 0; t + 1 < words.size() && found == words.size(); ++t) {
            const Segment& last = words[t]->segments.back();
            if (last.kind == Segment::Kind::Stem && last.feature("LEM") == "maA" &&
                writtenBare(last.form) == u"ما" && !mergedWords[t + 1].empty() &&
                bareLetters(mergedWords[t + 1]).rfind(u"ل", 0) == 0)
                found = t;
        }
        std::u16string merged = uthmaniMerged[v];
        std::u16string separated = out.lists.uthmaniSeparated[v];
        if (found == words.size()) {
            out.notes.push_back("interrogative ma (join) not found in " +
                                where(join[k].first, join[k].second) + "; line left as it is");
        } else {
            size_t sepIndex = found;
            // In the separated line every split waw up to and including word `found` adds a word.
            // For example, found = 3 with splits at words 0 and 3 gives index 5.
            for (size_t t = 0; t <= found; ++t)
                sepIndex += tokenSplit[v][t] ? 1 : 0;
            merged = joinAfterWord(merged, found);
            separated = joinAfterWord(separated, sepIndex);
        }
        ma[k] = merged;
        ma[25 + k] = separated;
        ma[50 + k] = skeletonFold(merged);
        ma[75 + k] = skeletonFold(separated);
    }
    const auto& splitVerses = interrogativeMaSplitVerses();
    for (size_t k = 0; k < splitVerses.size(); ++k) {
        const auto it = verseIndex.find(splitVerses[k]);
        if (it == verseIndex.end()) {
            out.notes.push_back("interrogative-ma verse " +
                                where(splitVerses[k].first, splitVerses[k].second) +
                                " is not in the sources; its lines are left empty");
            continue;
        }
        const size_t v = it->second;
        const auto& words = tokenWords[v];
        const auto mergedWords = splitWords(uthmaniMerged[v]);
        size_t found = words.size();
        // Takes the first word with a stem segment tagged INTG with lemma maA whose merged bare
        // letters end in meem, alef, lam.
        for (size_t t = 0; t < words.size() && found == words.size(); ++t) {
            bool interrogativeMa = false;
            for (const auto& s : words[t]->segments)
                interrogativeMa = interrogativeMa || (s.kind == Segment::Kind::Stem &&
                                                      s.tag == "INTG" && s.feature("LEM") == "maA");
            const auto bare = bareLetters(mergedWords[t]);
            if (interrogativeMa && bare.size() >= 3 && bare.substr(bare.size() - 3) == u"مال")
                found = t;
        }
        std::u16string merged = uthmaniMerged[v];
        std::u16string separated = out.lists.uthmaniSeparated[v];
        if (found == words.size()) {
            out.notes.push_back("interrogative ma (split) not found in " +
                                where(splitVerses[k].first, splitVerses[k].second) +
                                "; line left as it is");
        } else {
            size_t sepIndex = found;
            for (size_t t = 0; t <= found; ++t)
                sepIndex += tokenSplit[v][t] ? 1 : 0;
            merged = splitMaLam(merged, found);
            separated = splitMaLam(separated, sepIndex);
        }
        ma[100 + k] = merged;
        ma[104 + k] = separated;
        ma[108 + k] = skeletonFold(merged);
        ma[112 + k] = skeletonFold(separated);
    }
    out.lists.interrogativeMaLines = std::move(ma);

    // Figures of the two texts.
    auto textFigures = [](TextFigures& f, const std::vector<std::u16string>& sepLines,
                          bool uthmani) {
        f.lines = static_cast<int64_t>(sepLines.size());
        for (const auto& line : sepLines) {
            const auto merged = mergeWaw(line, uthmani);
            f.wordsSeparated += static_cast<int64_t>(splitWords(line).size());
            f.wordsMerged += static_cast<int64_t>(splitWords(merged).size());
            f.wholeTextChars += static_cast<int64_t>(merged.size());
        }
        if (f.lines > 0)
            f.wholeTextChars += f.lines - 1;
    };
    textFigures(out.uthmani, out.lists.uthmaniSeparated, true);
    textFigures(out.standard, out.lists.standardSeparated, false);
    out.uthmani.codePoints = uthmaniMapper.tallies();
    out.standard.codePoints = standardMapper.tallies();
    out.standard.droppedTokens = standardMapper.droppedTokens();

    // Figures of the word lists.
    auto& wf = out.words;
    wf.tags = static_cast<int64_t>(out.lists.tags.size());
    wf.roots = static_cast<int64_t>(out.lists.roots.size());
    std::set<std::u16string> roots(out.lists.roots.begin(), out.lists.roots.end());
    wf.distinctRoots = static_cast<int64_t>(roots.size());
    for (const auto& r : out.lists.roots)
        wf.maxRootLength = std::max<int64_t>(wf.maxRootLength, static_cast<int64_t>(r.size()));
    std::set<std::u16string> codeFields;
    std::map<std::u16string, int64_t> segmentWords;
    const auto& vocabulary = CodeVocabulary::instance();
    std::vector<std::pair<std::u16string, std::u16string>> compounds;
    // Compound codes are vocabulary codes holding a dot (and longer than one unit) or a dash. The
    // second member of each pair is not used.
    for (const auto& row : vocabulary.rows()) {
        const std::u16string code(row.code);
        const size_t dot = code.find(u'.'), dash = code.find(u'-');
        if (dot != std::u16string::npos && code.size() > 1)
            compounds.emplace_back(code, u"");
        else if (dash != std::u16string::npos)
            compounds.emplace_back(code, u"");
    }
    std::map<std::u16string, int64_t> compoundWords;
    // Starting from INT64_MAX lets the first tag set the minimum; an empty list keeps 0.
    wf.minTagLength = out.lists.tags.empty() ? 0 : INT64_MAX;
    for (const auto& tag : out.lists.tags) {
        wf.maxTagLength = std::max<int64_t>(wf.maxTagLength, static_cast<int64_t>(tag.size()));
        wf.minTagLength = std::min<int64_t>(wf.minTagLength, static_cast<int64_t>(tag.size()));
        if (startsWith(tag, u"/و/"))
            ++wf.tagsStartingWaw;
        if (startsWith(tag, u"/وَ/"))
            ++wf.tagsStartingWawFatha;
        const auto fields = tagFields(tag);
        // The present set holds every field, head segments and codes alike, so a tag counts once
        // per distinct field.
        std::set<std::u16string_view> present(fields.begin(), fields.end());
        bool inCodes = false;
        int64_t codeCount = 0;
        // Fields after the "." field are codes; the dot itself is not counted.
        for (auto f : fields) {
            if (inCodes) {
                codeFields.insert(std::u16string(f));
                ++codeCount;
            }
            if (f == u".")
                inCodes = true;
        }
        wf.maxCodeFields = std::max(wf.maxCodeFields, codeCount);
        for (auto f : present)
            ++segmentWords[std::u16string(f)];
        for (const auto& [code, unused] : compounds) {
            // "a.b": both parts in the word; "a-b": the first part without the second.
            const size_t dot = code.find(u'.');
            // The code is cut at its dot, or failing that at its dash. For "a.b" a tag counts when
            // both a and b are present, and for "a-b" when a is present without b.
            const size_t cut = dot != std::u16string::npos ? dot : code.find(u'-');
            const std::u16string_view a = std::u16string_view(code).substr(0, cut);
            const std::u16string_view b = std::u16string_view(code).substr(cut + 1);
            const bool hasA = present.count(a) != 0, hasB = present.count(b) != 0;
            if (dot != std::u16string::npos ? (hasA && hasB) : (hasA && !hasB))
                ++compoundWords[code];
        }
    }
    wf.distinctCodeFields = static_cast<int64_t>(codeFields.size());
    if (src.treebank)
        wf.treebankWords = static_cast<int64_t>(src.treebank->coveredWords());
    // Codes containing a dot or a dash take their compound count, which is 0 when no tag matched.
    // Every other code takes the number of tags holding it as a field.
    for (const auto& row : vocabulary.rows()) {
        const std::u16string code(row.code);
        if (compoundWords.count(code) || code.find(u'.') != std::u16string::npos ||
            code.find(u'-') != std::u16string::npos)
            wf.wordsPerCode[code] = compoundWords[code];
        else
            wf.wordsPerCode[code] = segmentWords.count(code) ? segmentWords[code] : 0;
    }
    return out;
}

} // namespace mizwar::datagen
