#include "report.h"

#include "base/utf.h"
#include "search/code_vocabulary.h"
#include "word_data.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace mizwar::datagen {

namespace {

// The figures the program's design states for its own data.
constexpr int64_t kDesignUthmaniMerged = 77432;
constexpr int64_t kDesignUthmaniSeparated = 86967;
constexpr int64_t kDesignStandardMerged = 77799;
constexpr int64_t kDesignStandardSeparated = 87334;
constexpr int64_t kDesignWholeTextChars = 688277;
constexpr int64_t kDesignDistinctRoots = 1891;
constexpr int64_t kDesignDistinctCodeFields = 531;
constexpr int64_t kDesignHeads[7] = {0, 30758, 36773, 8762, 989, 148, 2};
constexpr int64_t kDesignWawSplits = 9535;

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string u8(std::u16string_view s) {
    return utf16ToUtf8(s);
}

std::string differenceReason(const std::string& figure) {
    if (figure == "uthmani.words_merged" || figure == "uthmani.words_separated")
        return "Tanzil Uthmani 1.0.2 has 77,430 space-separated words (37:130 as two); the "
               "design's own text has two words more, so both of its Uthmani word counts are 2 "
               "higher. The waw splits agree (9,535 both).";
    if (figure == "standard.words_merged" || figure == "standard.words_separated")
        return "Tanzil Simple 1.0.2 has 77,797 words once the pause marks are dropped; the "
               "design's standard text has two words more.";
    if (figure == "uthmani.wholetext_chars")
        return "our character mapping keeps pronounced small letters and the hamza on a tatweel "
               "as full letters and drops recitation signs (see the code point list); the "
               "design's text kept 5 small yehs and differs in word count.";
    if (figure == "distinct_roots")
        return "the corpus gives 1,642 roots; the rest are lemmas of root-less words and "
               "two-base entries, spelt by our rule, where the design's list has its own "
               "spellings.";
    if (figure == "distinct_code_fields")
        return "only the codes the corpus states directly are emitted; syntax, recitation, "
               "pattern and phonology codes are left to a later step.";
    if (figure == "head_segments")
        return "heads follow the corpus segmentation with the documented splits; differences "
               "come from words the corpus segments otherwise.";
    return "";
}

} // namespace

std::string codeNotDerivedReason(size_t row) {
    const auto& rules = WordDataBuilder::derivedCodeRules();
    const std::u16string code(CodeVocabulary::instance().at(row).code);
    if (rules.count(code))
        return "";
    const size_t n = row + 1; // the 1-based row number of the table
    if (n <= 17)
        return "pronoun by syntactic position: the morphology carries no syntax";
    if (n <= 37)
        return "case or mood in place (mahall): needs the syntactic analysis";
    if (n <= 72)
        return "completeness, transitivity, inflection or case sign: not stated by the corpus";
    if (n <= 95)
        return "word order, ellipsis or governor: needs the syntactic analysis";
    if (n <= 158)
        return "syntactic function (i'rab): needs the syntactic analysis, which the corpus "
               "treebank gives for only part of the text";
    if (n <= 199)
        return "pronoun by function, condition or answer: needs the syntactic analysis";
    if (n <= 240)
        return "noun class not stated by the corpus";
    if (n <= 272)
        return "recitation (tajwid) rule: not in the sources";
    if (n <= 305)
        return "particle use not stated exactly by the corpus";
    if (n <= 311)
        return "vowel class of a form-I verb: not in the corpus";
    if (n <= 324)
        return "four-letter verb pattern: the corpus names no such form";
    if (n <= 364)
        return "root class or derivation kind not stated by the corpus";
    if (n <= 473)
        return "word pattern (wazn): no source gives it";
    if (n <= 500)
        return "phonological change: not in the sources";
    if (n <= 521)
        return "an elided vocative particle: not stated by the corpus";
    if (n <= 553)
        return "not stated by the corpus (common gender, plural of paucity, verb length)";
    return "suffix use not stated by the corpus";
}

std::string reportText(const GeneratedData& d) {
    std::ostringstream os;
    auto line = [&](const std::string& name, int64_t ours, int64_t design) {
        os << "  " << name << ": " << ours;
        if (design >= 0) {
            os << "   (design: " << design;
            if (ours != design)
                os << ", difference " << (ours - design) << ": " << differenceReason(name);
            os << ")";
        }
        os << "\n";
    };
    os << "Mizwar carried data report\n"
       << "Sources: Tanzil Quran Text (Uthmani and Simple 1.0.2, (C) 2008-2010 Tanzil.net, CC BY "
          "3.0, tanzil.net); Quranic Arabic Corpus morphology 0.4 ((C) 2011 Kais Dukes, GNU GPL, "
          "corpus.quran.com).\n\n";
    os << "Uthmani text (fas.txt form)\n";
    line("uthmani.lines", d.uthmani.lines, 6236);
    line("uthmani.words_merged", d.uthmani.wordsMerged, kDesignUthmaniMerged);
    line("uthmani.words_separated", d.uthmani.wordsSeparated, kDesignUthmaniSeparated);
    line("uthmani.waw_splits", d.uthmani.wawSplits, kDesignWawSplits);
    for (const auto& [kind, n] : d.uthmani.wawSplitsByKind)
        os << "    " << kind << ": " << n << "\n";
    line("uthmani.wholetext_chars", d.uthmani.wholeTextChars, kDesignWholeTextChars);
    os << "  code points dropped or mapped:\n";
    for (const auto& [key, t] : d.uthmani.codePoints)
        os << "    " << codePointName(key.first) << " "
           << (t.mappedTo ? "-> " + codePointName(t.mappedTo) : std::string("dropped")) << ": "
           << t.count << " (" << t.reason << ")\n";
    os << "\nStandard text (imlai_fsl)\n";
    line("standard.lines", d.standard.lines, 6236);
    line("standard.words_merged", d.standard.wordsMerged, kDesignStandardMerged);
    line("standard.words_separated", d.standard.wordsSeparated, kDesignStandardSeparated);
    line("standard.waw_splits", d.standard.wawSplits, kDesignWawSplits);
    line("standard.waw_unplaced", d.standard.wawUnplaced, 0);
    os << "  pause-mark and sajdah tokens dropped: " << d.standard.droppedTokens << "\n";
    os << "  code points dropped:\n";
    for (const auto& [key, t] : d.standard.codePoints)
        os << "    " << codePointName(key.first) << ": " << t.count << " (" << t.reason << ")\n";
    const auto& w = d.words;
    os << "\nWord lists (lw_dmj, blw_dmj)\n";
    line("tags", w.tags, kDesignUthmaniMerged);
    line("roots", w.roots, kDesignUthmaniMerged);
    line("distinct_roots", w.distinctRoots, kDesignDistinctRoots);
    line("distinct_code_fields", w.distinctCodeFields, kDesignDistinctCodeFields);
    os << "  tag strings beginning \"/و/\": " << w.tagsStartingWaw
       << " (design 9,504); \"/وَ/\": " << w.tagsStartingWawFatha
       << " (design 31; the corpus has 25 oath and 3 accompaniment waws)\n";
    os << "  head segments (ours / design):";
    for (int k = 1; k <= 6; ++k)
        os << " " << k << ": " << w.headSegments[k] << "/" << kDesignHeads[k] << ";";
    os << " more than 6: " << w.headSegments[7] << "\n";
    os << "    " << differenceReason("head_segments") << "\n";
    os << "  code fields per tag, at most: " << w.maxCodeFields << " (design 69)\n";
    os << "  tag string length: " << w.minTagLength << " to " << w.maxTagLength
       << " (design 32 to 214)\n";
    os << "  root entry length, at most: " << w.maxRootLength << " (design 10)\n";
    os << "  37:130 \"إِلْ يَاسِينَ\" is one corpus word over two Tanzil words: each of the two "
          "words gets the corpus word's tag string and root.\n";
    os << "\nma_istifhamia: " << d.lists.maIstifhamia.size() << " lines (design 116)\n";
    os << "\nCodes (row, code, words carrying it, or why it is not derived)\n";
    const auto& vocabulary = CodeVocabulary::instance();
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const std::u16string code(vocabulary.at(i).code);
        const std::string reason = codeNotDerivedReason(i);
        os << "  " << (i + 1) << " " << u8(code) << ": ";
        if (reason.empty())
            os << w.wordsPerCode.at(code) << "\n";
        else
            os << "not derived (" << reason << ")\n";
    }
    if (!d.notes.empty()) {
        os << "\nNotes\n";
        for (const auto& n : d.notes)
            os << "  " << n << "\n";
    }
    return os.str();
}

std::string reportJson(const GeneratedData& d) {
    std::ostringstream os;
    // Dropped code points as {"U+XXXX": count}; mapped ones as {"U+XXXX>U+YYYY": count}.
    auto tallies = [&](const std::map<std::pair<char16_t, char16_t>, CodePointTally>& t,
                       bool onlyDropped) {
        os << "{";
        bool first = true;
        for (const auto& [key, tally] : t) {
            if (onlyDropped == (key.second != 0))
                continue;
            std::string name = codePointName(key.first);
            if (!onlyDropped)
                name += ">" + codePointName(key.second);
            os << (first ? "" : ", ") << jsonString(name) << ": " << tally.count;
            first = false;
        }
        os << "}";
    };
    auto kinds = [&](const std::map<std::string, int64_t>& m) {
        os << "{";
        bool first = true;
        for (const auto& [k, n] : m) {
            os << (first ? "" : ", ") << jsonString(k) << ": " << n;
            first = false;
        }
        os << "}";
    };
    const auto& u = d.uthmani;
    const auto& s = d.standard;
    const auto& w = d.words;
    os << "{\n  \"uthmani\": {\"lines\": " << u.lines << ", \"words_merged\": " << u.wordsMerged
       << ", \"words_separated\": " << u.wordsSeparated << ", \"waw_splits\": " << u.wawSplits
       << ", \"waw_splits_by_kind\": ";
    kinds(u.wawSplitsByKind);
    os << ", \"wholetext_chars\": " << u.wholeTextChars << "},\n";
    os << "  \"standard\": {\"lines\": " << s.lines << ", \"words_merged\": " << s.wordsMerged
       << ", \"words_separated\": " << s.wordsSeparated << ", \"waw_splits\": " << s.wawSplits
       << ", \"waw_splits_by_kind\": ";
    kinds(s.wawSplitsByKind);
    os << ", \"waw_unplaced\": " << s.wawUnplaced
       << ", \"pause_tokens_dropped\": " << s.droppedTokens << "},\n";
    os << "  \"tags\": " << w.tags << ",\n  \"roots\": " << w.roots
       << ",\n  \"distinct_roots\": " << w.distinctRoots
       << ",\n  \"distinct_code_fields\": " << w.distinctCodeFields
       << ",\n  \"ma_istifhamia\": " << d.lists.maIstifhamia.size() << ",\n";
    os << "  \"head_segments\": {";
    for (int k = 1; k <= 7; ++k)
        os << (k > 1 ? ", " : "") << "\"" << (k == 7 ? std::string("7+") : std::to_string(k))
           << "\": " << w.headSegments[k];
    os << "},\n  \"tags_starting_waw\": " << w.tagsStartingWaw
       << ",\n  \"tags_starting_waw_fatha\": " << w.tagsStartingWawFatha
       << ",\n  \"max_code_fields\": " << w.maxCodeFields
       << ",\n  \"tag_length\": {\"min\": " << w.minTagLength << ", \"max\": " << w.maxTagLength
       << "},\n  \"max_root_length\": " << w.maxRootLength << ",\n";
    os << "  \"design\": {\"uthmani_words_merged\": " << kDesignUthmaniMerged
       << ", \"uthmani_words_separated\": " << kDesignUthmaniSeparated
       << ", \"standard_words_merged\": " << kDesignStandardMerged
       << ", \"standard_words_separated\": " << kDesignStandardSeparated
       << ", \"wholetext_chars\": " << kDesignWholeTextChars
       << ", \"distinct_roots\": " << kDesignDistinctRoots
       << ", \"distinct_code_fields\": " << kDesignDistinctCodeFields
       << ", \"head_segments\": [30758, 36773, 8762, 989, 148, 2]},\n";
    const auto& vocabulary = CodeVocabulary::instance();
    os << "  \"codes\": {";
    bool first = true;
    std::set<std::u16string> seen;
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const std::u16string code(vocabulary.at(i).code);
        if (!seen.insert(code).second)
            continue;
        os << (first ? "" : ", ") << jsonString(u8(code)) << ": " << w.wordsPerCode.at(code);
        first = false;
    }
    os << "},\n  \"codes_not_derived\": {";
    first = true;
    seen.clear();
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const std::u16string code(vocabulary.at(i).code);
        const std::string reason = codeNotDerivedReason(i);
        if (reason.empty() || !seen.insert(code).second)
            continue;
        os << (first ? "" : ", ") << jsonString(u8(code)) << ": " << jsonString(reason);
        first = false;
    }
    os << "},\n  \"dropped_code_points\": ";
    tallies(u.codePoints, true);
    os << ",\n  \"mapped_code_points\": ";
    tallies(u.codePoints, false);
    os << ",\n  \"standard_dropped_code_points\": ";
    tallies(s.codePoints, true);
    os << ",\n  \"notes\": [";
    for (size_t i = 0; i < d.notes.size(); ++i)
        os << (i ? ", " : "") << jsonString(d.notes[i]);
    os << "]\n}\n";
    return os.str();
}

} // namespace mizwar::datagen
