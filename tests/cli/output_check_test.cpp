// Output that could not be written is never a success, and JSON output is always UTF-8.

#include "cli/cli_runner.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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
    // Nothing is written; the exit code of the wrong command line stands, and so does a refusal's.
    EXPECT_EQ(runCli({"verse", "115:1"}, {}, ">/dev/full").exitCode, 2);
    EXPECT_EQ(runCli({"factor", "1"}, {}, ">/dev/full").exitCode, 1);
}

// Every way a command refuses: its sentence on stderr, exit 1, and nothing on stdout, the JSON
// document included.
TEST(OutputCheck, ARefusalIsNeverAResult) {
    struct Case {
        std::vector<std::string> args;
        std::string sentence; // found in stderr
    };
    const Case cases[] = {
        {{"factor", "1"}, "لا يمكن ذلك"},
        {{"factor", "99999999999999999999"}, "أكبر عدد ممكن معالجته"},
        {{"divisors", "0"}, "كل الأعداد الطبيعية عدا الصفر"},
        {{"divisors", "12a"}, "الكتابة غير صحيحة للأرقام"},
        {{"letters", "--verse", "1:1", "--sum", "123456789012345"}, "لا يمكنك تجاوز 14 رقما"},
        {{"letters", "--verse", "1:1", "--sum", "؟"}, "--sum holds no letter"},
        {{"statement", "--verse", "2:287"}, "لا وجود لهذه الآية في الجدول"},
        {{"statement", "--rows", "1-9999"}, "the table has 6236 rows"},
        {{"search", "=ص=1..7"}, "ما كتبته غير صحيح"},
        {{"sort", "--text", "12 (3)"}, "لا يوجد نتائج"},
        {{"roots", "3رحم قول", "--mode", "7"}, "لا نستخدم الأرقام في بداية الكلمة"},
        {{"code", "--text", "بسم", "--table", "/nonexistent/mizwar/none.zelvo"},
         "لا يوجد ملف شيفرة بهذا الاسم"},
        {{"words", "--length", "ثلاثة"}, "أدخل عددا صحيحا"},
        {{"contains", "", "--at-least-one"}, "اكتب الحروف في مربع البحث"},
    };
    for (const Case& c : cases) {
        for (const bool json : {false, true}) {
            std::vector<std::string> args = c.args;
            if (json)
                args.push_back("--json");
            const CliRun r = runCli(args);
            EXPECT_EQ(r.exitCode, 1) << joined(args) << r.err;
            EXPECT_TRUE(r.out.empty()) << joined(args) << r.out;
            EXPECT_NE(r.err.find(c.sentence), std::string::npos) << joined(args) << r.err;
        }
    }
}

// The exit code and stderr of `args` writing into a pipe whose reader reads at most `readFirst`
// bytes and then closes it (0: closed before the program starts). The program starts with
// SIGPIPE at its default, as from a shell.
CliRun runIntoClosingPipe(const std::vector<std::string>& args, std::size_t readFirst) {
    const auto errPath = std::filesystem::temp_directory_path() /
                         ("mizwar_cli_pipe_err_" + std::to_string(::getpid()));
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        ::close(fds[0]);
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[1]);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(MIZWAR_CLI)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(MIZWAR_CLI, argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[4096];
    std::size_t read = 0;
    while (read < readFirst) {
        const ssize_t n = ::read(fds[0], buffer, std::min(sizeof buffer, readFirst - read));
        if (n <= 0)
            break;
        read += static_cast<std::size_t>(n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    CliRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.err = mizwar::test::slurpFile(errPath);
    std::filesystem::remove(errPath);
    return r;
}

TEST(OutputCheck, APipeClosedEarlyIsALostOutputNotASignal) {
    const struct {
        std::vector<std::string> args;
        std::size_t readFirst;
    } cases[] = {
        {{"verse", "1:1"}, 0},                     // closed before anything is written
        {{"verse", "1:1-114:6"}, 100},             // closed after the first hundred bytes
        {{"sort", "--surahs", "1-114"}, 1},        // closed after the first byte
        {{"verse", "1:1-114:6", "--json"}, 70000}, // closed after some buffers
    };
    for (const auto& c : cases) {
        const CliRun r = runIntoClosingPipe(c.args, c.readFirst);
        EXPECT_EQ(r.exitCode, 3) << joined(c.args) << r.err;
        // One line, not one per lost write.
        EXPECT_TRUE(r.err.starts_with("mizwar-cli: the output could not be written")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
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
