/*
 * Builds the carried-data report from a GeneratedData in two forms, plain text and JSON.
 * reportFigures pairs each counted figure with its expected constant and keeps a reason only where
 * the two differ. That reason comes from the text given with the figure or, failing that, from
 * differenceReason. reportText and reportJson both call reportFigures, so the comparison reads the
 * same in each form. reportNotes puts fixed remarks ahead of the generator's own notes. The text
 * form prints figures by name in a set order; the JSON form also writes the raw counts, the
 * expected constants, per-code word counts, the code-point tallies and the notes.
 */
#include "report.h"

#include "base/utf.h"
#include "code_report.h"
#include "grammar/code_vocabulary.h"
#include "word_data.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace mizwar::datagen {

namespace {

// The figures expected of the carried data (the program's own counts of its text and lists).
constexpr int64_t kExpectedUthmaniMerged = 77432;
constexpr int64_t kExpectedUthmaniSeparated = 86967;
constexpr int64_t kExpectedStandardMerged = 77799;
constexpr int64_t kExpectedStandardSeparated = 87334;
constexpr int64_t kExpectedWholeTextChars = 688277;
constexpr int64_t kExpectedDistinctRoots = 1891;
constexpr int64_t kExpectedDistinctCodeFields = 531;
// Index k is the expected number of tag strings whose head has k segments. reportFigures reads
// only indices 1 to 6 and compares the "more than 6" bucket against zero, so index 0 is never
// read.
constexpr int64_t kExpectedHeads[7] = {0, 30758, 36773, 8762, 989, 148, 2};
constexpr int64_t kExpectedWawSplits = 9535;
constexpr int64_t kExpectedLines = 6236;
constexpr int64_t kExpectedTagsStartingWaw = 9504;
constexpr int64_t kExpectedTagsStartingWawFatha = 31;
constexpr int64_t kExpectedMaLines = 116;
constexpr int64_t kExpectedMaxCodeFields = 69;
constexpr int64_t kExpectedMinTagLength = 32;
constexpr int64_t kExpectedMaxTagLength = 214;
constexpr int64_t kExpectedMaxRootLength = 10;
// Compared against the U+06E6 characters still present in the separated Uthmani lines, not against
// the source's own count.
constexpr int64_t kExpectedSmallYeh = 5;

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

// Returns the fixed explanation for a figure name. It is used only when the figure differs and no
// reason was supplied with it. A name not listed here gets the empty string, and the report then
// prints the difference with no explanation.
std::string differenceReason(const std::string& figure) {
    if (figure == "tags" || figure == "roots")
        return "one per word of the Uthmani text, which has 77,430 words (see "
               "uthmani.words_merged); the expected text has two words more.";
    if (figure == "tags.starting_waw" || figure == "tags.starting_waw_fatha")
        return "the same 9,535 waws are split off (9,507 + 28 = 9,504 + 31); ours writes the "
               "waw with its fatha only where the corpus tags it as an oath (25) or accompaniment "
               "(3) waw (w:P+ and w:COM+ above), the expected tags write three more that way.";
    if (figure == "max_code_fields" || figure == "tag_length.min" || figure == "tag_length.max")
        return "the tags carry no code of class E (the function slots ب15 …, the pronoun slots "
               "ص6 … and س5 …, and the other codes not derivable from the sources) and the "
               "syntactic codes only on the words the treebank covers, so the longest code lists "
               "and tag strings are shorter than expected; the shortest tags are those of the "
               "opening letters (طه، ص), which carry few codes.";
    if (figure == "max_root_length")
        return "roots are the corpus root (three or four letters) or, for root-less words, the "
               "lemma spelt by our rule (see distinct_roots); the expected list spells its "
               "longest entries otherwise.";
    // One prefix test covers all seven head_segments bucket names.
    if (figure.starts_with("head_segments."))
        return "heads follow the corpus segmentation with the documented splits; differences "
               "come from words the corpus segments otherwise, and the totals differ by the two "
               "words of uthmani.words_merged.";
    if (figure == "uthmani.words_merged" || figure == "uthmani.words_separated")
        return "Tanzil Uthmani 1.0.2 has 77,430 space-separated words (37:130 as two); the "
               "expected text has two words more, so both of its Uthmani word counts are 2 "
               "higher. The waw splits agree (9,535 both).";
    if (figure == "standard.words_merged" || figure == "standard.words_separated")
        return "Tanzil Simple 1.0.2 has 77,797 words once the pause marks are dropped; the "
               "expected standard text has two words more.";
    if (figure == "uthmani.wholetext_chars")
        return "our character mapping keeps pronounced small letters and the hamza on a tatweel "
               "as full letters and drops recitation signs (see the code point list); the "
               "expected text keeps 5 small yehs and differs in word count.";
    if (figure == "distinct_roots")
        return "the corpus gives 1,642 roots; the rest are lemmas of root-less words and "
               "two-base entries, spelt by our rule, where the expected list has its own "
               "spellings.";
    return "";
}

// Tallies are keyed by (source, target), with target 0 meaning dropped. A missing key reads as
// zero instead of failing.
int64_t codePointCount(const TextFigures& t, char16_t from, char16_t to) {
    const auto it = t.codePoints.find({from, to});
    return it == t.codePoints.end() ? 0 : it->second.count;
}

} // namespace

// Each figure is built with an optional reason. Only after all figures are listed is each reason
// cleared, kept, or filled in, depending on whether the figure matches its expected value.
std::vector<ReportFigure> reportFigures(const GeneratedData& d) {
    const auto& u = d.uthmani;
    const auto& s = d.standard;
    const auto& w = d.words;
    // smallYeh counts the small yehs left in the output lines. yehDropped and yehMapped count the
    // ones removed or turned into a full yeh, and their sum is the number the source text writes,
    // which the reason text quotes.
    int64_t smallYeh = 0;
    for (const auto& line : d.lists.uthmaniSeparated)
        for (char16_t c : line)
            smallYeh += c == u'\u06E6';
    const int64_t yehDropped = codePointCount(u, u'\u06E6', 0);
    const int64_t yehMapped = codePointCount(u, u'\u06E6', u'\u064A');

    // Entries are name, our count, expected count, reason. A reason given here survives only if
    // the two counts differ.
    std::vector<ReportFigure> f = {
        {"uthmani.lines", u.lines, kExpectedLines, ""},
        {"uthmani.words_merged", u.wordsMerged, kExpectedUthmaniMerged, ""},
        {"uthmani.words_separated", u.wordsSeparated, kExpectedUthmaniSeparated, ""},
        {"uthmani.waw_splits", u.wawSplits, kExpectedWawSplits, ""},
        {"uthmani.wholetext_chars", u.wholeTextChars, kExpectedWholeTextChars, ""},
        {"uthmani.small_yeh", smallYeh, kExpectedSmallYeh,
         "the Tanzil text writes " + std::to_string(yehDropped + yehMapped) +
             " small yehs: " + std::to_string(yehDropped) +
             " lengthen the pronoun hi and are dropped, " + std::to_string(yehMapped) +
             " stand for a pronounced yeh and are written as a full yeh (see the code point "
             "list); the expected text keeps five of them as small yehs."},
        {"standard.lines", s.lines, kExpectedLines, ""},
        {"standard.words_merged", s.wordsMerged, kExpectedStandardMerged, ""},
        {"standard.words_separated", s.wordsSeparated, kExpectedStandardSeparated, ""},
        {"standard.waw_splits", s.wawSplits, kExpectedWawSplits, ""},
        {"standard.waw_unplaced", s.wawUnplaced, 0,
         "standard-text words whose conjunction waw could not be placed; see the notes."},
        {"tags", w.tags, kExpectedUthmaniMerged, ""},
        {"roots", w.roots, kExpectedUthmaniMerged, ""},
        {"tags.starting_waw", w.tagsStartingWaw, kExpectedTagsStartingWaw, ""},
        {"tags.starting_waw_fatha", w.tagsStartingWawFatha, kExpectedTagsStartingWawFatha, ""},
        {"distinct_roots", w.distinctRoots, kExpectedDistinctRoots, ""},
        {"distinct_code_fields", w.distinctCodeFields, kExpectedDistinctCodeFields, ""},
    };
    // Buckets 1 to 6 use kExpectedHeads. Bucket 7 is named more_than_6 and expects zero.
    for (int k = 1; k <= 7; ++k)
        f.push_back({"head_segments." + (k == 7 ? std::string("more_than_6") : std::to_string(k)),
                     w.headSegments[k], k == 7 ? 0 : kExpectedHeads[k], ""});
    f.push_back({"max_code_fields", w.maxCodeFields, kExpectedMaxCodeFields, ""});
    f.push_back({"tag_length.min", w.minTagLength, kExpectedMinTagLength, ""});
    f.push_back({"tag_length.max", w.maxTagLength, kExpectedMaxTagLength, ""});
    f.push_back({"max_root_length", w.maxRootLength, kExpectedMaxRootLength, ""});
    f.push_back({"ma_istifhamia", static_cast<int64_t>(d.lists.interrogativeMaLines.size()),
                 kExpectedMaLines,
                 "interrogative-ma lines that could not be made; see the notes."});
    // distinct_code_fields always has its reason rebuilt from codeFieldGapReason first; it is
    // still cleared if the counts agree. For example, a tags count two below
    // kExpectedUthmaniMerged has an empty supplied reason, so differenceReason("tags") fills it.
    for (auto& figure : f) {
        if (figure.name == "distinct_code_fields")
            figure.reason = codeFieldGapReason(d, figure.ours) + "; see the code classes below.";
        if (figure.ours == figure.expected)
            figure.reason.clear();
        else if (figure.reason.empty())
            figure.reason = differenceReason(figure.name);
    }
    return f;
}

// Three fixed notes come first, then the generator's notes in their own order.
std::vector<std::string> reportNotes(const GeneratedData& d) {
    std::vector<std::string> notes = {
        "37:130 \"إِلْ يَاسِينَ\" is one corpus word over two Tanzil words: each of the two "
        "words gets the corpus word's tag string and root.",
        "waw splits by kind (uthmani.waw_splits_by_kind) use the corpus prefix tags; the expected "
        "figures count them by their tag strings: tags.starting_waw (\"/و/\") and "
        "tags.starting_waw_fatha (\"/وَ/\").",
        "a present verb in the jussive built on نون النسوة or نون التوكيد (يَغْضُضْنَ 24:31، لَا "
        "تَحْسَبَنَّ 3:169) is not مجزوم but built in the place of a jazm, as the code table's "
        "rule has it for the past verb after a jazim conditional: it carries جز (المجزومات) and "
        "حل4 (في محل جزم), not زح (مجزوم), which stays with the inflected jussive.",
    };
    notes.insert(notes.end(), d.notes.begin(), d.notes.end());
    return notes;
}

std::string reportText(const GeneratedData& d) {
    std::ostringstream os;
    const std::vector<ReportFigure> figures = reportFigures(d);
    // Finds a figure by a linear scan over the list and prints it, adding the signed difference
    // and the reason only when the counts differ. A name with no figure prints nothing, so the
    // names here must match those built in reportFigures.
    auto line = [&](const std::string& name) {
        for (const ReportFigure& f : figures) {
            if (f.name != name)
                continue;
            os << "  " << name << ": " << f.ours << "   (expected: " << f.expected;
            if (f.ours != f.expected)
                os << ", difference " << (f.ours - f.expected) << ": " << f.reason;
            os << ")\n";
        }
    };
    os << "Mizwar carried data report\n"
       << "Sources: Tanzil Quran Text (Uthmani and Simple 1.0.2, (C) 2008-2010 Tanzil.net, CC BY "
          "3.0, tanzil.net); Quranic Arabic Corpus morphology 0.4 ((C) 2011 Kais Dukes, GNU GPL, "
          "corpus.quran.com).\n\n";
    os << "Uthmani text (fas.txt form)\n";
    line("uthmani.lines");
    line("uthmani.words_merged");
    line("uthmani.words_separated");
    line("uthmani.waw_splits");
    // Kinds print in the map's key order, sorted by string.
    for (const auto& [kind, n] : d.uthmani.wawSplitsByKind)
        os << "    " << kind << ": " << n << "\n";
    line("uthmani.wholetext_chars");
    line("uthmani.small_yeh");
    os << "  code points dropped or mapped:\n";
    // Entries come in (source, target) order. A zero target prints as "dropped", any other target
    // as an arrow to that code point.
    for (const auto& [key, t] : d.uthmani.codePoints)
        os << "    " << codePointName(key.first) << " "
           << (t.mappedTo ? "-> " + codePointName(t.mappedTo) : std::string("dropped")) << ": "
           << t.count << " (" << t.reason << ")\n";
    os << "\nStandard text (imlai_fsl)\n";
    line("standard.lines");
    line("standard.words_merged");
    line("standard.words_separated");
    line("standard.waw_splits");
    line("standard.waw_unplaced");
    os << "  pause-mark and sajdah tokens dropped: " << d.standard.droppedTokens << "\n";
    os << "  code points dropped:\n";
    // Only the source code point is printed for the standard text, with no target.
    for (const auto& [key, t] : d.standard.codePoints)
        os << "    " << codePointName(key.first) << ": " << t.count << " (" << t.reason << ")\n";
    os << "\nWord lists (lw_dmj, blw_dmj)\n";
    line("tags");
    line("roots");
    line("tags.starting_waw");
    line("tags.starting_waw_fatha");
    line("distinct_roots");
    line("distinct_code_fields");
    // Buckets 1 to 6 and then more_than_6, the same order reportFigures builds them in.
    for (int k = 1; k <= 6; ++k)
        line("head_segments." + std::to_string(k));
    line("head_segments.more_than_6");
    line("max_code_fields");
    line("tag_length.min");
    line("tag_length.max");
    line("max_root_length");
    os << "\nma_istifhamia: " << d.lists.interrogativeMaLines.size() << " lines\n";
    line("ma_istifhamia");
    // The code-class section is inserted as-is between the word lists and the notes.
    os << codeReportText(d);
    os << "\nNotes\n";
    for (const auto& n : reportNotes(d))
        os << "  " << n << "\n";
    return os.str();
}

// Writes the JSON by hand in a fixed key order. Inside each object, a `first` flag decides whether
// a comma goes before the next member.
std::string reportJson(const GeneratedData& d) {
    std::ostringstream os;
    // Dropped code points as {"U+XXXX": count}; mapped ones as {"U+XXXX>U+YYYY": count}.
    auto tallies = [&](const std::map<std::pair<char16_t, char16_t>, CodePointTally>& t,
                       bool onlyDropped) {
        os << "{";
        bool first = true;
        for (const auto& [key, tally] : t) {
            // With onlyDropped set, only entries whose target is 0 are kept; otherwise only
            // entries with a target are kept, and their name gains ">" and the target.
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
       << ",\n  \"ma_istifhamia\": " << d.lists.interrogativeMaLines.size() << ",\n";
    os << "  \"head_segments\": {";
    for (int k = 1; k <= 7; ++k)
        os << (k > 1 ? ", " : "") << "\"" << (k == 7 ? std::string("7+") : std::to_string(k))
           << "\": " << w.headSegments[k];
    os << "},\n  \"tags_starting_waw\": " << w.tagsStartingWaw
       << ",\n  \"tags_starting_waw_fatha\": " << w.tagsStartingWawFatha
       << ",\n  \"max_code_fields\": " << w.maxCodeFields
       << ",\n  \"tag_length\": {\"min\": " << w.minTagLength << ", \"max\": " << w.maxTagLength
       << "},\n  \"max_root_length\": " << w.maxRootLength << ",\n";
    // The head_segments array here spells out kExpectedHeads[1..6] as literals, so changing either
    // one means changing both.
    os << "  \"expected\": {\"uthmani_words_merged\": " << kExpectedUthmaniMerged
       << ", \"uthmani_words_separated\": " << kExpectedUthmaniSeparated
       << ", \"standard_words_merged\": " << kExpectedStandardMerged
       << ", \"standard_words_separated\": " << kExpectedStandardSeparated
       << ", \"wholetext_chars\": " << kExpectedWholeTextChars
       << ", \"distinct_roots\": " << kExpectedDistinctRoots
       << ", \"distinct_code_fields\": " << kExpectedDistinctCodeFields
       << ", \"head_segments\": [30758, 36773, 8762, 989, 148, 2]},\n";
    os << codeReportJson(d);
    const auto& vocabulary = CodeVocabulary::instance();
    os << "  \"codes\": {";
    bool first = true;
    std::set<std::u16string> seen;
    // The vocabulary can list a code more than once, and `seen` keeps only its first index.
    // wordsPerCode.at throws std::out_of_range for a vocabulary code with no count, so the word
    // figures must hold an entry for every code.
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
    // The empty-reason test runs before the insert into `seen`, so a code is marked only once it
    // has been written. A later index of the same code can therefore still supply a reason when an
    // earlier index gave none.
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const std::u16string code(vocabulary.at(i).code);
        const std::string reason = codeNotDerivedReason(i, d);
        if (reason.empty() || !seen.insert(code).second)
            continue;
        os << (first ? "" : ", ") << jsonString(u8(code)) << ": " << jsonString(reason);
        first = false;
    }
    // The Uthmani text gets both a dropped object and a mapped object; the standard text gets only
    // dropped code points.
    os << "},\n  \"dropped_code_points\": ";
    tallies(u.codePoints, true);
    os << ",\n  \"mapped_code_points\": ";
    tallies(u.codePoints, false);
    os << ",\n  \"standard_dropped_code_points\": ";
    tallies(s.codePoints, true);
    // Every compared figure beside the expected one, with the reason of each difference.
    os << ",\n  \"figures\": [";
    // reportFigures runs again here, as in reportText. The difference is ours minus expected, so
    // it is negative when our count is lower.
    const std::vector<ReportFigure> figures = reportFigures(d);
    for (size_t i = 0; i < figures.size(); ++i) {
        const ReportFigure& f = figures[i];
        os << (i ? ",\n    " : "\n    ") << "{\"name\": " << jsonString(f.name)
           << ", \"ours\": " << f.ours << ", \"expected\": " << f.expected
           << ", \"difference\": " << (f.ours - f.expected)
           << ", \"reason\": " << jsonString(f.reason) << "}";
    }
    os << "]";
    const std::vector<std::string> notes = reportNotes(d);
    os << ",\n  \"notes\": [";
    for (size_t i = 0; i < notes.size(); ++i)
        os << (i ? ", " : "") << jsonString(notes[i]);
    os << "]\n}\n";
    return os.str();
}

} // namespace mizwar::datagen
