// mizwar-cli table --format (the copy commands' texts) and export (the .xlsx of the table and
// the whole text), against the engine's copy commands run here and the files read back.

#include "base/utf.h"
#include "cli/cli_runner.h"
#include "output/column_copy.h"
#include "output/table_report_text.h"
#include "output/verse_quotations.h"
#include "session/search_dispatch.h"
#include "session/session.h"
#include "support/scripted_prompts.h"
#include "support/xlsx_reader.h"
#include "table/verse_table.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mizwar::test::runCli;

// Shorthand used to compare the engine's UTF-16 texts with the command's UTF-8 output.
std::string u8(const std::u16string& s) {
    return mizwar::utf16ToUtf8(s);
}

// A session of the program with «الله» searched, as `table --query الله` builds it.
class SearchedSession {
public:
    // prompts is declared before session, so it already exists when it is handed to the session's
    // constructor.
    SearchedSession() : session(mizwar::Settings{}, prompts) {
        // Showing all verses before the search matches the table that `table --query الله` builds.
        session.table().ShowAllVerses();
        mizwar::RunSearch(session, u"الله", false, 0, 0, 0);
    }
    mizwar::ScriptedPrompts prompts;
    mizwar::Session session;
};

SearchedSession& searched() {
    // Built once, on first use, and shared by every test that reads the searched table.
    static SearchedSession s;
    return s;
}

struct TempFolder {
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "mizwar-export-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, which is why pattern's buffer is passed; if it
        // fails there is no folder to work in, so the process aborts.
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form keeps cleanup from throwing inside a destructor.
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Runs mizwar-cli under a shell with the file-size limit `blocks` (of 1 KiB); the exit code.
int runLimited(const std::vector<std::string>& args, int blocks) {
    // Each argument is shell-quoted, and the output is discarded because only the exit code
    // matters.
    std::string cmd =
        "ulimit -f " + std::to_string(blocks) + "; " + mizwar::test::shellQuoted(MIZWAR_CLI);
    for (const auto& a : args)
        cmd += " " + mizwar::test::shellQuoted(a);
    cmd += " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    // A run ended by a signal, not by exit, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TableFormatTest, EachFormatPrintsTheCopyCommandsText) {
    // Each case pairs CLI options with the text the engine's copy function builds on the shared
    // searched session; row ranges are the same on both sides.
    const mizwar::VerseTable& table = searched().session.table();
    const auto& s = searched().session;
    struct Case {
        std::vector<std::string> options;
        std::u16string expected;
    } cases[] = {
        {{"--format", "report"},
         mizwar::CopyTableReport(table, mizwar::allRowsOf(table), false, u"الله",
                                 s.corpus().countingOptions())},
        {{"--format", "report-texts", "--rows", "3-5"},
         mizwar::CopyTableReport(table, {3, 5}, true, u"الله", s.corpus().countingOptions())},
        {{"--format", "grouped", "--rows", "1-40"}, mizwar::CopyVersesGrouped(table, {1, 40})},
        {{"--format", "one-by-one", "--rows", "7"},
         mizwar::CopyVersesOneByOne(table, s.corpus(), {7, 7})},
        {{"--format", "column:7"}, *mizwar::CopyColumn(table, u"7")},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"table", "--query", "الله"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // args[4] is the --format value, which names the failing case.
        SCOPED_TRACE(args[4]);
        const auto run = runCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, u8(c.expected));
    }
}

TEST(TableFormatTest, RefusalsAndWrongCommandLines) {
    struct Case {
        std::vector<std::string> options;
        // 1 means the column is refused with kWrongColumnNumber on stderr; 2 is a usage error: an
        // unknown format, rows reversed or out of range, --rows without --format, or --format with
        // --json.
        int exitCode;
    } cases[] = {
        {{"--format", "column:8"}, 1}, // the percentage column is hidden
        {{"--format", "column:x"}, 1},
        {{"--format", "pdf"}, 2},
        {{"--format", "report", "--rows", "5-2"}, 2},
        {{"--format", "report", "--rows", "1-99999"}, 2},
        {{"--rows", "1-2"}, 2},
        {{"--format", "report", "--json"}, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"table", "--query", "الله"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto run = runCli(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.options.front() << " " << c.options.back() << "\n"
                                            << run.err;
        EXPECT_TRUE(run.out.empty());
        if (c.exitCode == 1) {
            EXPECT_NE(run.err.find(u8(std::u16string(mizwar::kWrongColumnNumber))),
                      std::string::npos);
        }
    }
}

TEST(ExportCommandTest, WorkbookOfASearchReadsBackWithTheWindowsRows) {
    TempFolder folder;
    const fs::path file = folder.path / "allah.xlsx";
    // With --json the command prints a summary of the written file.
    const auto run = runCli({"export", "--query", "الله", "--out", file.string(), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const mizwar::VerseTable& table = searched().session.table();
    const auto doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["file"], file.string());
    EXPECT_EQ(doc["sheet"], "جدول الآيات");
    EXPECT_EQ(doc["rows"], table.rowCount());
    EXPECT_EQ(doc["info_line"], u8(table.rowInfoLine()));
    const auto sheets = mizwar::test::readXlsx(file.string());
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(sheets[0].rightToLeft);
    // Data rows start at sheet row 4, so table row r sits at row r + 3; the first and last rows
    // are checked in column E against the verse text.
    EXPECT_EQ(sheets[0].lastRow, table.rowCount() + 3);
    for (int r : {1, table.rowCount()})
        EXPECT_EQ(sheets[0].cell("E" + std::to_string(r + 3))->text,
                  u8(table.cell(r, mizwar::col::Text)));
}

TEST(ExportCommandTest, FailedWritesExitOneAndKeepTheOldFile) {
    TempFolder folder;
    const fs::path file = folder.path / "kept.xlsx";
    const std::string old = "old bytes";
    // The old bytes show whether a failed export touched the existing file.
    std::ofstream(file, std::ios::binary) << old;
    // A folder that does not exist.
    const fs::path missing = folder.path / "no" / "t.xlsx";
    auto run = runCli({"export", "--query", "الله", "--out", missing.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(missing));
    // Writes cut by the file-size limit, of the workbook and of the whole text.
    EXPECT_EQ(runLimited({"export", "--query", "الله", "--out", file.string()}, 16), 1);
    EXPECT_EQ(runLimited({"export", "--whole-text", "--out", file.string()}, 16), 1);
    EXPECT_EQ(mizwar::test::slurpFile(file), old);
    // The folder still holds only kept.xlsx, so no partial or temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
}

TEST(ExportCommandTest, WholeTextOneVerseALine) {
    TempFolder folder;
    const fs::path file = folder.path / "q.txt";
    const auto run = runCli({"export", "--whole-text", "--out", file.string(), "--rendering", "6"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = mizwar::test::slurpFile(file);
    // The file starts with a UTF-8 byte order mark and ends its lines with CRLF.
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    std::size_t lines = 0;
    for (std::size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2)
        ++lines;
    // The verses, then the command that writes the same file.
    EXPECT_EQ(lines, 6236u + 1);
    // In the recorded command the arguments are quoted, and the --out path appears as the file's
    // bare name.
    EXPECT_TRUE(bytes.ends_with("\r\n# 'mizwar-cli' 'export' '--whole-text' '--rendering' '6' "
                                "'--out' 'q.txt'\r\n"));
    // The first LF must belong to the first CRLF, so no bare LF comes before it.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    const auto verse = runCli({"verse", "112:1", "--rendering", "6"});
    // The verse command's line for 112:1, without its trailing newline, must stand as a whole line
    // of the file.
    EXPECT_NE(bytes.find("\r\n" + verse.out.substr(0, verse.out.size() - 1) + "\r\n"),
              std::string::npos);
}

} // namespace
