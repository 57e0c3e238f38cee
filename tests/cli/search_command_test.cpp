/*
 * Runs the `search` subcommand through runCli and checks what it prints. Each result row is a
 * verse number, a reference and a hit count; `--surahs` gives one row per surah, and a totals line
 * always closes the output. The tests also cover `--mode`, `--between`, `--json`, `--then` and
 * attribute conditions starting with '='. Exit 1 means the query was read and refused with an
 * Arabic sentence. Exit 2 means a bad command line. In both cases stdout stays empty. A search
 * with no results still exits 0.
 */
#include "cli/cli_runner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

// std::getline drops each '\n' and adds no empty element after the final one, so back() is the
// totals line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(SearchCommand, PrintsOneRowPerVerseAndTheTotals) {
    const CliRun r = runCli({"search", "قل هو الله أحد"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "6222\t112:1\t1\ntotal\t1 verses\t1 hits\n");

    const CliRun s = runCli({"search", "قل هو الله أحد", "--surahs"});
    EXPECT_EQ(s.out, "112\t112-الإخلاص\t1\ntotal\t1 surahs\t1 hits\n");
}

TEST(SearchCommand, RowsAddUpToTheTotalsAndOptionsNarrowTheSearch) {
    const CliRun all = runCli({"search", "من"});
    const CliRun whole = runCli({"search", "من", "--mode", "3"});
    ASSERT_EQ(all.exitCode, 0);
    ASSERT_EQ(whole.exitCode, 0);
    for (const CliRun* r : {&all, &whole}) {
        const auto rows = lines(r->out);
        ASSERT_GE(rows.size(), 2u);
        long long hits = 0;
        // The hit count is the last tab-separated field, found with rfind. The totals line must
        // name the row count (one less than the line count) and the sum of those hits.
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            hits += std::stoll(rows[i].substr(rows[i].rfind('\t') + 1));
        EXPECT_EQ(rows.back(), "total\t" + std::to_string(rows.size() - 1) + " verses\t" +
                                   std::to_string(hits) + " hits");
    }
    // Whole words find fewer hits than letters anywhere.
    EXPECT_LT(lines(whole.out).size(), lines(all.out).size());
}

TEST(SearchCommand, BetweenVersesAndJson) {
    const CliRun r = runCli({"search", "الرحيم الحمد", "--between"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only checks that this line appears somewhere in the output, not where.
    EXPECT_NE(r.out.find("between\t1:1\t1:2\n"), std::string::npos) << r.out;

    const CliRun j = runCli({"search", "قل هو الله أحد", "--json"});
    EXPECT_EQ(j.exitCode, 0);
    EXPECT_EQ(j.out,
              "{\"query\":\"قل هو الله أحد\",\"unit\":\"verses\",\"rows\":[{\"verse_no\":"
              "6222,\"reference\":\"112:1\",\"hits\":1}],\"total_rows\":1,\"total_hits\":1}\n");
}

TEST(SearchCommand, RefusedQueriesAndBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err; // a part of stderr
    };
    const Case cases[] = {
        {{"search", ""}, 1, "اكتب نصا للبحث عنه"},
        {{"search", "3"}, 1, "اكتب نصا للبحث عنه"},
        {{"search", "÷0كتب"}, 1, "لا تصح القسمة على صفر"},
        {{"search", "م2ت", "--numbers"}, 1, "هذه ليست صيغة بحث بالأرقام"},
        {{"search"}, 2, "no query"},
        {{"search", "كتب", "--mode", "7"}, 2, "--mode"},
        {{"search", "كتب", "--unify", "alefs,dots"}, 2, "dots"},
        {{"search", "كتب", "--frobnicate"}, 2, "unknown option"},
        {{"search", "كتب", "قال"}, 2, "one query"},
    };
    // c.args.back() names the failing case, because every case's last argument differs.
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back();
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // No result is not a failure.
    const CliRun none = runCli({"search", "ززززز"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "total\t0 verses\t0 hits\n");
}

} // namespace

TEST(SearchCommand, AttributeConditionsAreResultsNotRefusals) {
    // The first seven verses of the text, without counts.
    const CliRun first = runCli({"search", "=ص1..7"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    const auto rows = lines(first.out);
    // Seven verse rows plus the totals line.
    ASSERT_EQ(rows.size(), 8u) << first.out;
    EXPECT_EQ(rows[0], "1\t1:1\t0");
    EXPECT_EQ(rows[6], "7\t1:7\t0");
    EXPECT_EQ(rows.back(), "total\t7 verses\t0 hits");

    // One last word per verse: each row counts 1.
    const CliRun last = runCli({"search", "==ع=-1.ح>5"});
    EXPECT_EQ(last.exitCode, 0) << last.err;
    const auto words = lines(last.out);
    ASSERT_GE(words.size(), 2u);
    // Every row counts one hit, so the totals line gives the same number for verses and hits.
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        EXPECT_EQ(words[i].substr(words[i].rfind('\t') + 1), "1") << words[i];
    EXPECT_EQ(words.back(), "total\t" + std::to_string(words.size() - 1) + " verses\t" +
                                std::to_string(words.size() - 1) + " hits");

    // The repetition of a previous query filtered: the same rows as the count condition.
    const CliRun then = runCli({"search", "الله", "--then", "=ت>3"});
    const CliRun count = runCli({"search", ">3الله"});
    EXPECT_EQ(then.exitCode, 0) << then.err;
    // The outputs are compared byte for byte, totals line included.
    EXPECT_EQ(then.out, count.out);
    EXPECT_GT(lines(then.out).size(), 2u);

    // A condition that cannot be read is refused with its sentence.
    const CliRun bad = runCli({"search", "=ص=1..7"});
    EXPECT_EQ(bad.exitCode, 1);
    // The whole of stderr must be exactly this sentence and its newline.
    EXPECT_EQ(bad.err, "ما كتبته غير صحيح\n");
    EXPECT_TRUE(bad.out.empty());
}
