/*
 * Runs data-report in its plain and its JSON forms and checks both. figuresOf reads each JSON line
 * that holds a name object into a Figure: the program's own count ("ours"), an expected count, and
 * a reason that must be present exactly when the two differ. Some expected values are pinned here,
 * and two of ours are counted again from CorpusStore's embedded lines. The plain form must print
 * each figure and give a reason for each difference.
 */
#include "cli/cli_runner.h"
#include "corpus/corpus_store.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

TEST(DataReportCommand, PrintsThePlainReport) {
    const CliRun r = runCli({"data-report"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("uthmani.lines: 6236"), std::string::npos);
    EXPECT_NE(r.out.find("ma_istifhamia: 116 lines"), std::string::npos);
}

TEST(DataReportCommand, JsonHasTheKeysScriptsCheck) {
    const CliRun r = runCli({"data-report", "--json"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* key :
         {"\"uthmani\"", "\"standard\"", "\"lines\": 6236", "\"words_merged\"",
          "\"words_separated\"", "\"waw_splits\"", "\"wholetext_chars\"", "\"waw_unplaced\"",
          "\"tags\"", "\"roots\"", "\"distinct_roots\"", "\"distinct_code_fields\"",
          "\"ma_istifhamia\": 116", "\"codes\"", "\"dropped_code_points\"", "\"U+06DF\""})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
}

// One figure of the JSON report. The counts default to 0 and the reason stays empty when the line
// has none.
struct Figure {
    std::string name;
    long long ours = 0;
    long long expected = 0;
    std::string reason;
};

// The figures of the JSON report, one object per line.
std::vector<Figure> figuresOf(const std::string& json) {
    std::vector<Figure> out;
    // Returns the rest of the line after `"key": `; the + 4 skips the two quotes, the colon and
    // the space. A missing key gives an empty string, which makes stoll throw.
    const auto field = [](const std::string& line, const std::string& key) {
        const auto at = line.find("\"" + key + "\": ");
        return at == std::string::npos ? std::string() : line.substr(at + key.size() + 4);
    };
    std::istringstream in(json);
    for (std::string line; std::getline(in, line);) {
        // Only lines that open a name object are figures; the other lines of the JSON are skipped.
        const auto start = line.find("{\"name\": \"");
        if (start == std::string::npos)
            continue;
        Figure f;
        const std::string name = field(line, "name");
        // Drops the opening quote and cuts at the next quote.
        f.name = name.substr(1, name.find('"', 1) - 1);
        f.ours = std::stoll(field(line, "ours"));
        // stoll stops at the first character that is not a digit, so the trailing comma and any
        // later fields are ignored.
        f.expected = std::stoll(field(line, "expected"));
        const std::string reason = field(line, "reason");
        // The reason is cut at the last quote of the line, so quotes inside the reason stay in it;
        // an empty reason "" becomes an empty string.
        f.reason = reason.substr(1, reason.rfind('"') - 1);
        out.push_back(f);
    }
    return out;
}

TEST(DataReportCommand, EveryFigureStandsBesideTheExpectedOneWithTheReasonOfEachDifference) {
    const CliRun r = runCli({"data-report", "--json"});
    ASSERT_EQ(r.exitCode, 0);
    const std::vector<Figure> figures = figuresOf(r.out);
    ASSERT_FALSE(figures.empty()) << r.out;
    for (const Figure& f : figures) {
        // The rule is two-way: a difference needs a reason, and equal figures must carry none.
        if (f.ours != f.expected)
            EXPECT_FALSE(f.reason.empty()) << f.name << " differs without a reason";
        else
            EXPECT_TRUE(f.reason.empty()) << f.name;
    }
    // The expected figures that a reader compares with ours.
    const std::map<std::string, long long> expected = {
        {"uthmani.lines", 6236},
        {"standard.lines", 6236},
        {"tags", 77432},
        {"roots", 77432},
        {"tags.starting_waw", 9504},
        {"tags.starting_waw_fatha", 31},
        {"ma_istifhamia", 116},
        {"max_code_fields", 69},
        {"tag_length.min", 32},
        {"tag_length.max", 214},
        {"max_root_length", 10},
        {"uthmani.small_yeh", 5},
        {"head_segments.1", 30758},
        {"head_segments.more_than_6", 0},
    };
    std::map<std::string, Figure> byName;
    for (const Figure& f : figures)
        byName[f.name] = f;
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_EQ(byName[name].expected, value) << name;
    }
    // Our figures, counted here in the carried text itself.
    const mizwar::CorpusStore corpus = mizwar::CorpusStore::fromEmbeddedData();
    long long smallYeh = 0;
    // U+06E6 is counted straight from the active lines, independently of the report's own code.
    for (const std::u16string& line : corpus.ActiveLines())
        smallYeh += std::count(line.begin(), line.end(), u'\u06E6');
    EXPECT_EQ(byName["uthmani.small_yeh"].ours, smallYeh);
    EXPECT_EQ(byName["uthmani.lines"].ours, static_cast<long long>(corpus.ActiveLines().size()));
    // At least one note must be present.
    EXPECT_EQ(r.out.find("\"notes\": []"), std::string::npos) << "the notes are empty";

    // The plain form gives the same reasons: no difference is left without one.
    const CliRun plain = runCli({"data-report"});
    std::istringstream in(plain.out);
    for (std::string line; std::getline(in, line);) {
        // A plain line naming a difference must have more after its ": " than a closing ")", that
        // is, a reason that is not empty.
        const auto at = line.find(", difference ");
        if (at == std::string::npos)
            continue;
        const auto colon = line.find(": ", at);
        ASSERT_NE(colon, std::string::npos) << line;
        EXPECT_NE(line.substr(colon + 2), ")") << line;
    }
    // Each figure appears in the plain form indented by two spaces as "name: ours".
    for (const Figure& f : figures)
        EXPECT_NE(plain.out.find("  " + f.name + ": " + std::to_string(f.ours)), std::string::npos)
            << f.name;
}

TEST(DataReportCommand, UnknownArgumentIsBadUsage) {
    // An unknown option is a usage error: exit code 2 and nothing on stdout.
    const CliRun r = runCli({"data-report", "--xml"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.empty());
}

} // namespace
