#include "letter_codes/code_file.h"
#include "letter_codes/code_library.h"
#include "support/odd_files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>

namespace mizwar {
namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, inside the test data folder.
class CodeFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(MIZWAR_TEST_HOME) / "code_files" / info->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void write(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

// A table whose row n holds n * 10 (marks included).
CodeTable numberedTable() {
    CodeTable t;
    for (std::size_t k = 0; k < kCodeRows; ++k)
        t.values[k] = static_cast<std::int32_t>((k + 1) * 10);
    return t;
}

// File text with the given value lines after the caption, joined by the given line end.
std::string fileOf(const std::vector<std::string>& values, const std::string& eol = "\r\n") {
    std::string s = "x" + eol;
    for (const auto& v : values)
        s += v + eol;
    return s;
}

std::vector<std::string> numberedLines(std::size_t rows) {
    std::vector<std::string> v;
    for (std::size_t k = 1; k <= rows; ++k)
        v.push_back(std::to_string(k * 10));
    return v;
}

TEST(CodeRows, CharactersAndSpecialRows) {
    EXPECT_EQ(codeRowIndexOf(u'ا'), 0u);
    EXPECT_EQ(codeRowIndexOf(u'ي'), kRowYa - 1);
    EXPECT_EQ(codeRowIndexOf(u'ء'), kRowHamza - 1);
    EXPECT_EQ(codeRowIndexOf(u'ى'), kRowAlefMaqsura - 1);
    EXPECT_EQ(codeRowIndexOf(u'ة'), 35u);
    EXPECT_EQ(codeRowIndexOf(u'\u064E'), 36u);
    EXPECT_EQ(codeRowIndexOf(u'\u06E6'), 45u);
    EXPECT_EQ(codeRowIndexOf(u'ٱ'), std::nullopt);
    EXPECT_EQ(numberedTable().valueOf(u'ب'), 20);
    EXPECT_EQ(numberedTable().valueOf(u' '), 0);
}

TEST_F(CodeFilesTest, WrittenFileHas47LinesAndReadsBackTheSameTable) {
    CodeTable t = numberedTable();
    t.values[3] = -7;
    t.values[4] = 2147483647;
    const fs::path p = dir_ / "a.zelvo";
    ASSERT_TRUE(writeCodeFile(p, t));
    const std::string bytes = read(p);
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF"
                          "الشيفرة\r\n10\r\n20\r\n30\r\n-7\r\n",
                          0),
              0u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 47);
    const CodeFileContents c = readCodeFile(p);
    EXPECT_EQ(c.state, CodeFileState::Read);
    EXPECT_FALSE(c.marksZeroed);
    EXPECT_EQ(c.table, t);
    EXPECT_EQ(c.cells[3], u"-7");
    // Nothing else is left in the folder (no temporary file).
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(CodeFilesTest, RewritingReplacesTheWholeFile) {
    const fs::path p = dir_ / "shifro";
    write(p, std::string(5000, '9'));
    ASSERT_TRUE(writeCodeFile(p, numberedTable()));
    EXPECT_EQ(readCodeFile(p).table, numberedTable());
}

TEST_F(CodeFilesTest, WritingIntoAMissingFolderFailsAndLeavesNothing) {
    EXPECT_FALSE(writeCodeFile(dir_ / "no" / "shifro", numberedTable()));
    EXPECT_FALSE(fs::exists(dir_ / "no"));
}

TEST(CodeFileReading, LineEndsAndEncodings) {
    const CodeTable t = numberedTable();
    EXPECT_EQ(parseCodeFile(fileOf(numberedLines(46), "\n")).table, t);
    EXPECT_EQ(parseCodeFile(fileOf(numberedLines(46), "\r")).table, t);
    // No line end after the last value.
    std::string noLastEol = fileOf(numberedLines(46), "\r\n");
    noLastEol.resize(noLastEol.size() - 2);
    EXPECT_EQ(parseCodeFile(noLastEol).table, t);
    // UTF-16 little-endian with its byte-order mark, as some Windows editors save.
    const std::string utf8 = fileOf(numberedLines(46));
    std::string utf16 = "\xFF\xFE";
    for (char ch : utf8) {
        utf16.push_back(ch);
        utf16.push_back('\0');
    }
    EXPECT_EQ(parseCodeFile(utf16).table, t);
    // Spaces around a value and lines beyond the 47th are ignored.
    auto lines = numberedLines(46);
    lines[0] = "  10 ";
    lines.push_back("rubbish");
    EXPECT_EQ(parseCodeFile(fileOf(lines)).table, t);
}

TEST(CodeFileReading, OlderTablesWithoutMarksGiveZeroMarks) {
    CodeTable lettersOnly = numberedTable();
    for (std::size_t k = kCodeLetterRows; k < kCodeRows; ++k)
        lettersOnly.values[k] = 0;

    // A 37-line file (no mark lines at all).
    const CodeFileContents shortFile = parseCodeFile(fileOf(numberedLines(36)));
    EXPECT_EQ(shortFile.state, CodeFileState::Read);
    EXPECT_TRUE(shortFile.marksZeroed);
    EXPECT_EQ(shortFile.table, lettersOnly);
    EXPECT_EQ(shortFile.cells[36], u"0");

    // Row 40 empty or a single space: the way older files were recognised.
    for (const char* row40 : {"", " "}) {
        auto lines = numberedLines(46);
        lines[39] = row40;
        const CodeFileContents c = parseCodeFile(fileOf(lines));
        EXPECT_TRUE(c.marksZeroed);
        EXPECT_EQ(c.table, lettersOnly);
    }
    // Only some mark lines present: all ten are zero, not just the missing ones.
    EXPECT_EQ(parseCodeFile(fileOf(numberedLines(40))).table, lettersOnly);
}

TEST(CodeFileReading, DamagedLetterLinesGiveAllZerosNeverACrash) {
    auto lines = numberedLines(46);
    lines[5] = "12a";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a number", fileOf(lines)},
        {"beyond 32 bits", fileOf([] {
             auto l = numberedLines(46);
             l[0] = "2147483648";
             return l;
         }())},
        {"short", fileOf(numberedLines(20))},
        {"empty", ""},
        {"binary", std::string("\x00\xFF\xFE\x01\x02", 5)},
        {"odd UTF-16", std::string("\xFF\xFE\x31", 3)},
    };
    for (const auto& c : cases) {
        const CodeFileContents r = parseCodeFile(c.bytes);
        EXPECT_EQ(r.state, CodeFileState::Damaged) << c.what;
        EXPECT_EQ(r.table, CodeTable{}) << c.what;
    }
    // The cells still show what the file held, so the user sees what to correct.
    EXPECT_EQ(parseCodeFile(fileOf(lines)).cells[5], u"12a");
}

TEST(CodeFileReading, RandomTablesRoundTripAndRandomBytesAreSafe) {
    std::mt19937 rng(46);
    for (int n = 0; n < 200; ++n) {
        CodeTable t;
        for (auto& v : t.values)
            v = static_cast<std::int32_t>(rng());
        const CodeFileContents c = parseCodeFile(formatCodeFile(t));
        ASSERT_EQ(c.state, CodeFileState::Read);
        EXPECT_EQ(c.table, t);
    }
    for (int n = 0; n < 500; ++n) {
        std::string bytes(rng() % 400, '\0');
        for (char& b : bytes)
            b = static_cast<char>(rng() % 4 == 0   ? '\n'
                                  : rng() % 4 == 0 ? '0' + rng() % 10
                                                   : rng());
        const CodeFileContents c = parseCodeFile(bytes);
        if (c.state != CodeFileState::Read) {
            EXPECT_EQ(c.table, CodeTable{});
        }
    }
}

TEST_F(CodeFilesTest, MissingFileGivesZeros) {
    const CodeFileContents c = readCodeFile(dir_ / "shifro");
    EXPECT_EQ(c.state, CodeFileState::Missing);
    EXPECT_EQ(c.table, CodeTable{});
    EXPECT_EQ(c.cells[0], u"0");
    EXPECT_EQ(loadCodeFile(dir_ / "shifro"), CodeTable{});
}

TEST_F(CodeFilesTest, WhatIsNoCodeFileCountsAsDamagedAndIsNeverRead) {
    // A folder, a pipe nobody writes to, a device without end or a huge file at "shifro":
    // all zeros at once, no wait and no memory beyond the limit.
    const fs::path p = dir_ / "shifro";
    for (const auto& c : testing::oddFileCases()) {
        if (c.kind == testing::OddFile::DanglingLink)
            continue; // no file at all: missing, above
        testing::makeOddFile(p, c.kind);
        const CodeFileContents read = readCodeFile(p);
        EXPECT_EQ(read.state, CodeFileState::Damaged) << c.name;
        EXPECT_EQ(read.table, CodeTable{}) << c.name;
        EXPECT_EQ(read.cells[0], u"0") << c.name;
    }
    // Just over the limit is too large even when its first 47 lines are a good table.
    write(p, formatCodeFile(numberedTable()) + std::string(kMaxCodeFileBytes, '\n'));
    EXPECT_EQ(readCodeFile(p).state, CodeFileState::Damaged);
    write(p, formatCodeFile(numberedTable()));
    EXPECT_EQ(readCodeFile(p).state, CodeFileState::Read);
}

TEST(CodeValueCell, AcceptsSignedThirtyTwoBitIntegersOnly) {
    EXPECT_EQ(parseCodeValue(u"0"), 0);
    EXPECT_EQ(parseCodeValue(u" 007 "), 7);
    EXPECT_EQ(parseCodeValue(u"-2147483648"), INT32_MIN);
    EXPECT_EQ(parseCodeValue(u"+2147483647"), INT32_MAX);
    for (const char16_t* bad :
         {u"", u" ", u"-", u"2147483648", u"-2147483649", u"1 2", u"١", u"99999999999999999999999"})
        EXPECT_EQ(parseCodeValue(bad), std::nullopt);
}

TEST_F(CodeFilesTest, LibraryListsSavesFindsAndDeletes) {
    const CodeLibrary lib(dir_ / "shifra");
    EXPECT_TRUE(lib.savedNames().empty()); // the folder does not even exist yet
    CodeTable a = numberedTable();
    CodeTable b;
    b.values[0] = 1;
    ASSERT_TRUE(lib.writeSaved(u"ترتيب", a));
    ASSERT_TRUE(lib.writeSaved(u"الواحدات", b));
    ASSERT_TRUE(lib.writeCurrent(b));
    fs::create_directories(dir_ / "shifra" / "folder.zelvo"); // not a table
    write(dir_ / "shifra" / "notes.txt", "x");

    EXPECT_EQ(lib.savedNames(), (std::vector<std::u16string>{u"الواحدات", u"ترتيب"}));
    EXPECT_TRUE(lib.hasSaved(u"ترتيب"));
    EXPECT_EQ(lib.readSaved(u"ترتيب").table, a);
    EXPECT_EQ(lib.readCurrent().table, b);
    EXPECT_EQ(lib.findSaved(a), std::u16string(u"ترتيب"));
    EXPECT_EQ(lib.findSaved(CodeTable{}), std::nullopt);

    EXPECT_TRUE(lib.removeSaved(u"ترتيب"));
    EXPECT_EQ(lib.savedNames(), (std::vector<std::u16string>{u"الواحدات"}));
    EXPECT_TRUE(lib.removeCurrent());
    EXPECT_EQ(lib.readCurrent().state, CodeFileState::Missing);
}

TEST_F(CodeFilesTest, AFileNameThatIsNotUtf8IsNotListed) {
    // A folder written by another system: one table under a name of invalid UTF-8 bytes (a
    // Latin-1 "é" and a lone continuation byte), one under a good name.
    const CodeLibrary lib(dir_ / "shifra");
    fs::create_directories(dir_ / "shifra");
    write(dir_ / "shifra" / "bad\xE9name.zelvo", formatCodeFile(numberedTable()));
    write(dir_ / "shifra" / "odd\x80.zelvo", formatCodeFile(numberedTable()));
    write(dir_ / "shifra" / "جيد.zelvo", formatCodeFile(numberedTable()));

    const std::vector<std::u16string> names = lib.savedNames();
    EXPECT_EQ(names, (std::vector<std::u16string>{u"جيد"}));
    // Every listed name loads.
    for (const auto& name : names)
        EXPECT_EQ(lib.readSaved(name).state, CodeFileState::Read);
    // The name as it would show (with a replacement character) leads to no file, and never to
    // the wrong one.
    EXPECT_EQ(lib.readSaved(u"bad\uFFFDname").state, CodeFileState::Missing);
    EXPECT_FALSE(lib.hasSaved(u"bad\uFFFDname"));
}

TEST_F(CodeFilesTest, NamesThatCannotBeFileNamesAreRefused) {
    const CodeLibrary lib(dir_ / "shifra");
    for (const char16_t* bad :
         {u"", u".", u"..", u"../x", u"a/b", u"a\\b", u"a:b", u"a?", u"a\nb"}) {
        EXPECT_TRUE(CodeLibrary::nameProblem(bad)) << std::string(bad, bad + 1);
        EXPECT_FALSE(lib.writeSaved(bad, numberedTable()));
    }
    EXPECT_FALSE(fs::exists(dir_ / "x.zelvo"));
    EXPECT_FALSE(CodeLibrary::nameProblem(u"حساب التجزئة 1"));
}

} // namespace
} // namespace mizwar
