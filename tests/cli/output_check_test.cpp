// Output that could not be written is never a success, and JSON output is always UTF-8.

#include "cli/cli_runner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mizwar::test::CliRun;
using mizwar::test::runCli;

// One command of each kind, each writing to its standard output when it succeeds.
const std::vector<std::vector<std::string>> kCommands = {
    {"verse", "1:1-114:6"}, // the whole text, far more than one buffer
    {"verse", "1:1"},       // one short line, written only when the program ends
    {"search", "قل هو الله أحد", "--json"},
    {"count", "--surah", "112"},
    {"code", "--text", "بسم"},
    {"factor", "360"},
    {"binary", "18446744073709551616"},
    {"data-report"},
    {"help"},
};

std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args)
        s += a + " ";
    return s;
}

TEST(OutputCheck, AFullDiskOrAClosedOutputFailsWithOneMessage) {
    for (const char* to : {">/dev/full", ">&-"}) {
        for (const auto& args : kCommands) {
            const CliRun r = runCli(args, {}, to);
            EXPECT_EQ(r.exitCode, 3) << to << " " << joined(args) << r.err;
            // One line, not one per lost write.
            const std::string line = "mizwar-cli: the output could not be written";
            const size_t at = r.err.find(line);
            EXPECT_NE(at, std::string::npos) << to << " " << joined(args) << r.err;
            EXPECT_EQ(r.err.find(line, at + 1), std::string::npos) << r.err;
        }
    }
}

TEST(OutputCheck, TheSameCommandsSucceedWhenTheOutputIsWritten) {
    for (const auto& args : kCommands) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << joined(args) << r.err;
        EXPECT_FALSE(r.out.empty()) << joined(args);
    }
}

TEST(OutputCheck, ARefusalWithALostOutputStillFails) {
    // Nothing is written; the exit code of the wrong command line stands.
    EXPECT_EQ(runCli({"verse", "115:1"}, {}, ">/dev/full").exitCode, 2);
}

// Well-formed UTF-8, checked byte by byte here (not with the program's own decoder).
bool wellFormedUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        unsigned lowest = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            lowest = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            lowest = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            lowest = 0x10000;
        } else {
            return false;
        }
        if (i + len > s.size())
            return false;
        unsigned cp = c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (b & 0x3F);
        }
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

TEST(OutputCheck, ArgumentsThatAreNotUtf8AreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"search", "\xFF", "--json"},
        {"search", "\xD9", "--json"}, // half an Arabic letter
        {"code", "--text", "\xC0\xAF", "--json"},
        {"count", "--text", "\xED\xA0\x80"},
        {"verse", "1:1", "--json", "\xFE"},
    };
    for (const auto& args : cases) {
        const CliRun r = runCli(args);
        EXPECT_EQ(r.exitCode, 2) << joined(args);
        EXPECT_TRUE(r.out.empty()) << joined(args);
        EXPECT_NE(r.err.find("not valid UTF-8"), std::string::npos) << r.err;
    }
}

TEST(OutputCheck, JsonStaysUtf8WhenTheDataFolderNameIsNot) {
    // The table path in the output comes from MIZWAR_HOME, whose bytes are the system's.
    const std::string home =
        (std::filesystem::temp_directory_path() / "mizwar_bad_\xFF_name").string();
    const CliRun r = runCli({"code", "--text", "بسم", "--json"}, {{"MIZWAR_HOME", home}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(wellFormedUtf8(r.out)) << r.out;
    EXPECT_NE(r.out.find("mizwar_bad_\xEF\xBF\xBD_name"), std::string::npos) << r.out;
}

} // namespace
