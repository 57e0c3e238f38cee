/*
 * Builds the text and JSON parts of the data report that compare the generated tags with the code
 * table: per-class row and carried counts, code-field figures measured against stated ones, and
 * each row's word count beside the figure its rule first gave. tally walks every tag once to count
 * code fields and classes. codeNotDerivedReason decides, row by row, whether a code counts as
 * carried; every other function calls it, so its order of checks governs every count. offBy and
 * the 2 % threshold pick the rows that need a difference reason, taken from the code's own text or
 * else from its class's.
 */
#include "code_report.h"

#include "base/utf.h"
#include "code_differences.h"
#include "code_expectations.h"
#include "grammar/code_vocabulary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace mizwar::datagen {

namespace {

// The code field figures expected of the tag list.
constexpr int64_t kStatedDistinctFields = 531;
// Printed beside the measured figures in both reports; nothing here fails or changes when they
// disagree.
constexpr int64_t kStatedMaxFields = 69;
constexpr int64_t kStatedMinTagLength = 32;
constexpr int64_t kStatedMaxTagLength = 214;

std::string u8(std::u16string_view s) {
    return utf16ToUtf8(s);
}

// Escapes quote and backslash with a backslash. Bytes below 0x20 are dropped rather than escaped.
// The cast keeps UTF-8 bytes of 0x80 and above, which a signed char would see as negative.
std::string jsonText(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    }
    return out + "\"";
}

// A lone "." or "-" is a plain code, not a query; only longer codes holding either sign are
// treated as queries.
bool isQuery(std::u16string_view code) {
    return code.size() > 1 && (code.find(u'.') != std::u16string_view::npos ||
                               code.find(u'-') != std::u16string_view::npos);
}

// Gives the general reason used for a class whose code has none of its own; class E and any other
// class get "", so their rows show no reason text.
std::string classDifference(char cls) {
    switch (cls) {
    case 'A':
        return "the count follows the corpus features by the rule of the row; the first "
               "measurement read the rule more broadly or more narrowly";
    case 'B':
        return "counted over the words the treebank covers; the treebank relation is read at "
               "word level (the base's node, or a phrase that begins with the word)";
    case 'C':
        return "recitation rules read on the Uthmani spelling of the corpus word and the first "
               "letter of the next word in the verse; the first measurement differed in which "
               "small signs it took as silent";
    case 'D':
        return "the pattern rule is a heuristic over lemma, root and written form; the first "
               "measurement used another heuristic";
    default:
        return "";
    }
}

// How far a code's count is from the figure its rule first gave (0 where no figure was taken).
double offBy(int64_t n, int expected) {
    // A row with no figure (-1) never counts as off.
    if (expected < 0)
        return 0.0;
    // Relative distance: n=103 against 100 gives 0.03, over the 0.02 threshold; n=101 gives 0.01.
    // An expected figure of 0 gives 1.0 for any nonzero count, so it always counts as off.
    return expected == 0 ? (n == 0 ? 0.0 : 1.0) : std::fabs(double(n - expected)) / expected;
}

// The reason given for a difference over 2 %: the code's own where one is written, else its
// class's.
std::string differenceReason(std::u16string_view code, char cls) {
    std::string why = codeDifferenceReason(code);
    return why.empty() ? classDifference(cls) : why;
}

// Codes carried whose count is more than 2 % off their first figure: all, and those with a
// reason of their own.
struct OffCodes {
    int all = 0, ownReason = 0;
};

OffCodes offCodes(const GeneratedData& d) {
    OffCodes o;
    const auto& vocabulary = CodeVocabulary::instance();
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const std::u16string code(vocabulary.at(i).code);
        // Rows left out (with a not-carried reason) are not compared; query rows are never left
        // out, so they are compared on their own counts.
        if (!codeNotDerivedReason(i, d).empty())
            continue;
        // at() is reached only after count() finds the key, so a code no word carries reads as 0
        // rather than throwing.
        const int64_t n = d.words.wordsPerCode.count(code) ? d.words.wordsPerCode.at(code) : 0;
        if (offBy(n, expectedWordCount(i)) > 0.02) {
            ++o.all;
            o.ownReason += codeDifferenceReason(code).empty() ? 0 : 1;
        }
    }
    return o;
}

struct CodeTally {
    std::map<std::u16string, int64_t> words; // words whose tag holds the code as a field
    std::map<char, int64_t> wordsPerClass;   // words with at least one code field of the class
    // minFields starts at INT64_MAX only when there are tags, so an empty tag list reports 0 to 0.
    int64_t minFields = 0, maxFields = 0;
    std::set<std::u16string> fields;
};

CodeTally tally(const GeneratedData& d) {
    CodeTally t;
    const auto& vocabulary = CodeVocabulary::instance();
    std::map<std::u16string, char> classOf;
    for (const auto& row : vocabulary.rows())
        classOf.emplace(std::u16string(row.code), row.codeClass);
    t.minFields = d.lists.tags.empty() ? 0 : INT64_MAX;
    for (const auto& tag : d.lists.tags) {
        std::set<std::u16string> present;
        std::set<char> classes;
        int64_t fields = 0;
        bool inCodes = false;
        // A tag is read as '/'-terminated fields starting after its first character: "/a/./b/c/"
        // yields head field a, the marker ".", then code fields b and c, so fields=2. Text after
        // the last '/' is never read.
        size_t start = 1;
        while (start < tag.size()) {
            const size_t end = tag.find(u'/', start);
            if (end == std::u16string::npos)
                break;
            const std::u16string field = tag.substr(start, end - start);
            start = end + 1;
            // Every field, head fields and "." included, is counted once per tag in words, however
            // often it repeats.
            present.insert(field);
            if (field == u".") {
                inCodes = true;
                continue;
            }
            // Only fields after the "." count as code fields; a field not in the table is still
            // counted but adds no class.
            if (inCodes) {
                ++fields;
                t.fields.insert(field);
                if (auto c = classOf.find(field); c != classOf.end())
                    classes.insert(c->second);
            }
        }
        // Counting through sets counts each word once per field and once per class.
        for (const auto& f : present)
            ++t.words[f];
        for (char c : classes)
            ++t.wordsPerClass[c];
        t.minFields = std::min(t.minFields, fields);
        t.maxFields = std::max(t.maxFields, fields);
    }
    return t;
}

} // namespace

// Checks run in order: a query is always carried, then any word count above 0 is carried, so a
// class E code some word carries is still reported as carried.
std::string codeNotDerivedReason(size_t row, const GeneratedData& d) {
    const auto& entry = CodeVocabulary::instance().at(row);
    const std::u16string code(entry.code);
    if (isQuery(code))
        return ""; // a query over two codes: its parts are what the tags carry
    if (d.words.wordsPerCode.count(code) && d.words.wordsPerCode.at(code) > 0)
        return "";
    if (entry.codeClass == 'E')
        return "not derivable from the sources: " + std::string(entry.rule);
    // A negative treebankWords marks that the treebank was not read; 0 or more means it was.
    if (entry.codeClass == 'B' && d.words.treebankWords < 0)
        return "a syntactic code: the corpus treebank (qac-2.0/syntax.txt) is not among the "
               "sources, so no word carries it";
    if (entry.codeClass == 'B')
        return "a syntactic code whose treebank relation no covered word has";
    return "no word of the text meets the rule: " + std::string(entry.rule);
}

std::string codeFieldGapReason(const GeneratedData& d, int64_t distinctFields) {
    const auto& vocabulary = CodeVocabulary::instance();
    // Codes is a set, so a code on several rows counts once. Any left-out class B code, with or
    // without the treebank, lands in noRelation; classes other than E and B land in noWord.
    std::set<std::u16string> codes, notDerivable, noWord, noRelation;
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const std::u16string code(vocabulary.at(i).code);
        if (isQuery(code))
            continue;
        codes.insert(code);
        if (codeNotDerivedReason(i, d).empty())
            continue;
        const char cls = vocabulary.at(i).codeClass;
        (cls == 'E' ? notDerivable : cls == 'B' ? noRelation : noWord).insert(code);
    }
    const auto list = [](const std::set<std::u16string>& s) {
        std::string out;
        for (const auto& c : s)
            out += (out.empty() ? "" : ", ") + u8(c);
        return out;
    };
    const int64_t missing =
        static_cast<int64_t>(notDerivable.size() + noWord.size() + noRelation.size());
    // Head segments are what remains after missing and distinct fields: 600 codes, 50 missing and
    // 531 distinct fields give 19 in the head, so 581 could be code fields.
    const int64_t inHead = static_cast<int64_t>(codes.size()) - missing - distinctFields;
    std::ostringstream os;
    os << "the expected figure is about every code of the table that stands after the point: the "
          "table has "
       << codes.size() << " codes (its queries over two codes left aside), " << inHead
       << " of them written as head segments (prefixes and suffixes), so "
       << (static_cast<int64_t>(codes.size()) - inHead) << " could be code fields; the tags lack "
       << notDerivable.size() << " codes of class E (not derivable from the sources), "
       << noWord.size() << " pattern numbers whose pattern no word has by the pattern rule ("
       << list(noWord) << ") and " << noRelation.size()
       << " syntactic codes whose treebank relation no covered word has (" << list(noRelation)
       << ")";
    return os.str();
}

std::string codeReportText(const GeneratedData& d) {
    CodeTally t = tally(d);
    const auto& vocabulary = CodeVocabulary::instance();
    std::ostringstream os;
    os << "\nCode classes (A morphology, B treebank, C recitation and spelling, D lemma, root "
          "and pattern rules, E not derivable)\n";
    std::map<char, int64_t> rows, emitted;
    std::set<std::u16string> seen;
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const auto& e = vocabulary.at(i);
        // operator[] makes any class seen here start at 0, and the "ABCDE" loop below does the
        // same for classes with no rows, so each of the five is always printed.
        ++rows[e.codeClass];
        if (codeNotDerivedReason(i, d).empty())
            ++emitted[e.codeClass];
    }
    for (char c : std::string("ABCDE"))
        os << "  " << c << ": " << rows[c] << " rows, " << emitted[c] << " emitted, "
           << t.wordsPerClass[c] << " words carry a code of this class\n";
    if (d.words.treebankWords >= 0)
        os << "  the treebank covers " << d.words.treebankWords
           << " words (surahs 1-8, 9:1-91 and 59-114); the other words carry no B code\n";
    else
        os << "  the corpus treebank is not among the sources: no B code is carried\n";
    os << "  distinct code fields: " << t.fields.size() << " (expected " << kStatedDistinctFields
       << ")\n  code fields per word: " << t.minFields << " to " << t.maxFields
       << " (expected 0 to " << kStatedMaxFields
       << ")\n  tag string length: " << d.words.minTagLength << " to " << d.words.maxTagLength
       << " (expected " << kStatedMinTagLength << " to " << kStatedMaxTagLength << ")\n";
    const OffCodes off = offCodes(d);
    os << "  codes more than 2 % off the figure their rule first gave: " << off.all << ", "
       << off.ownReason << " with a reason of their own, " << (off.all - off.ownReason)
       << " with only their class's\n";
    os << "\nCodes (row, code, class, words carrying it, the figure its rule first gave, and the "
          "reason for a difference over 2 % or for a code left out)\n";
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const auto& e = vocabulary.at(i);
        const std::u16string code(e.code);
        // Rows are printed 1-based, while expectedWordCount and codeNotDerivedReason take the
        // 0-based index.
        os << "  " << (i + 1) << " " << u8(code) << " [" << e.codeClass << "]: ";
        const std::string reason = codeNotDerivedReason(i, d);
        // A left-out row shows only its reason, with neither count nor first figure.
        if (!reason.empty()) {
            os << "not carried (" << reason << ")\n";
            continue;
        }
        const int64_t n = d.words.wordsPerCode.count(code) ? d.words.wordsPerCode.at(code) : 0;
        os << n;
        const int expected = expectedWordCount(i);
        if (expected >= 0) {
            os << " (first figure " << expected;
            if (offBy(n, expected) > 0.02)
                os << "; " << differenceReason(code, e.codeClass);
            os << ")";
        }
        os << "\n";
    }
    return os.str();
}

// Writes object members rather than a whole object: it starts with a key and ends in "],\n".
std::string codeReportJson(const GeneratedData& d) {
    CodeTally t = tally(d);
    const auto& vocabulary = CodeVocabulary::instance();
    std::ostringstream os;
    std::map<char, int64_t> rows, emitted;
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        ++rows[vocabulary.at(i).codeClass];
        if (codeNotDerivedReason(i, d).empty())
            ++emitted[vocabulary.at(i).codeClass];
    }
    os << "  \"code_classes\": {";
    bool first = true;
    for (char c : std::string("ABCDE")) {
        os << (first ? "" : ", ") << "\"" << c << "\": {\"rows\": " << rows[c]
           << ", \"emitted\": " << emitted[c] << ", \"words\": " << t.wordsPerClass[c] << "}";
        first = false;
    }
    os << "},\n  \"treebank_words\": " << d.words.treebankWords << ",\n";
    os << "  \"code_fields\": {\"distinct\": " << t.fields.size()
       << ", \"per_word_min\": " << t.minFields << ", \"per_word_max\": " << t.maxFields
       << ", \"expected\": {\"distinct\": " << kStatedDistinctFields
       << ", \"per_word_min\": 0, \"per_word_max\": " << kStatedMaxFields
       << ", \"tag_length_min\": " << kStatedMinTagLength
       << ", \"tag_length_max\": " << kStatedMaxTagLength << "}},\n";
    const OffCodes off = offCodes(d);
    os << "  \"codes_off_first_figure\": {\"all\": " << off.all
       << ", \"own_reason\": " << off.ownReason
       << ", \"class_reason_only\": " << (off.all - off.ownReason) << "},\n";
    os << "  \"code_rows\": [";
    for (size_t i = 0; i < vocabulary.size(); ++i) {
        const auto& e = vocabulary.at(i);
        const std::u16string code(e.code);
        const int64_t n = d.words.wordsPerCode.count(code) ? d.words.wordsPerCode.at(code) : 0;
        const std::string reason = codeNotDerivedReason(i, d);
        os << (i ? ",\n    " : "\n    ") << "{\"row\": " << (i + 1)
           << ", \"code\": " << jsonText(u8(code)) << ", \"class\": \"" << e.codeClass
           << "\", \"words\": " << n << ", \"first_figure\": " << expectedWordCount(i);
        if (!reason.empty())
            os << ", \"not_carried\": " << jsonText(reason);
        const int expected = expectedWordCount(i);
        // Unlike the text report, a left-out row still gets its words count (0 when absent), and a
        // difference is written only for carried rows.
        if (reason.empty() && offBy(n, expected) > 0.02) {
            os << ", \"difference\": " << jsonText(differenceReason(code, e.codeClass));
            if (codeDifferenceReason(code).empty())
                os << ", \"class_reason_only\": true";
        }
        os << "}";
    }
    os << "\n  ],\n";
    return os.str();
}

} // namespace mizwar::datagen
