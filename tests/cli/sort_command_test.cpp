/*
 * Tests the `sort` command end to end. Each test runs the program through runCli, splits stdout
 * with linesOf and fieldsOf, and checks the bar line, the header and the rows. The expected values
 * come either from the tests' own helpers (tallyOf, chosenLettersIn, wordDataOf) or from other
 * commands such as `verse`, `tags` and `search`, never from the sorting code itself. The tests
 * also pin down exit codes: 0 when rows are printed, 1 for a refusal with empty stdout and a
 * sentence on stderr, and 2 for a usage error.
 */
#include "cli/cli_runner.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::linesOf;
using mizwar::test::runCli;

using mizwar::test::fieldsOf;

// Expected table of a text. `order` holds each distinct word once, in first-seen order, `counts`
// holds each word's repetitions, and `words` counts every word with repeats. For example, "a b a"
// gives order {a, b}, counts a=2 and b=1, and words 3.
struct Tally {
    std::vector<std::string> order;
    std::map<std::string, int> counts;
    int words = 0;
};

// The test's own split: words are separated by spaces and line breaks.
Tally tallyOf(const std::string& text) {
    Tally t;
    std::string word;
    // The loop runs up to i == size so the last word, which has no separator after it, is still
    // flushed; the i < size check keeps text[i] from being read past the end.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\n') {
            word += text[i];
            continue;
        }
        // Leading or doubled separators leave `word` empty here, so they add no word.
        if (!word.empty()) {
            ++t.words;
            // Post-increment tests the old count: zero means this is the first sighting, so
            // `order` gets each word exactly once.
            if (t.counts[word]++ == 0)
                t.order.push_back(word);
        }
        word.clear();
    }
    return t;
}

// The rows of `sort --surahs 112` must match a plain split of the same four verses as printed by
// `verse`, one row per distinct word in first-seen order.
TEST(SortCommand, ASurahsWordsAgreeWithAPlainSplitOfItsVerses) {
    // Surah 112 in four verses, read by another command.
    const CliRun verses = runCli({"verse", "112:1-112:4"});
    ASSERT_EQ(verses.exitCode, 0) << verses.err;
    const Tally t = tallyOf(verses.out);
    const CliRun r = runCli({"sort", "--surahs", "112"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    // Two lines come before the rows: the bar of totals and the column header.
    ASSERT_EQ(lines.size(), 2 + t.order.size());
    // Only the word total and the distinct count are checked; the letter total after the last
    // label has no independent count here.
    EXPECT_TRUE(lines[0].starts_with("الكلمات " + std::to_string(t.words) + "    النوع " +
                                     std::to_string(t.order.size()) + "    الحروف "))
        << lines[0];
    EXPECT_EQ(lines[1], "التسلسل\tالكلمة\tالحروف\tالتكرار");
    for (std::size_t k = 0; k < t.order.size(); ++k) {
        const auto f = fieldsOf(lines[2 + k]);
        ASSERT_EQ(f.size(), 4u) << lines[2 + k];
        EXPECT_EQ(f[0], std::to_string(k + 1));
        EXPECT_EQ(f[1], t.order[k]);
        // Field 2, the letters measure, is left unchecked; field 3 is the repetition.
        EXPECT_EQ(f[3], std::to_string(t.counts.at(t.order[k])));
    }
}

// The text has قال three times, ربي twice and موسى once, so the default order and `--order
// repetition` both list them 3, 2, 1, and `--reverse` lists them 1, 2, 3.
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
        // The only case that ends in "1:1" reads verse 1:1 through --verses, so it gets no --text.
        // Cases are told apart by their last argument alone.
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
            // Under `--kind letters` the bar carries only the letter total, and the header below
            // has no repetition column.
            EXPECT_EQ(lines[0], "عدد الحروف 19");
            EXPECT_EQ(lines[1], "التسلسل\tالحرف\tالحروف");
            EXPECT_EQ(lines[2], "1\tب\t1");
            // The letters case has no expected rows, so it skips the row loop below.
            continue;
        }
        ASSERT_EQ(lines.size(), 2 + c.rows.size()) << r.out;
        // Only field 1, the element, is compared. The failure message names the case by its
        // argument count.
        for (std::size_t k = 0; k < c.rows.size(); ++k)
            EXPECT_EQ(fieldsOf(lines[2 + k])[1], c.rows[k]) << c.args.size() << " row " << k;
    }
}

// With --json the whole output is one object on one line. The dot total 7 is each row's measure
// times its repetition: قال 2×2 plus ربي 3×1.
TEST(SortCommand, JsonHoldsTheBarAndTheRows) {
    const CliRun r = runCli({"sort", "--text", "قال ربي قال", "--measure", "dots", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "{\"info\":\"الكلمات 3    النوع 2    النقط 7\",\"header\":\"الكلمة\","
                     "\"measure\":\"النقط\",\"rows\":[{\"sequence\":1,\"order\":1,\"element\":"
                     "\"قال\",\"measure\":2,\"repetition\":2},{\"sequence\":2,\"order\":2,"
                     "\"element\":\"ربي\",\"measure\":3,\"repetition\":1}]}\n");
}

// The test's own count of the letters of `chosen` in `word` (both UTF-8): each letter of `chosen`
// adds its occurrences, so a letter written twice counts twice unless `once`.
int chosenLettersIn(const std::string& word, const std::vector<std::string>& chosen, bool once) {
    // Counts non-overlapping matches of each chosen letter. For chosen {ل, ل, ك} and the word ملك,
    // the count is 1+1+1 = 3, or 1+1 = 2 with `once`.
    int n = 0;
    // `seen` is filled on every pass but is consulted only when `once` is set.
    std::vector<std::string> seen;
    for (const std::string& letter : chosen) {
        if (once && std::find(seen.begin(), seen.end(), letter) != seen.end())
            continue;
        seen.push_back(letter);
        // The search resumes letter.size() bytes after each match, so it stays on UTF-8 boundaries
        // and never counts the same letter twice.
        for (std::size_t at = word.find(letter); at != std::string::npos;
             at = word.find(letter, at + letter.size()))
            ++n;
    }
    return n;
}

TEST(SortCommand, TheChosenLettersMeasureTheRows) {
    const std::string text = "قال ملك كلام ملك";
    // This mirrors the letters of the "للك" argument; ل is given twice to test whether a repeated
    // chosen letter counts twice.
    const std::vector<std::string> chosen = {"ل", "ل", "ك"};
    // Expected measures for قال, ملك and كلام are 2, 3, 3 without --once and 1, 2, 2 with it. With
    // ملك repeated, the weighted totals are 2+6+3 = 11 and 1+4+2 = 7.
    for (const bool once : {false, true}) {
        std::vector<std::string> args = {"sort", "--text",   text, "--measure",
                                         "sum",  "--chosen", "للك"};
        if (once)
            args.push_back("--once");
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto lines = linesOf(r.out);
        const Tally t = tallyOf(text);
        ASSERT_EQ(lines.size(), 2 + t.order.size()) << r.out;
        int weighted = 0;
        for (std::size_t k = 0; k < t.order.size(); ++k) {
            const std::string& word = t.order[k];
            const int measure = chosenLettersIn(word, chosen, once);
            // The bar's total weights each distinct word's measure by its repetitions.
            weighted += measure * t.counts.at(word);
            const auto f = fieldsOf(lines[2 + k]);
            EXPECT_EQ(f.at(1), word);
            EXPECT_EQ(f.at(2), std::to_string(measure)) << word << " once " << once;
        }
        EXPECT_EQ(lines[0], "الكلمات " + std::to_string(t.words) + "    النوع " +
                                std::to_string(t.order.size()) + "    جمع التكرار " +
                                std::to_string(weighted));
        // The measure column of the header is named after the measure, here the same label as in
        // the bar.
        EXPECT_EQ(fieldsOf(lines[1]).at(2), "جمع التكرار");
    }
    // The letter keys are read as the other counting commands read them.
    const CliRun bad = runCli({"sort", "--text", text, "--alphabet", "latin"});
    // An unknown --alphabet value is a usage error whose message lists the accepted values.
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--alphabet is one of"), std::string::npos) << bad.err;
}

TEST(SortCommand, RefusalsAndBadUsage) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // Each case gives an exit code and a fragment that must appear in stderr. A text without
    // Arabic words, such as "12 (3)", is refused with 1 rather than 2.
    const Case cases[] = {
        {{"sort", "--text", "12 (3)"}, 1, "لا يوجد نتائج"},
        {{"sort", "--text", "قال", "--kind", "nouns"}, 2, "--kind is one of"},
        {{"sort", "--text", "قال", "--scheme", "حساب التجزئة 1"}, 2, "--scheme goes with"},
        // An unknown scheme is named, with the schemes there are.
        {{"sort", "--text", "بسم", "--kind", "segments", "--scheme", "حساب الجمل"},
         2,
         "--scheme is one of حساب التجزئة, عدد التجزئات, "},
        {{"sort", "--text", "بسم", "--kind", "segments", "--scheme", "bogus"}, 2, "not 'bogus'"},
        // A value given twice is refused, not taken once.
        {{"sort", "--text", "بسم", "--kind", "words", "--kind", "letters"},
         2,
         "--kind is given once only"},
        {{"sort", "--text", "/كتب/./فع/", "--kind", "prefixes"}, 1, "لا يوجد نتائج"},
        {{"sort", "--query", "قال", "--text", "قال"}, 2, "once"},
        {{"sort"}, 2, "is required"},
        {{"sort", "--surahs", "3-2"}, 2, "--surahs"},
        {{"sort", "--surahs", "115"}, 2, "--surahs"},
        {{"sort", "--verses", "1:8"}, 2, "not a verse"},
        {{"sort", "--text", "قال", "--order", "size"}, 2, "--order"},
        {{"sort", "--text", "قال", "--each=yes"}, 2, "takes no value"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        // The last argument is printed to tell the failing case apart.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Stdout stays empty for refusals and usage errors alike.
        EXPECT_TRUE(r.out.empty());
    }
}

// The words of `tags S:V-S:V`: each line "S:V:W", the word, its tag string and its root.
struct WordData {
    // Parallel vectors: tags[i] and roots[i] belong to the same word.
    std::vector<std::string> tags, roots;
};
WordData wordDataOf(const std::string& out) {
    WordData d;
    for (const std::string& line : linesOf(out)) {
        const auto f = fieldsOf(line);
        // Only lines with four fields whose first field starts with a digit (the S:V:W location)
        // count as word lines; any other line is skipped.
        if (f.size() == 4 && !f[0].empty() && f[0][0] >= '0' && f[0][0] <= '9') {
            d.tags.push_back(f[2]);
            d.roots.push_back(f[3]);
        }
    }
    return d;
}

// The elements of each row, top to bottom.
std::vector<std::string> elementsOf(const std::string& out) {
    std::vector<std::string> elements;
    const auto lines = linesOf(out);
    // Row lines start at index 2, after the bar and the header. at(1) throws if a row has fewer
    // than two fields.
    for (std::size_t k = 2; k < lines.size(); ++k)
        elements.push_back(fieldsOf(lines[k]).at(1));
    return elements;
}

TEST(SortCommand, RootsAndMorphemesOfVersesAgreeWithTheirWordData) {
    const CliRun data = runCli({"tags", "112:1-112:4"});
    ASSERT_EQ(data.exitCode, 0) << data.err;
    const WordData d = wordDataOf(data.out);
    ASSERT_FALSE(d.roots.empty());
    // Roots: one entry per word. Morphemes: the fields of each tag before its ".".
    std::string roots, morphemes;
    for (const std::string& r : d.roots)
        roots += r + " ";
    for (const std::string& tag : d.tags) {
        std::istringstream in(tag);
        // A tag is read as '/'-separated fields up to the "." field. The empty field before the
        // leading slash is skipped, so "/ب/سمي/./حج/" yields ب and سمي.
        for (std::string field; std::getline(in, field, '/');) {
            if (field == ".")
                break;
            if (!field.empty())
                morphemes += field + " ";
        }
    }
    struct Case {
        std::string kind, bar;
        Tally expected;
    };
    // Each kind's bar starts with its own label, followed by the element total.
    const Case cases[] = {{"roots", "جذور ", tallyOf(roots)},
                          {"morphemes", "جذور وسوابق ولواحق ", tallyOf(morphemes)}};
    for (const Case& c : cases) {
        const CliRun r = runCli({"sort", "--verses", "112:1-112:4", "--kind", c.kind});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(elementsOf(r.out), c.expected.order) << c.kind;
        EXPECT_TRUE(linesOf(r.out)[0].starts_with(c.bar + std::to_string(c.expected.words) +
                                                  "    النوع " +
                                                  std::to_string(c.expected.order.size())))
            << r.out;
        // Both kinds print the same header.
        EXPECT_EQ(linesOf(r.out)[1], "التسلسل\tالجذر\tالحروف\tالتكرار");
        // The same verses as a surah.
        const CliRun s = runCli({"sort", "--surahs", "112", "--kind", c.kind});
        // The same four verses named as surah 112 must give byte-identical output.
        EXPECT_EQ(s.out, r.out);
    }
}

TEST(SortCommand, KindsOfATypedText) {
    // Three typed words in slash form. The fields before "." are prefix, stem and suffixes, and
    // the fields after it are codes. The expected rows show ب twice, ف once, وْ and نِ once each,
    // حج twice and ضم once.
    const std::string tags = "/ب/سمي/./حج/صف/ /ف/رهب/وْ/نِ/./ضم/ /ب/كتب/./حج/";
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> rows;
        std::string bar;
    };
    // Worked totals: the segments of "بسم الله بسم" are بسم, ا, لله, بسم, which gives 4 words, 3
    // types and 3+1+3+3 = 10 letters. With --each the bar drops the type count. Roots split at
    // spaces only, so إنّ/ما stays one element.
    const Case cases[] = {
        {{"--text", "بسم الله بسم", "--kind", "segments"},
         {"بسم", "ا", "لله"},
         "الكلمات 4    النوع 3    الحروف 10"},
        {{"--text", "بسم الله بسم", "--kind", "segments", "--each"},
         {"بسم", "ا", "لله", "بسم"},
         "الكلمات 4    الحروف 10"},
        {{"--text", "شطءه", "--kind", "segments", "--scheme", "حساب التجزئة 1"},
         {"شطءه"},
         "الكلمات 1    النوع 1    الحروف 4"},
        {{"--text", "الله إنّ/ما الله", "--kind", "roots"},
         {"الله", "إنّ/ما"},
         "جذور 3    النوع 2    الحروف 12"},
        {{"--text", tags, "--kind", "prefixes"}, {"ب", "ف"}, "سوابق 3    النوع 2    الحروف 3"},
        {{"--text", tags, "--kind", "suffixes"}, {"وْ", "نِ"}, "لواحق 2    النوع 2    الحروف 2"},
        {{"--text", tags, "--kind", "affixes"},
         {"ب", "ف", "وْ", "نِ"},
         "سوابق ولواحق 5    النوع 4    الحروف 5"},
        {{"--text", tags, "--kind", "codes"}, {"حج", "ضم"}, "متعلقات 3    النوع 2    الحروف 6"},
        {{"--text", tags, "--kind", "all"},
         {"ب", "سمي", "حج", "ف", "رهب", "وْ", "نِ", "ضم", "كتب"},
         "الكل 11    النوع 9    الحروف 20"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"sort"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Every case has --kind at index 2, so args[3] names the kind in failure messages.
        EXPECT_EQ(linesOf(r.out).at(0), c.bar) << c.args[3];
        EXPECT_EQ(elementsOf(r.out), c.rows) << c.args[3];
    }
}

TEST(SortCommand, TheVersesOfAQuery) {
    // The verses the search finds, each read by another command.
    const CliRun found = runCli({"search", "الصمد", "--json"});
    ASSERT_EQ(found.exitCode, 0) << found.err;
    std::string text;
    // The loop scans the JSON text for each reference key instead of parsing it; find from at + 1
    // moves on to the next occurrence.
    for (std::size_t at = found.out.find("\"reference\":\""); at != std::string::npos;
         at = found.out.find("\"reference\":\"", at + 1)) {
        // 13 is the length of the `"reference":"` prefix, so `begin` is the first character of the
        // value.
        const std::size_t begin = at + 13;
        const std::string ref = found.out.substr(begin, found.out.find('"', begin) - begin);
        const CliRun verse = runCli({"verse", ref});
        ASSERT_EQ(verse.exitCode, 0) << verse.err;
        // The space keeps one verse's last word from fusing with the next verse's first word in
        // tallyOf.
        text += verse.out + " ";
    }
    const Tally t = tallyOf(text);
    ASSERT_GT(t.words, 0);
    const CliRun r = runCli({"sort", "--query", "الصمد"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(elementsOf(r.out), t.order);
    EXPECT_TRUE(linesOf(r.out)[0].starts_with("الكلمات " + std::to_string(t.words) + "    النوع " +
                                              std::to_string(t.order.size())));
    // A query that finds nothing lists nothing.
    const CliRun none = runCli({"sort", "--query", "زززز"});
    // A query with no match is a refusal: exit 1, a message on stderr and nothing on stdout.
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.out.empty());
    EXPECT_FALSE(none.err.empty());
}

// A surah list is a set: a surah named twice, or covered by two ranges, is read once; the surahs
// come in the order of their first mention.
TEST(SortCommand, ASurahListIsASet) {
    const CliRun once = runCli({"sort", "--surahs", "1"});
    ASSERT_EQ(once.exitCode, 0) << once.err;
    // Surah 1 alone gives 29 words in the bar; every repeated form below must print exactly this.
    EXPECT_TRUE(once.out.starts_with("الكلمات 29 ")) << once.out.substr(0, 80);
    EXPECT_EQ(runCli({"sort", "--surahs", "1,1"}).out, once.out);
    EXPECT_EQ(runCli({"sort", "--surahs", "1-1,1"}).out, once.out);

    const CliRun all = runCli({"sort", "--surahs", "1-114"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    // Overlapping ranges and repeats add no surah, so the output equals plain 1-114.
    EXPECT_EQ(runCli({"sort", "--surahs", "1-114,50-60,1"}).out, all.out);
    // 2,000 times the whole list (a 16 KB argument) is the whole list once.
    std::string many = "1-114";
    for (int k = 1; k < 2000; ++k)
        many += ",1-114";
    const CliRun repeated = runCli({"sort", "--surahs", many});
    ASSERT_EQ(repeated.exitCode, 0) << repeated.err;
    EXPECT_EQ(repeated.out, all.out);

    // The order of first mention: surah 2 first, so its first word heads the rows.
    const CliRun verse = runCli({"verse", "2:1"});
    ASSERT_EQ(verse.exitCode, 0);
    // The first word of 2:1 runs up to the first space or newline of the `verse` output.
    const std::string firstWord = verse.out.substr(0, verse.out.find_first_of(" \n"));
    const CliRun twoThenOne = runCli({"sort", "--surahs", "2,1,2"});
    ASSERT_EQ(twoThenOne.exitCode, 0) << twoThenOne.err;
    EXPECT_EQ(elementsOf(twoThenOne.out).at(0), firstWord);
    // Dropping the repeated trailing 2 changes nothing, because order follows first mention.
    EXPECT_EQ(runCli({"sort", "--surahs", "2,1"}).out, twoThenOne.out);
}

// However long the list of chosen letters, each element's sum is the repetitions of each chosen
// letter in it: 50,000 times ل counts each ل of a word 50,000 times.
TEST(SortCommand, ALongChosenListCountsEachLetterByItsRepetitions) {
    // 50,000 copies of ل make a long --chosen value; with --each every occurrence gets its own
    // row.
    const int times = 50000;
    std::string chosen;
    for (int k = 0; k < times; ++k)
        chosen += "ل";
    const CliRun r =
        runCli({"sort", "--surahs", "112", "--measure", "sum", "--chosen", chosen, "--each"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_GT(lines.size(), 2u);
    int rowsWithLam = 0;
    for (std::size_t k = 2; k < lines.size(); ++k) {
        const auto f = fieldsOf(lines[k]);
        ASSERT_GE(f.size(), 3u) << lines[k];
        // The test's own count: the lam (U+0644, two bytes in UTF-8) in the element.
        long long lams = 0;
        // The step is 2 bytes, the UTF-8 length of ل, so matches never overlap.
        for (std::size_t at = f[1].find("ل"); at != std::string::npos; at = f[1].find("ل", at + 2))
            ++lams;
        rowsWithLam += lams > 0 ? 1 : 0;
        // long long keeps lams × times exact; for example, الله has two lams and so expects
        // 100000.
        EXPECT_EQ(f[2], std::to_string(lams * times)) << f[1];
    }
    // More than three rows must contain a lam, so the check above is not met vacuously by rows
    // with zero.
    EXPECT_GT(rowsWithLam, 3);
}

} // namespace
