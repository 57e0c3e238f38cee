// The version and the build day the program shows: the project version of the top CMakeLists.txt
// and a real day, not figures written into the code.

#include "base/build_info.h"
#include "base/utf.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace mizwar {
namespace {

std::string projectVersion() {
    std::ifstream file(std::string(MIZWAR_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream text;
    text << file.rdbuf();
    const std::string s = text.str();
    std::smatch m;
    if (!std::regex_search(s, m, std::regex(R"(project\(\s*Mizwar\s+VERSION\s+([0-9.]+))")))
        return {};
    return m[1].str();
}

TEST(BuildInfo, VersionIsTheProjectVersion) {
    const std::string expected = projectVersion();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(utf16ToUtf8(programVersion()), expected);
}

TEST(BuildInfo, BuildDateIsARealDayNotAfterToday) {
    const std::string day = utf16ToUtf8(buildDate());
    std::smatch m;
    ASSERT_TRUE(std::regex_match(day, m, std::regex(R"((\d{4})/(\d{2})/(\d{2}))"))) << day;
    const std::chrono::year_month_day built{std::chrono::year(std::stoi(m[1].str())),
                                            std::chrono::month(std::stoul(m[2].str())),
                                            std::chrono::day(std::stoul(m[3].str()))};
    ASSERT_TRUE(built.ok()) << day;
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    EXPECT_LE(std::chrono::sys_days(built), std::chrono::sys_days(today));
}

} // namespace
} // namespace mizwar
