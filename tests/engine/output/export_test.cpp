/*
 * Tests the spreadsheet and whole-text exports. SheetCell::fromShown decides whether a shown
 * string is stored as a number or as text. ExportTableToExcel and ExportGridToExcel build a
 * SheetModel, which WriteXlsx writes to disk, and each file is read back with the test xlsx
 * reader. Failed writes must keep the old file and leave no temporary file behind. ExportQuranText
 * and wholeTextPath produce the plain-text export and its name. The fixture makes a temporary
 * home, whose base folder holds every file written, and a session showing all verses.
 */
#include "base/utf.h"
#include "output/table_export.h"
#include "output/whole_text_export.h"
#include "output/xlsx_writer.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/temp_home.h"
#include "support/xlsx_reader.h"
#include "table/verse_table.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace mizwar {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed when the statement ends.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Files in `folder` other than `keep`: a failed write must leave no temporary file.
std::vector<std::string> otherFiles(const fs::path& folder, const fs::path& keep) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != keep)
            names.push_back(entry.path().filename().string());
    return names;
}

std::string u8(const std::u16string& s) {
    return utf16ToUtf8(s);
}

// Gives a single letter only, so it serves columns 0 to 25; the tests use 0 to 7.
std::string columnLetter(int c) {
    return std::string(1, static_cast<char>('A' + c));
}

class ExportTest : public ::testing::Test {
protected:
    ExportTest() : session(Settings{}, prompts) { session.table().ShowAllVerses(); }
    VerseTable& table() { return session.table(); }

    // Members are built in declaration order: the temporary home and prompts exist before the
    // session, which is given prompts.
    testing::TempHome home;
    ScriptedPrompts prompts;
    Session session;
};

// The text is always kept as shown, and only a number also gets a value. Leading zeros are counted
// in zeroPadding as the shown width, so "002" gives 3. Decimals are accepted only when the flag is
// set, so "2.3" without it and "3." with it both stay text. Fifteen digits become a number, but
// sixteen stay text.
TEST(SheetCellTest, NumbersAreNumbersAndEverythingElseText) {
    struct Case {
        std::u16string shown;
        bool decimals;
        bool number;
        double value;
        int zeroPadding;
    } cases[] = {
        {u"2557", false, true, 2557, 0},
        {u"002", false, true, 2, 3},
        {u"-15", false, true, -15, 0},
        {u"2.3", false, false, 0, 0},        // a factor string
        {u"012.50000", true, true, 12.5, 0}, // a percentage
        {u"123456789012345", false, true, 123456789012345.0, 0},
        {u"1234567890123456", false, false, 0, 0}, // more digits than a sheet holds exactly
        {u"البقرة", false, false, 0, 0},
        {u"3.", true, false, 0, 0},
        {u"", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(c.shown));
        const SheetCell cell = SheetCell::fromShown(c.shown, c.decimals);
        EXPECT_EQ(cell.kind == SheetCell::Kind::Number, c.number);
        EXPECT_EQ(cell.text, c.shown);
        if (c.number) {
            EXPECT_DOUBLE_EQ(cell.number, c.value);
            EXPECT_EQ(cell.zeroPadding, c.zeroPadding);
        }
    }
}

// The sheet layout is: row 1 the information line merged over A to H, row 2 the command after "#
// ", row 3 the headers, and table row r at sheet row r + 3. The label splits into a three-digit
// surah number in B and the name from its fifth character on in C. Verse text in E stays text, and
// the repetition counts in H must add up to the table's own total. A second sheet records the
// source, including the search text.
TEST_F(ExportTest, SearchResultReadsBackRightToLeftWithItsRowsAndSums) {
    RunSearch(session, u"الله", false, 0, 0, 0);
    ASSERT_TRUE(table().repetitionShown());
    const int rows = table().rowCount();
    const fs::path file = home.base() / "allah.xlsx";
    SourceDetails source;
    source.searchText = u"الله";
    source.command = u"mizwar-cli table --query 'الله'";
    const SheetModel model = ExportTableToExcel(table(), source);
    ASSERT_FALSE(WriteXlsx(model, file));

    const auto sheets = test::readXlsx(file.string());
    ASSERT_EQ(sheets.size(), 2u);
    const test::XlsxSheet& sheet = sheets[0];
    EXPECT_EQ(sheet.name, "جدول الآيات");
    EXPECT_TRUE(sheet.rightToLeft);
    EXPECT_EQ(sheet.merged, std::vector<std::string>{"A1:H1"});
    EXPECT_EQ(sheet.cell("A1")->text, u8(table().rowInfoLine()));
    EXPECT_EQ(sheet.cell("A2")->text, "# mizwar-cli table --query 'الله'");
    EXPECT_EQ(sheet.cell("B3")->text, "رقم السورة");
    EXPECT_EQ(sheet.cell("C3")->text, "اسم السورة");
    EXPECT_EQ(sheet.cell("H3")->text, u8(table().header(col::Repetition)));
    EXPECT_EQ(sheet.lastRow, rows + 3);
    EXPECT_EQ(rows, 1746); // the figure of «الله» in the Uthmani text
    long long sum = 0;
    long long expected = 0;
    for (int r = 1; r <= rows; ++r) {
        const std::string at = std::to_string(r + 3);
        const std::u16string& label = table().cell(r, col::Label);
        const auto* a = sheet.cell("A" + at);
        const auto* b = sheet.cell("B" + at);
        const auto* e = sheet.cell("E" + at);
        const auto* h = sheet.cell("H" + at);
        ASSERT_TRUE(a && b && e && h);
        ASSERT_TRUE(a->number && b->number && h->number);
        EXPECT_EQ(a->text, std::to_string(r));
        EXPECT_EQ(std::stoi(b->text), std::stoi(u8(label.substr(0, 3))));
        EXPECT_EQ(sheet.cell("C" + at)->text, u8(label.substr(4)));
        EXPECT_FALSE(e->number);
        EXPECT_EQ(e->text, u8(table().cell(r, col::Text)));
        sum += std::stoll(h->text);
        expected += std::stoll(u8(table().cell(r, col::Repetition)));
    }
    EXPECT_EQ(sum, expected);
    EXPECT_EQ(sum, 2557);
    const test::XlsxSheet& sourceSheet = sheets[1];
    EXPECT_EQ(sourceSheet.name, "المصدر");
    EXPECT_NE(sourceSheet.cell("B1")->text.find("Tanzil"), std::string::npos);
    EXPECT_EQ(sourceSheet.cell("B3")->text, "الله");
}

// With no command given, row 2 stays empty. Row 5 is table row 2, and in surah mode each sheet
// column matches the table column of the same index. Every column but the label is a number, and
// parsed values are compared, so percentage decimals must survive.
TEST_F(ExportTest, SurahTableWithPercentagesKeepsTheirDecimals) {
    table().ShowAllSurahs();
    table().setPercentageShown(true);
    const fs::path file = home.base() / "surahs.xlsx";
    ASSERT_FALSE(WriteXlsx(ExportTableToExcel(table(), {}), file));
    const auto sheets = test::readXlsx(file.string());
    ASSERT_FALSE(sheets.empty());
    EXPECT_EQ(sheets[0].name, "جدول السور");
    EXPECT_EQ(sheets[0].lastRow, 114 + 3);
    EXPECT_EQ(sheets[0].cell("A2"), nullptr); // no command given, no line
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        const int tableColumn = c; // surah mode: sheet column = table column
        const auto* cell = sheets[0].cell(columnLetter(c) + "5");
        ASSERT_TRUE(cell);
        const std::u16string shown = table().cell(2, tableColumn);
        EXPECT_EQ(cell->number, tableColumn != col::Label);
        if (cell->number)
            EXPECT_DOUBLE_EQ(std::stod(cell->text), std::stod(u8(shown)));
        else
            EXPECT_EQ(cell->text, u8(shown));
    }
}

// When all is false, grid columns 0 and 4 are left out, but the others keep their letters, so
// column 1 is still in B. The 16-digit count and the factor string "2.3" are written as text.
TEST_F(ExportTest, GridKeepsFactorStringsAsTextAndLeavesOutColumnsZeroAndFour) {
    const GridRows grid = {
        {u"م", u"البيان", u"العدد", u"التحليل", u"ملاحظة"},
        {u"1", u"الحروف", u"6", u"2.3", u"x"},
        {u"2", u"الكلمات", u"1234567890123456", u"1", u"y"},
    };
    const fs::path file = home.base() / "grid.xlsx";
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        ASSERT_FALSE(WriteXlsx(ExportGridToExcel(grid, all, {}), file));
        const auto sheets = test::readXlsx(file.string());
        ASSERT_EQ(sheets.size(), 2u);
        const auto& s = sheets[0];
        EXPECT_TRUE(s.rightToLeft);
        EXPECT_EQ(s.cell("B1")->text, "البيان");
        EXPECT_EQ(s.cell("B2")->text, "الحروف");
        EXPECT_TRUE(s.cell("C2")->number);
        EXPECT_FALSE(s.cell("D2")->number);
        EXPECT_EQ(s.cell("D2")->text, "2.3");
        EXPECT_FALSE(s.cell("C3")->number);
        EXPECT_EQ(s.cell("C3")->text, "1234567890123456");
        EXPECT_EQ(s.cell("A2") != nullptr, all);
        EXPECT_EQ(s.cell("E3") != nullptr, all);
    }
}

// Each failure must return an error message. A cell one character over the limit gives an error
// that names 32767. A folder as the target gives one that names the folder's path. A target under
// a file gives an error as well.
TEST_F(ExportTest, FailedWritesKeepTheOldFileAndLeaveNoTemporaryFile) {
    const fs::path folder = home.base() / "out";
    fs::create_directories(folder);
    const fs::path file = folder / "table.xlsx";
    const std::string old = "the old file";
    writeBytes(file, old);
    const SheetModel model = ExportTableToExcel(table(), {});

    // A cell over the longest text a cell holds.
    const GridRows tooLong = {{u"a", u"b"}, {u"1", std::u16string(kMaxCellCharacters + 1, u'ب')}};
    auto error = WriteXlsx(ExportGridToExcel(tooLong, false, {}), file);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(u"32767"), std::u16string::npos);

    // A folder where the file should be replaced.
    error = WriteXlsx(model, folder);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(utf8ToUtf16(folder.string())), std::u16string::npos);

    // A target whose folder is a file.
    error = WriteXlsx(model, file / "x.xlsx");
    ASSERT_TRUE(error);

    // Writes cut by the file-size limit: the whole table does not fit in 64 KiB.
    rlimit saved{};
    // The file-size limit is cut to 64 KiB for these two writes and restored before any assertion,
    // so an early return from a failed assertion cannot leave the limit in place for later tests.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    error = WriteXlsx(model, file);
    const auto wholeError = ExportQuranText(session.corpus(), file);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    ASSERT_TRUE(error);
    ASSERT_TRUE(wholeError);

    // None of the failed writes has changed the old bytes or left any other file in the folder.
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(otherFiles(folder, file), std::vector<std::string>{});
}

TEST_F(ExportTest, WholeTextHasTheMarkAndEveryVerseOnALine) {
    // Adds ".txt" to a name given without it.
    const fs::path file = wholeTextPath(home.base() / "q", WholeTextKind::Text);
    EXPECT_EQ(file.filename(), "q.txt");
    ASSERT_FALSE(ExportQuranText(session.corpus(), file, u"mizwar-cli export --whole-text"));
    const std::string bytes = readBytes(file);
    // The file starts with the UTF-8 byte order mark, so lines are read from offset 3, each ending
    // with CR LF.
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    std::vector<std::string> lines;
    std::size_t p = 3;
    while (p < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", p);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(bytes.substr(p, end - p));
        p = end + 2;
    }
    // One line per verse, 6236 in all, in corpus order, then the command as a "#" line.
    ASSERT_EQ(lines.size(), 6236u + 1);
    for (std::size_t v = 0; v < 6236; ++v)
        ASSERT_EQ(lines[v], u8(session.corpus().ActiveLines()[v])) << v + 1;
    EXPECT_EQ(lines.back(), "# mizwar-cli export --whole-text");
}

// Only the kind's own suffix counts as present, so "q.txt" exported as Word becomes "q.txt.doc".
TEST(WholeTextPathTest, SuffixAddedOnlyWhenMissing) {
    struct Case {
        const char* name;
        WholeTextKind kind;
        const char* expected;
    } cases[] = {
        {"q", WholeTextKind::Text, "q.txt"},         {"q.txt", WholeTextKind::Text, "q.txt"},
        {"q", WholeTextKind::Word, "q.doc"},         {"q.doc", WholeTextKind::Word, "q.doc"},
        {"q.txt", WholeTextKind::Word, "q.txt.doc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeTextPath(fs::path("/d") / c.name, c.kind), fs::path("/d") / c.expected);
}

} // namespace
} // namespace mizwar
