// The version and the build day the program shows: the project version of the top CMakeLists.txt
// and a real day, not figures written into the code.

#include "base/build_info.h"
#include "base/utf.h"

#include <cctype>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace mizwar {
namespace {

// The words after "project(" read one by one: "Mizwar", "VERSION", then the version itself.
std::string projectVersion() {
    std::ifstream file(std::string(MIZWAR_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream text;
    text << file.rdbuf();
    const std::string s = text.str();
    const auto open = s.find("project(");
    if (open == std::string::npos)
        return {};
    std::istringstream words(s.substr(open + 8));
    std::string name, keyword, version;
    words >> name >> keyword >> version;
    if (name != "Mizwar" || keyword != "VERSION")
        return {};
    std::string digits;
    for (const char c : version) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.')
            break;
        digits += c;
    }
    return digits;
}

// "YYYY/MM/DD": ten characters, digits but for the two slashes.
bool isDayText(const std::string& day) {
    if (day.size() != 10 || day[4] != '/' || day[7] != '/')
        return false;
    for (std::size_t i = 0; i < day.size(); ++i)
        if (i != 4 && i != 7 && !std::isdigit(static_cast<unsigned char>(day[i])))
            return false;
    return true;
}

TEST(BuildInfo, VersionIsTheProjectVersion) {
    const std::string expected = projectVersion();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(utf16ToUtf8(programVersion()), expected);
}

TEST(BuildInfo, BuildDateIsARealDayNotAfterToday) {
    const std::string day = utf16ToUtf8(buildDate());
    ASSERT_TRUE(isDayText(day)) << day;
    const std::chrono::year_month_day built{std::chrono::year(std::stoi(day.substr(0, 4))),
                                            std::chrono::month(std::stoul(day.substr(5, 2))),
                                            std::chrono::day(std::stoul(day.substr(8, 2)))};
    ASSERT_TRUE(built.ok()) << day;
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    EXPECT_LE(std::chrono::sys_days(built), std::chrono::sys_days(today));
}

} // namespace
} // namespace mizwar
