#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');)
        fields.push_back(f);
    return fields;
}

struct Tally {
    std::vector<std::string> order;
    std::map<std::string, int> counts;
    int words = 0;
};

// The test's own split: words are separated by spaces and line breaks.
Tally tallyOf(const std::string& text) {
    Tally t;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\n') {
            word += text[i];
            continue;
        }
        if (!word.empty()) {
            ++t.words;
            if (t.counts[word]++ == 0)
                t.order.push_back(word);
        }
        word.clear();
    }
    return t;
}

TEST(SortCommand, ASurahsWordsAgreeWithAPlainSplitOfItsVerses) {
    // Surah 112 in four verses, read by another command.
    const CliRun verses = runCli({"verse", "112:1-112:4"});
    ASSERT_EQ(verses.exitCode, 0) << verses.err;
    const Tally t = tallyOf(verses.out);
    const CliRun r = runCli({"sort", "--surahs", "112"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 2 + t.order.size());
    EXPECT_TRUE(lines[0].starts_with("الكلمات " + std::to_string(t.words) + "    النوع " +
                                     std::to_string(t.order.size()) + "    الحروف "))
        << lines[0];
    EXPECT_EQ(lines[1], "التسلسل\tالكلمة\tالحروف\tالتكرار");
    for (std::size_t k = 0; k < t.order.size(); ++k) {
        const auto f = fieldsOf(lines[2 + k]);
        ASSERT_EQ(f.size(), 4u) << lines[2 + k];
        EXPECT_EQ(f[0], std::to_string(k + 1));
        EXPECT_EQ(f[1], t.order[k]);
        EXPECT_EQ(f[3], std::to_string(t.counts.at(t.order[k])));
    }
}

TEST(SortCommand, OrdersEachAndLetters) {
    const std::string text = "قال ربي قال موسى قال ربي";
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> rows; // the element of each row, top to bottom
    };
    const Case cases[] = {
        {{}, {"قال", "ربي", "موسى"}},
        {{"--order", "repetition"}, {"قال", "ربي", "موسى"}},
        {{"--order", "repetition", "--reverse"}, {"موسى", "ربي", "قال"}},
        {{"--order", "text"}, {"ربي", "قال", "موسى"}},
        // Read from the end: "لاق", "يبر", "ىسوم" (the locale order reads ى as ي first, so
        // "ىسوم" follows "يبر" by its second letter).
        {{"--order", "ending"}, {"قال", "ربي", "موسى"}},
        {{"--each"}, {"قال", "ربي", "قال", "موسى", "قال", "ربي"}},
        {{"--kind", "letters", "--verses", "1:1"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"sort"};
        const bool fromVerse = !c.args.empty() && c.args.back() == "1:1";
        if (!fromVerse) {
            args.push_back("--text");
            args.push_back(text);
        }
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto lines = linesOf(r.out);
        if (fromVerse) {
            // The basmala's letters one by one: 19, each with measure 1 and no repetition.
            ASSERT_EQ(lines.size(), 2u + 19u);
            EXPECT_EQ(lines[0], "عدد الحروف 19");
            EXPECT_EQ(lines[1], "التسلسل\tالحرف\tالحروف");
            EXPECT_EQ(lines[2], "1\tب\t1");
            continue;
        }
        ASSERT_EQ(lines.size(), 2 + c.rows.size()) << r.out;
        for (std::size_t k = 0; k < c.rows.size(); ++k)
            EXPECT_EQ(fieldsOf(lines[2 + k])[1], c.rows[k]) << c.args.size() << " row " << k;
    }
}

TEST(SortCommand, JsonHoldsTheBarAndTheRows) {
    const CliRun r = runCli({"sort", "--text", "قال ربي قال", "--measure", "dots", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "{\"info\":\"الكلمات 3    النوع 2    النقط 7\",\"header\":\"الكلمة\","
                     "\"measure\":\"النقط\",\"rows\":[{\"sequence\":1,\"order\":1,\"element\":"
                     "\"قال\",\"measure\":2,\"repetition\":2},{\"sequence\":2,\"order\":2,"
                     "\"element\":\"ربي\",\"measure\":3,\"repetition\":1}]}\n");
}

TEST(SortCommand, RefusalsAndBadUsage) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {{"sort", "--text", "12 (3)"}, 1, "لا يوجد نتائج"},
        {{"sort", "--text", "قال", "--kind", "roots"}, 1, "غير متوفر"},
        {{"sort"}, 2, "is required"},
        {{"sort", "--surahs", "3-2"}, 2, "--surahs"},
        {{"sort", "--surahs", "115"}, 2, "--surahs"},
        {{"sort", "--verses", "1:8"}, 2, "not a verse"},
        {{"sort", "--text", "قال", "--order", "size"}, 2, "--order"},
        {{"sort", "--text", "قال", "--each=yes"}, 2, "takes no value"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
