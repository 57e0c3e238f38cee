// `mizwar-cli sort` with the operations of the sorting window applied in order, on a typed text
// whose words the test splits itself.

#include "cli/cli_runner.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::fieldsOf;
using mizwar::test::linesOf;
using mizwar::test::runCli;

// When split at spaces, قال occurs 3 times, ربي and قُلْ twice, and the other seven forms once
// each (14 words). Marked forms such as قُلْ and قَالَ stay distinct words until marks are
// stripped.
const std::string kText = "قال ربي قال موسى قال ربي إن الله مع الذين قالوا قُلْ قُلْ قَالَ";

struct Word {
    std::string word;
    int count = 0;
};

// The test's own split at spaces, in the order met.
std::vector<Word> wordsOf(const std::string& text) {
    std::vector<Word> out;
    // `at` maps each word to its index in `out`, so repetitions are gathered while first-seen
    // order is kept.
    std::map<std::string, std::size_t> at;
    std::string w;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ') {
            w += text[i];
            continue;
        }
        // This `continue` skips w.clear(), which is harmless because `w` is already empty.
        if (w.empty())
            continue;
        // emplace inserts only a new word; for a seen word, `added` is false and the iterator
        // gives the existing index.
        const auto [it, added] = at.emplace(w, out.size());
        if (added)
            out.push_back({w, 0});
        ++out[it->second].count;
        w.clear();
    }
    return out;
}

// The text without the vowel marks (U+064B..U+0652, D9 8B..D9 92 in UTF-8), which the search
// steps over between letters.
std::string withoutMarks(const std::string& text) {
    std::string bare;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A 0xD9 lead byte followed by 0x8B..0x92 is one mark; advancing i drops both bytes. For
        // example, قُلْ becomes قل.
        if (c == 0xD9 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x8B && next <= 0x92) {
                ++i;
                continue;
            }
        }
        bare += text[i];
    }
    return bare;
}

// Matching is done on the word without marks, so قَالَ holds قال, as the search is expected to
// judge it.
bool holds(const std::string& word, const std::string& part) {
    return withoutMarks(word).find(part) != std::string::npos;
}

// The rows printed: element and repetition, after the bar and the header.
std::vector<Word> rowsOf(const CliRun& r) {
    std::vector<Word> out;
    const auto lines = linesOf(r.out);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const auto f = fieldsOf(lines[i]);
        // Field 3 is the repetition; a row with fewer than four fields counts as 1.
        out.push_back({f.at(1), f.size() > 3 ? std::stoi(f[3]) : 1});
    }
    return out;
}

std::vector<std::string> elementsOf(const std::vector<Word>& words) {
    std::vector<std::string> out;
    for (const Word& w : words)
        out.push_back(w.word);
    return out;
}

// Operations follow the text in the given order, so the test controls the order in which they are
// applied.
CliRun sortWith(std::vector<std::string> operations, const std::string& text = kText) {
    std::vector<std::string> args = {"sort", "--text", text};
    args.insert(args.end(), operations.begin(), operations.end());
    return runCli(args);
}

TEST(SortOperations, FiltersFindAndRowsKeepWhatAPlainTestKeeps) {
    const std::vector<Word> all = wordsOf(kText);
    // `keep` filters the test's own split in first-seen order, which is the order the rows must
    // appear in.
    const auto keep = [&](auto test) {
        std::vector<std::string> out;
        for (const Word& w : all)
            if (test(w))
                out.push_back(w.word);
        return out;
    };
    struct Case {
        std::vector<std::string> operations;
        std::vector<std::string> rows;
    };
    // Repetitions here are at most 3, so the prime filter keeps counts 2 and 3 and "divisible by
    // 3" keeps only قال. A leading "_" in --find keeps the words that do not hold the text.
    const Case cases[] = {
        {{"--filter", "range:repetition:1:1"}, keep([](const Word& w) { return w.count == 1; })},
        {{"--filter", "outside:repetition:1:1"}, keep([](const Word& w) { return w.count != 1; })},
        {{"--filter", "divisible:repetition:3"},
         keep([](const Word& w) { return w.count % 3 == 0; })},
        {{"--filter", "prime:repetition"},
         keep([](const Word& w) { return w.count == 2 || w.count == 3; })},
        {{"--find", "قال"}, keep([](const Word& w) { return holds(w.word, "قال"); })},
        {{"--find", "_قال"}, keep([](const Word& w) { return !holds(w.word, "قال"); })},
        // The search box reads the adopted table: a filter before it does not narrow it.
        {{"--filter", "range:repetition:1:1", "--find", "قال"},
         keep([](const Word& w) { return holds(w.word, "قال"); })},
        {{"--filter", "range:repetition:1:1", "--adopt", "--find", "قال"},
         keep([](const Word& w) { return w.count == 1 && holds(w.word, "قال"); })},
        {{"--drop", "2-3"},
         [&] {
             // --drop 2-3 uses 1-based rows, so it removes indices 1 and 2 (ربي, موسى); --keep 2-3
             // keeps just those.
             std::vector<std::string> e = elementsOf(all);
             e.erase(e.begin() + 1, e.begin() + 3);
             return e;
         }()},
        {{"--keep", "2-3"}, {all[1].word, all[2].word}},
        {{"--filter", "range:repetition:2:99", "--complement-adopted"},
         keep([](const Word& w) { return w.count < 2; })},
    };
    for (const Case& c : cases) {
        const CliRun r = sortWith(c.operations);
        ASSERT_EQ(r.exitCode, 0) << c.operations.front() << r.err;
        EXPECT_EQ(elementsOf(rowsOf(r)), c.rows) << c.operations.front() << " " << r.out;
    }
}

// A refused value exits 1 with the program's sentence on stderr and nothing on stdout. An
// operation of the wrong shape exits 2 instead.
TEST(SortOperations, RefusedAnswersExitWithTheSentence) {
    struct Case {
        std::vector<std::string> operations;
        std::string sentence;
    };
    const Case cases[] = {
        {{"--filter", "divisible:repetition:0"}, "أدخل عددا طبيعيا أكبر من الصفر"},
        {{"--filter", "range:measure:ب:3"}, "أدخل عددا صحيحا"},
        {{"--numbers", "--find", "قال"}, "هذه ليست صيغة بحث بالأرقام"},
    };
    for (const Case& c : cases) {
        const CliRun r = sortWith(c.operations);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(c.sentence), std::string::npos) << r.err;
    }
    // A wrong shape is a wrong command line.
    EXPECT_EQ(sortWith({"--filter", "range:repetition:1"}).exitCode, 2);
    // A descending row range is also a usage error.
    EXPECT_EQ(sortWith({"--drop", "3-2"}).exitCode, 2);
}

// An operation that empties the table still exits 0 and prints the no-results bar plus one more
// line, unlike an empty source, which exits 1.
TEST(SortOperations, AnEmptiedTableSaysSoAndSucceeds) {
    for (const std::vector<std::string>& ops :
         {std::vector<std::string>{"--find", "ققق"}, {"--drop", "1-99"}}) {
        const CliRun r = sortWith(ops);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(linesOf(r.out).at(0), "لا يوجد نتائج");
        EXPECT_EQ(linesOf(r.out).size(), 2u);
    }
}

TEST(SortOperations, StripMarksMergeAndTheMemory) {
    // Without marks «قُلْ» is «قل» and «قَالَ» is «قال»; the merge adds their repetitions.
    const std::string bare = withoutMarks(kText);
    // The expected merged rows come from splitting the bare text, so قل counts 2 and قال counts 4.
    const std::vector<Word> merged = wordsOf(bare);
    CliRun r = sortWith({"--strip-marks", "--merge"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<Word> rows = rowsOf(r);
    ASSERT_EQ(rows.size(), merged.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].word, merged[i].word);
        EXPECT_EQ(rows[i].count, merged[i].count);
    }

    // Remembered twice: the repetitions add up, or with =max stay as they were.
    const std::vector<Word> all = wordsOf(kText);
    for (const std::string& rule : {std::string("--remember"), std::string("--remember=max")}) {
        // The table is remembered twice, then narrowed by a filter, then recalled. Recall brings
        // back every word regardless of the filter: with plain --remember قال shows 6, and with
        // =max it shows 3.
        r = sortWith({rule, rule, "--filter", "range:repetition:1:1", "--recall"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<Word> recalled = rowsOf(r);
        ASSERT_EQ(recalled.size(), all.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(recalled[i].count, all[i].count * (rule == "--remember" ? 2 : 1));
    }
    // --recall with nothing remembered is a usage error.
    EXPECT_EQ(sortWith({"--recall"}).exitCode, 2);
}

TEST(SortOperations, TheComplementOfTheWholeTextsTableIsEmpty) {
    // Every word of the whole text is in its own table, so the complement is empty and prints the
    // no-results bar.
    const CliRun r = runCli({"sort", "--surahs", "1-114", "--complement"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(linesOf(r.out).at(0), "لا يوجد نتائج");
    // Surah 1's complement: the words of the whole text outside surah 1, none of surah 1's.
    const CliRun fatiha = runCli({"sort", "--surahs", "1", "--complement"});
    ASSERT_EQ(fatiha.exitCode, 0) << fatiha.err;
    const CliRun own = runCli({"sort", "--surahs", "1"});
    std::map<std::string, int> inFatiha;
    for (const Word& w : rowsOf(own))
        inFatiha[w.word] = 1;
    const std::vector<Word> rest = rowsOf(fatiha);
    // Over 1000 rows must remain, and none of them may be a word of surah 1.
    EXPECT_GT(rest.size(), 1000u);
    for (const Word& w : rest)
        EXPECT_FALSE(inFatiha.contains(w.word)) << w.word;
}

} // namespace
