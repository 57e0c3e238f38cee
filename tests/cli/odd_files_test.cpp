// A folder, a pipe, a device or a huge file where mizwar-cli expects a code table: one sentence
// and exit 1, never a crash, a wait or a growing memory.

#include "cli/cli_runner.h"
#include "support/odd_files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using mizwar::test::CliRun;
using mizwar::test::runCli;

const std::string kDamaged = "ملف الشيفرة تالف أو ناقص";

class CliOddFiles : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("mizwar_cli_odd_" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "home" / "shifra");
    }
    void TearDown() override { fs::remove_all(base_); }
    fs::path base_;
};

TEST_F(CliOddFiles, ATableThatIsNoFileIsRefusedAtOnce) {
    for (const auto& c : mizwar::testing::oddFileCases()) {
        if (c.kind == mizwar::testing::OddFile::DanglingLink)
            continue;
        const fs::path odd = base_ / "table";
        mizwar::testing::makeOddFile(odd, c.kind);
        // Named with --table, and as the table in use in the data folder.
        const CliRun named = runCli({"code", "--text", "بسم", "--table", odd.string()},
                                    {{"MIZWAR_HOME", (base_ / "home").string()}});
        EXPECT_EQ(named.exitCode, 1) << c.name << named.err;
        EXPECT_NE(named.err.find(kDamaged), std::string::npos) << c.name << named.err;
        EXPECT_TRUE(named.out.empty());

        mizwar::testing::makeOddFile(base_ / "home" / "shifra" / "shifro", c.kind);
        const CliRun inUse = runCli({"code", "--text", "بسم", "--json"},
                                    {{"MIZWAR_HOME", (base_ / "home").string()}});
        EXPECT_EQ(inUse.exitCode, 1) << c.name << inUse.err;
        EXPECT_NE(inUse.err.find(kDamaged), std::string::npos) << c.name << inUse.err;
    }
}

TEST_F(CliOddFiles, ASettingsFileThatIsNoFileGivesTheDefaults) {
    // The code command reads the scheme from ini.ini; a folder or pipe there is no settings file.
    for (const auto kind : {mizwar::testing::OddFile::Folder, mizwar::testing::OddFile::Fifo}) {
        mizwar::testing::makeOddFile(base_ / "home" / "ini.ini", kind);
        const CliRun r =
            runCli({"code", "--text", "بسم"}, {{"MIZWAR_HOME", (base_ / "home").string()}});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "0\t0\n"); // no table in use: zeros
    }
}

} // namespace
