/*
 * Checks the embedded carried data and how override files replace parts of it. Each text must have
 * one line per verse with single spaces, and the tags and roots must line up with the Uthmani
 * words once the conjunction waw is merged. Tags that start with a waw head must account for the
 * extra separated words. applyOverrideFiles is exercised with j.txt for tags and b.txt for roots:
 * the tests cover accepted files, files with the wrong line count or bad UTF-8, and paths that are
 * not regular files. A rejected file leaves the carried lists unchanged and adds one problem
 * entry. The embedded data report is also checked for known keys.
 */
#include "corpus/carried_data.h"
#include "corpus/data_report.h"
#include "support/odd_files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace mizwar {
namespace {

// Lines expected in each verse text.
constexpr size_t kVerses = 6236;

// Counts runs of non-space characters, so leading, trailing or doubled spaces add no words; e.g. "
// a  b " gives 2.
size_t wordCount(const std::u16string& line) {
    size_t n = 0;
    bool inWord = false;
    for (char16_t c : line) {
        if (c == u' ') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++n;
        }
    }
    return n;
}

// Words of a separated line once the conjunction waw is merged back: a standalone "وَ" (or, in
// the Uthmani text, "وَّ") that has a word after it joins that word.
size_t mergedWordCount(const std::u16string& line, bool uthmani) {
    // Splits on every single space, so this count relies on the single-space rule checked below. A
    // standalone waw merges only when a word follows it; e.g. "a وَ b" has 3 words, the waw at i =
    // 1 is not last, so the result is 2.
    std::vector<std::u16string> words;
    size_t pos = 0;
    // The <= makes a line ending in a space yield a final empty word, and an empty line yields one
    // empty word.
    while (pos <= line.size()) {
        size_t end = std::min(line.find(u' ', pos), line.size());
        words.push_back(line.substr(pos, end - pos));
        pos = end + 1;
    }
    size_t merged = words.size();
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == u"\u0648\u064E" || (uthmani && words[i] == u"\u0648\u0651\u064E"))
            --merged;
    return merged;
}

TEST(CarriedData, EveryTextHasOneLinePerVerse) {
    const CarriedData& data = embeddedCarriedData();
    EXPECT_EQ(data.uthmaniSeparated.size(), kVerses);
    EXPECT_EQ(data.standardSeparated.size(), kVerses);
    EXPECT_EQ(data.interrogativeMaLines.size(), 116u);
}

TEST(CarriedData, LinesHaveSingleSpacesAndNoneAtTheEnds) {
    const CarriedData& data = embeddedCarriedData();
    for (const auto* list : {&data.uthmaniSeparated, &data.standardSeparated}) {
        for (const auto& line : *list) {
            ASSERT_FALSE(line.empty());
            EXPECT_NE(line.front(), u' ');
            EXPECT_NE(line.back(), u' ');
            EXPECT_EQ(line.find(u"  "), std::u16string::npos);
        }
    }
}

TEST(CarriedData, OneTagAndOneRootPerMergedUthmaniWord) {
    const CarriedData& data = embeddedCarriedData();
    size_t merged = 0;
    for (const auto& line : data.uthmaniSeparated)
        merged += mergedWordCount(line, true);
    EXPECT_EQ(data.tags.size(), merged);
    EXPECT_EQ(data.roots.size(), merged);
    // Embedded roots are never empty, although an override root list may hold empty lines.
    for (const auto& root : data.roots)
        EXPECT_FALSE(root.empty());
}

TEST(CarriedData, WawSplitsOfTheTagsGiveTheSeparatedWordCount) {
    const CarriedData& data = embeddedCarriedData();
    size_t separated = 0;
    for (const auto& line : data.uthmaniSeparated)
        separated += wordCount(line);
    size_t splits = 0;
    for (const auto& tag : data.tags)
        if (tag.rfind(u"/و/", 0) == 0 || tag.rfind(u"/وَ/", 0) == 0)
            ++splits;
    EXPECT_EQ(data.tags.size() + splits, separated);
}

TEST(CarriedData, LastVerseSeparatesItsWaw) {
    const CarriedData& data = embeddedCarriedData();
    // The Uthmani text writes the shadda before the vowel it carries (U+0651 U+064E).
    EXPECT_EQ(data.uthmaniSeparated.back(),
              u"\u0645\u0650\u0646\u064E \u0627\u0644\u0652\u062C\u0650\u0646\u0651\u064E"
              u"\u0629\u0650 \u0648\u064E \u0627\u0644\u0646\u0651\u064E\u0627\u0633\u0650");
}

// `count` times `line`.
std::string repeated(std::string_view line, size_t count) {
    // Reserving the full size lets the loop append without reallocating.
    std::string out;
    out.reserve(line.size() * count);
    for (size_t i = 0; i < count; ++i)
        out += line;
    return out;
}

TEST(CarriedData, OverrideFilesReplaceTagsAndRoots) {
    // Stale files from an earlier run are removed, so the first call sees neither override.
    const auto folder = std::filesystem::path(MIZWAR_TEST_HOME) / "carried_override";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "j.txt");
    std::filesystem::remove(folder / "b.txt");
    const size_t words = embeddedCarriedData().tags.size();
    ASSERT_EQ(embeddedCarriedData().roots.size(), words);
    CarriedData data = embeddedCarriedData();
    // The return value lists problems; with no files there are none, and the data keeps its sizes.
    applyOverrideFiles(data, folder); // neither file: nothing changes
    EXPECT_EQ(data.tags.size(), words);

    // One line per word, with a byte-order mark and CR LF line ends.
    std::ofstream(folder / "j.txt", std::ios::binary) << "\xEF\xBB\xBF/ب/./\r\n/ثم/./حر/\r\n"
                                                      << repeated("/x/\r\n", words - 2);
    EXPECT_TRUE(applyOverrideFiles(data, folder).empty());
    ASSERT_EQ(data.tags.size(), words);
    EXPECT_EQ(data.tags[0], u"/ب/./");
    EXPECT_EQ(data.tags[1], u"/ثم/./حر/");
    EXPECT_EQ(data.tags[words - 1], u"/x/");
    // Tags replaced by the earlier call stay in `data`; roots are untouched when b.txt is missing.
    EXPECT_EQ(data.roots, embeddedCarriedData().roots); // no b.txt

    // Empty lines are entries, and the last line needs no line end.
    std::ofstream(folder / "b.txt", std::ios::binary) << "رحم\n\nمِن" << repeated("\nr", words - 3);
    EXPECT_TRUE(applyOverrideFiles(data, folder).empty());
    ASSERT_EQ(data.roots.size(), words);
    EXPECT_EQ(data.roots[0], u"رحم");
    EXPECT_EQ(data.roots[1], u"");
    EXPECT_EQ(data.roots[2], u"مِن");
    EXPECT_EQ(data.roots[words - 1], u"r");
    std::filesystem::remove_all(folder);
}

// A list that is not UTF-8 text or has not one line per word is not used: the carried one stays.
TEST(CarriedData, OverrideListsThatDoNotFitLeaveTheCarriedLists) {
    const auto folder = std::filesystem::path(MIZWAR_TEST_HOME) / "carried_unfit_override";
    // remove_all clears what a failed earlier run may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const CarriedData& carried = embeddedCarriedData();
    const size_t words = carried.tags.size();
    const struct {
        const char* what;
        std::string bytes;
        OverrideListFault fault;
        // Only checked for WrongLineCount; a NotUtf8 case expects 0 and the count is not compared.
        size_t lines; // as the file holds them
    } cases[] = {
        {"one line", "/ب/./\n", OverrideListFault::WrongLineCount, 1},
        {"empty file", "", OverrideListFault::WrongLineCount, 0},
        {"one line too many", repeated("x\n", words + 1), OverrideListFault::WrongLineCount,
         words + 1},
        {"one line too few, no final line end", "x" + repeated("\nx", words - 2),
         OverrideListFault::WrongLineCount, words - 1},
        {"16 MiB of empty lines", std::string(kMaxOverrideFileBytes, '\n'),
         OverrideListFault::WrongLineCount, kMaxOverrideFileBytes},
        {"invalid UTF-8 at the right count", "\xC0\xAF" + repeated("\nx", words - 1),
         OverrideListFault::NotUtf8, 0},
        {"a lone byte of a letter", "\xD8\n", OverrideListFault::NotUtf8, 0},
    };
    for (const auto& c : cases) {
        // Each case is tried once per file with the other file removed, so exactly one problem
        // entry is expected, named after that file.
        for (const char* name : {"j.txt", "b.txt"}) {
            std::filesystem::remove(folder / "j.txt");
            std::filesystem::remove(folder / "b.txt");
            std::ofstream(folder / name, std::ios::binary) << c.bytes;
            // A fresh copy per run keeps one case's outcome from leaking into the next.
            CarriedData data = carried;
            const auto problems = applyOverrideFiles(data, folder);
            ASSERT_EQ(problems.size(), 1u) << c.what;
            EXPECT_EQ(problems[0].fileName, name);
            EXPECT_EQ(problems[0].state, FileReadState::Read);
            EXPECT_EQ(problems[0].fault, c.fault) << c.what;
            if (c.fault == OverrideListFault::WrongLineCount) {
                EXPECT_EQ(problems[0].lineCount, c.lines) << c.what;
                EXPECT_EQ(problems[0].wordCount, words);
            }
            EXPECT_EQ(data.tags, carried.tags) << c.what;
            EXPECT_EQ(data.roots, carried.roots) << c.what;
        }
    }
    std::filesystem::remove_all(folder);
}

// Paths that are folders, FIFOs, endless devices or oversized files are never read: each is
// reported with its state, j.txt before b.txt, and both lists stay as carried.
TEST(CarriedData, OverrideFilesThatAreNoFilesLeaveTheCarriedLists) {
    const auto folder = std::filesystem::path(MIZWAR_TEST_HOME) / "carried_odd_override";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const CarriedData& carried = embeddedCarriedData();
    const struct {
        testing::OddFile kind;
        FileReadState state;
    } cases[] = {
        {testing::OddFile::Folder, FileReadState::NotAFile},
        {testing::OddFile::Fifo, FileReadState::NotAFile},
        {testing::OddFile::EndlessDevice, FileReadState::NotAFile},
        {testing::OddFile::Oversized, FileReadState::TooLarge},
    };
    for (const auto& c : cases) {
        testing::makeOddFile(folder / "j.txt", c.kind);
        testing::makeOddFile(folder / "b.txt", c.kind);
        CarriedData data = carried;
        const auto problems = applyOverrideFiles(data, folder);
        ASSERT_EQ(problems.size(), 2u) << static_cast<int>(c.kind);
        EXPECT_EQ(problems[0].fileName, "j.txt");
        EXPECT_EQ(problems[1].fileName, "b.txt");
        EXPECT_EQ(problems[0].state, c.state);
        EXPECT_EQ(problems[1].state, c.state);
        EXPECT_EQ(data.tags, carried.tags);
        EXPECT_EQ(data.roots, carried.roots);
    }
    // A link to nowhere is no file at all: nothing to say.
    testing::makeOddFile(folder / "j.txt", testing::OddFile::DanglingLink);
    // b.txt is removed so the odd file left by the last case adds no problem of its own.
    std::filesystem::remove_all(folder / "b.txt");
    CarriedData data = carried;
    EXPECT_TRUE(applyOverrideFiles(data, folder).empty());
    std::filesystem::remove_all(folder);
}

TEST(CarriedData, DataReportIsEmbedded) {
    // The report's text and JSON forms are both compiled in and carry known keys.
    EXPECT_NE(dataReportText().find("uthmani.words_merged"), std::string_view::npos);
    EXPECT_NE(dataReportJson().find("\"dropped_code_points\""), std::string_view::npos);
}

} // namespace
} // namespace mizwar
