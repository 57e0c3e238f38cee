// Each command's JSON document read with a JSON library: its keys, in their order, and numbers
// written as numbers.

#include "cli/cli_runner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;
using Json = nlohmann::ordered_json;

// ordered_json keeps keys in document order, so comparing this vector checks their order as well
// as their presence.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Each argument is followed by a space, trailing one included. The result is used only to label
// failures.
std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args)
        s += a + " ";
    return s;
}

// The expected shape of one command's JSON document. The list and its element keys are checked
// only when list is non-empty.
struct Document {
    std::vector<std::string> args;
    std::vector<std::string> keys;
    std::string list;                     // a key whose value is a list of objects ("" for none)
    std::vector<std::string> elementKeys; // the keys of its first element
    // Each key is looked up in the element when the element has it, and in the top level
    // otherwise.
    std::vector<std::string> numbers;     // keys of the element (or else the top level) that
                                          // hold numbers
};

TEST(JsonKeys, EachCommandWritesItsKeys) {
    // For the search row, verse_no and hits are found in the first row while total_rows and
    // total_hits fall back to the top level. For compare, rows is found in groups[0], so there it
    // must be a number.
    const Document documents[] = {
        {{"search", "قل هو الله أحد"},
         {"query", "unit", "rows", "total_rows", "total_hits"},
         "rows",
         {"verse_no", "reference", "hits"},
         {"total_rows", "total_hits", "verse_no", "hits"}},
        {{"search", "الرحيم الحمد", "--between"},
         {"query", "unit", "rows", "total_rows", "total_hits", "between"},
         "between",
         {"from", "to"},
         {"total_rows"}},
        {{"search", "الصمد", "--surahs"},
         {"query", "unit", "rows", "total_rows", "total_hits"},
         "rows",
         {"surah", "label", "hits"},
         {"surah", "hits"}},
        {{"roots", "رحم"},
         {"query", "mode", "unit", "rows", "total_rows", "total_hits"},
         "rows",
         {"verse_no", "reference", "hits", "words"},
         {"mode", "verse_no"}},
        {{"roots", "رحم", "--list", "words"},
         {"query", "caption", "totals_line", "elements", "total_elements", "total_occurrences"},
         "elements",
         {"order", "element", "measure", "repetition"},
         {"total_elements", "order", "repetition"}},
        {{"sort", "--surahs", "112"},
         {"info", "header", "measure", "rows"},
         "rows",
         {"sequence", "order", "element", "measure", "repetition"},
         {"sequence", "measure", "repetition"}},
        {{"group", "--by", "surah", "--query", "الصمد"},
         {"title", "info", "header", "measure", "rows"},
         "rows",
         {"sequence", "number", "name", "verses", "words", "measure", "repetition"},
         {"sequence", "number", "verses", "words", "measure", "repetition"}},
        {{"compare", "--group1", "surahs:1-3", "--group2", "surahs:2"},
         {"kind", "groups", "results"},
         "groups",
         {"title", "rows"},
         {"rows"}},
        {{"statement", "--verse", "2:255"}, {"lines"}, "lines", {"label", "value", "factors"}, {}},
        {{"statement", "--verse", "112:1", "--select", "الله", "--rendering", "6"},
         {"info", "lines"},
         "lines",
         {"label", "value", "factors"},
         {}},
        {{"count", "--surah", "112"},
         {"text", "counts"},
         "counts",
         {"name", "value", "factors"},
         {"value"}},
        {{"letters", "--verse", "1:1"}, {"lines"}, "", {}, {}},
        {{"letters", "--verse", "1:1", "--sum", "ال"},
         {"kind", "total", "line"},
         "",
         {},
         {"total"}},
        {{"code", "--verse", "1:1"},
         {"verse", "text", "table", "tableFound", "scheme", "value", "factors"},
         "",
         {},
         {}},
        {{"code", "--surah", "112", "--verses", "--words"},
         {"surah", "text", "table", "tableFound", "scheme", "value", "factors", "words", "verses",
          "versesTotal"},
         "verses",
         {"verse", "value"},
         {"surah"}},
        {{"codes", "--filter", "ب1", "--in", "code"},
         {"caption", "rows"},
         "rows",
         {"number", "description", "code"},
         {"number"}},
        {{"verse", "1:1-1:2"},
         {"rendering", "waw", "basmala", "ma", "verses"},
         "verses",
         {"verse_no", "surah", "verse", "label", "text"},
         {"verse_no", "surah", "verse"}},
        {{"tags", "1:1"},
         {"waw", "verses"},
         "verses",
         {"verse", "verse_no", "words"},
         {"verse_no"}},
        {{"binary", "12"}, {"numeral", "binary", "bits", "ones"}, "", {}, {"bits", "ones"}},
        {{"factor", "12"}, {"n", "factors"}, "", {}, {"n"}},
        {{"divisors", "12"}, {"n", "count", "divisors"}, "", {}, {"n", "count"}},
    };
    // A path under the temp folder that the test never creates, passed as MIZWAR_HOME so that no
    // user data folder is read.
    const auto home = std::filesystem::temp_directory_path() / "mizwar_cli_no_such_home";
    for (const Document& d : documents) {
        std::vector<std::string> args = d.args;
        // --json is appended to every command, so each entry lists only the arguments before it.
        args.push_back("--json");
        const CliRun r = runCli(args, {{"MIZWAR_HOME", home.string()}});
        ASSERT_EQ(r.exitCode, 0) << joined(args) << r.err;
        // Each document must end with a newline before it is parsed.
        ASSERT_EQ(r.out.back(), '\n');
        // parse throws on anything but a single valid JSON value, which fails the test.
        const Json doc = Json::parse(r.out);
        EXPECT_EQ(keysOf(doc), d.keys) << joined(args);
        const Json* element = nullptr;
        if (!d.list.empty()) {
            // The list must be a non-empty array so that its element 0 exists for the key checks
            // below.
            ASSERT_TRUE(doc.at(d.list).is_array()) << joined(args);
            ASSERT_FALSE(doc.at(d.list).empty()) << joined(args);
            element = &doc.at(d.list).at(0);
            EXPECT_EQ(keysOf(*element), d.elementKeys) << joined(args);
        }
        for (const std::string& key : d.numbers) {
            // If a key exists in both the element and the top level, the element wins.
            const Json& holder = element && element->contains(key) ? *element : doc;
            EXPECT_TRUE(holder.at(key).is_number()) << joined(args) << key;
        }
    }
}

TEST(JsonKeys, TheWordsOfTagsAndTheCodesOfTheirParts) {
    const CliRun r = runCli({"tags", "1:1", "--json"});
    ASSERT_EQ(r.exitCode, 0);
    // The path runs through the first verse's first word. Its codes are checked one level deeper.
    const Json word = Json::parse(r.out).at("verses").at(0).at("words").at(0);
    EXPECT_EQ(keysOf(word),
              (std::vector<std::string>{"word", "text", "tag", "root", "head", "codes"}));
    EXPECT_TRUE(word.at("word").is_number());
    ASSERT_FALSE(word.at("codes").empty());
    EXPECT_EQ(keysOf(word.at("codes").at(0)),
              (std::vector<std::string>{"code", "meaning", "class"}));
}

TEST(JsonKeys, TheDataReportIsOneDocument) {
    const CliRun r = runCli({"data-report", "--json"});
    ASSERT_EQ(r.exitCode, 0);
    const Json doc = Json::parse(r.out);
    // The first 200 characters of the output are enough to show what came instead.
    EXPECT_TRUE(doc.contains("uthmani")) << r.out.substr(0, 200);
}

} // namespace
