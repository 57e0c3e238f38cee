// mizwar-cli lists and notebook: saved lists written, listed, shown as search shows the same rows
// and removed, in a data folder of the test's own; notebook pages read as the window reads them.

#include "cli/cli_runner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mizwar::test::CliRun;
using mizwar::test::runCli;
using Json = nlohmann::json;

// Each test gets a data folder under temp named with the process id. It is removed before and
// after the test, and run passes it as MIZWAR_HOME.
class ListsCommand : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(home_); }
    void TearDown() override { fs::remove_all(home_); }
    CliRun run(std::vector<std::string> args) {
        return runCli(args, {{"MIZWAR_HOME", home_.string()}});
    }
    std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        // create_directories lets a test place a file in a subfolder the command has not made yet.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    const fs::path home_ =
        fs::temp_directory_path() / ("mizwar_lists_cli_" + std::to_string(::getpid()));
};

TEST_F(ListsCommand, ASearchKeptAndShownAgain) {
    // The spaces around the name are trimmed, and the output lists every saved name.
    const CliRun saved =
        run({"lists", "--save", " الصمد ", "--query", "الصمد", "--rendering", "6"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "الصمد\n");
    // 112:2 is verse 6,223.
    EXPECT_EQ(slurp(home_ / "ayate" / "الصمد.ayate"), "6223\r\n");

    const CliRun verses = run({"lists", "--save", "أول", "2:1-2:3", "1:1"});
    ASSERT_EQ(verses.exitCode, 0) << verses.err;
    // Verse lists store four-digit verse numbers with CR LF in the order given: 2:1 to 2:3 are 8
    // to 10, and 1:1 is 1.
    EXPECT_EQ(slurp(home_ / "ayate" / "أول.ayate"), "0008\r\n0009\r\n0010\r\n0001\r\n");
    const Json names = Json::parse(run({"lists", "--json"}).out);
    // The Arabic order: أ is an alef, and ل comes before و.
    EXPECT_EQ(names["lists"], (Json{"الصمد", "أول"}));
    EXPECT_EQ(names["caption"], "قائمة الآيات المحفوظة في الجهاز");

    // The rows of the list in its order, not sorted.
    const CliRun opened = run({"lists", "--open", "أول", "--json"});
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    const Json rows = Json::parse(opened.out)["rows"];
    ASSERT_EQ(rows.size(), 4u);
    // Opening keeps the file's order rather than sorting the verses.
    const int numbers[] = {8, 9, 10, 1};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]["verse_no"], numbers[i]) << i;
    EXPECT_EQ(rows[3]["reference"], "1:1");

    // A name taken is refused and the list stays as it was.
    const CliRun again = run({"lists", "--save", "أول", "3:1"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("هذا الاسم موجود سابقا"), std::string::npos);
    // The refused save leaves the file's bytes untouched.
    EXPECT_EQ(slurp(home_ / "ayate" / "أول.ayate"), "0008\r\n0009\r\n0010\r\n0001\r\n");

    const CliRun removed = run({"lists", "--delete", "أول"});
    ASSERT_EQ(removed.exitCode, 0) << removed.err;
    // After a delete, the names still saved are printed.
    EXPECT_EQ(removed.out, "الصمد\n");
    EXPECT_FALSE(fs::exists(home_ / "ayate" / "أول.ayate"));
}

TEST_F(ListsCommand, SurahListsAndRefusals) {
    ASSERT_EQ(run({"lists", "--surahs", "--save", "قصار", "112-114"}).exitCode, 0);
    // Surah lists go to their own folder with their own extension, one number per line ending in
    // CR LF.
    EXPECT_EQ(slurp(home_ / "souar" / "قصار.souar"), "112\r\n113\r\n114\r\n");
    // A plain lists call shows verse lists only, and this fresh folder has none.
    EXPECT_EQ(run({"lists"}).out, "");
    write(home_ / "ayate" / "تالف.ayate", "8\nabc\n");
    const CliRun bad = run({"lists", "--open", "تالف"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("لا يمكن عرض هذه القائمة : السطر 2 من ملفها ليس رقم آية"),
              std::string::npos);
    EXPECT_EQ(run({"lists", "--open", "غائب"}).exitCode, 1);
    // A name with a slash is refused with 1. A save with no verses, or open and delete together,
    // is a usage error.
    EXPECT_EQ(run({"lists", "--save", "a/b", "1:1"}).exitCode, 1);
    EXPECT_EQ(run({"lists", "--save", "x"}).exitCode, 2);
    EXPECT_EQ(run({"lists", "--open", "x", "--delete", "x"}).exitCode, 2);
}

TEST_F(ListsCommand, NotebookPages) {
    // One page has a BOM and CR LF, one holds code-page bytes, and one file has no extension.
    write(home_ / "saf7a" / "ب.saf7a", "\xEF\xBB\xBFسطر\r\nثان");
    write(home_ / "saf7a" / "أ.saf7a", "\xD3\xE1\xC7\xE3"); // the Windows Arabic code page
    write(home_ / "saf7a" / "obs", "مسودة");
    // Only files with the page extension are listed, in Arabic order.
    EXPECT_EQ(run({"notebook"}).out, "أ\nب\n");
    // The BOM is dropped and CR LF becomes LF.
    EXPECT_EQ(run({"notebook", "--page", "ب"}).out, "سطر\nثان\n");
    EXPECT_EQ(Json::parse(run({"notebook", "--page", "أ", "--json"}).out)["text"], "سلام");
    // The file named obs is read as the scratch page.
    EXPECT_EQ(run({"notebook", "--scratch"}).out, "مسودة\n");
    EXPECT_EQ(run({"notebook", "--page", "غائب"}).exitCode, 1);
}

} // namespace
