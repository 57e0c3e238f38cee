/*
 * Checks DataFolder, which picks the data root from the environment, creates it and its
 * subfolders, and moves old code tables into shifra. When the root or shifra cannot be made, ok()
 * is false and failure() holds one sentence to show. Settings still load at their defaults and
 * writing them at exit still returns normally. Tests that use prepare() rely on TempHome pointing
 * MIZWAR_HOME at temp.home(); prepareAt() takes the root directly.
 */
#include "base/data_folder.h"
#include "base/ini_file.h"
#include "base/settings.h"
#include "base/utf.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace mizwar {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempHome;
using testing::writeBytes;

TEST(DataFolder, LocationFollowsTheEnvironment) {
    struct Case {
        const char* mizwarHome;
        const char* xdgDataHome;
        const char* home;
        std::optional<fs::path> expected;
    };
    // Order of precedence, traced through the rows: a non-empty MIZWAR_HOME is used as given, even
    // when relative; an empty variable counts as unset; XDG_DATA_HOME is used only when absolute,
    // with "mizwar" appended; otherwise HOME gets ".local/share/mizwar". With nothing usable the
    // result is nullopt, never a relative default.
    const Case cases[] = {
        {"/m", "/x", "/h", fs::path("/m")},
        {"relative/m", "/x", "/h", fs::path("relative/m")},
        {"", "/x", "/h", fs::path("/x/mizwar")},
        {nullptr, "/x", "/h", fs::path("/x/mizwar")},
        {nullptr, "not/absolute", "/h", fs::path("/h/.local/share/mizwar")},
        {nullptr, "", "/h", fs::path("/h/.local/share/mizwar")},
        {nullptr, nullptr, "/h", fs::path("/h/.local/share/mizwar")},
        {nullptr, nullptr, nullptr, std::nullopt},
        {"", "", "", std::nullopt},
    };
    // A failing row is labelled with its first two variables, using "-" for null.
    for (const auto& c : cases)
        EXPECT_EQ(DataFolder::locationFrom(c.mizwarHome, c.xdgDataHome, c.home), c.expected)
            << (c.mizwarHome ? c.mizwarHome : "-") << " " << (c.xdgDataHome ? c.xdgDataHome : "-");
}

TEST(DataFolder, FirstStartMakesTheFolderAndItsSubfolders) {
    TempHome temp;
    const DataFolder folder = DataFolder::prepare(); // from MIZWAR_HOME
    ASSERT_TRUE(folder.ok()) << utf16ToUtf8(folder.failure());
    EXPECT_EQ(folder.root(), temp.home());
    // All five subfolders must exist after a first start.
    for (const char* sub : {"shifra", "ayate", "souar", "saf7a", "qaima"})
        EXPECT_TRUE(fs::is_directory(temp.home() / sub)) << sub;
    EXPECT_EQ(folder.settingsFile(), temp.home() / "ini.ini");
    EXPECT_EQ(folder.codeValuesFile(), temp.home() / "shifra" / "shifro");
    EXPECT_FALSE(fs::exists(folder.settingsFile())); // nothing is written before exit
    // A fresh folder has no old files, so nothing is reported as moved.
    EXPECT_TRUE(folder.movedFiles().empty());

    // A second start finds everything in place and changes nothing.
    const DataFolder again = DataFolder::prepare();
    EXPECT_TRUE(again.ok());
}

TEST(DataFolder, MovesOldCodeTablesIntoShifra) {
    TempHome temp;
    const fs::path root = temp.home();
    fs::create_directories(root / "shifra");
    fs::create_directories(root / "ayate");
    writeBytes(root / "shifro", "old values");
    writeBytes(root / "first.zelvo", "first");
    // An upper-case extension is still matched as a code table.
    writeBytes(root / "LOUD.ZELVO", "loud");
    writeBytes(root / "both.zelvo", "old both");
    writeBytes(root / "shifra" / "both.zelvo", "new both");
    writeBytes(root / "notes.txt", "stays");
    writeBytes(root / "ayate" / "deep.zelvo", "in a subfolder");
    // A directory named like a code table must be left alone.
    fs::create_directory(root / "folder.zelvo");

    const DataFolder folder = DataFolder::prepareAt(root);
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(readBytes(root / "shifra" / "shifro"), "old values");
    EXPECT_EQ(readBytes(root / "shifra" / "first.zelvo"), "first");
    EXPECT_EQ(readBytes(root / "shifra" / "LOUD.ZELVO"), "loud");
    EXPECT_FALSE(fs::exists(root / "shifro"));
    EXPECT_FALSE(fs::exists(root / "first.zelvo"));
    // A file already in shifra wins; the old one is left where it was.
    EXPECT_EQ(readBytes(root / "shifra" / "both.zelvo"), "new both");
    EXPECT_EQ(readBytes(root / "both.zelvo"), "old both");
    // Only files lying directly in the folder move; folders never.
    EXPECT_TRUE(fs::exists(root / "notes.txt"));
    EXPECT_TRUE(fs::exists(root / "ayate" / "deep.zelvo"));
    EXPECT_TRUE(fs::is_directory(root / "folder.zelvo"));
    EXPECT_FALSE(fs::exists(root / "shifra" / "folder.zelvo"));
    // The list is compared in order: upper-case "LOUD" sorts before lower-case "first". both.zelvo
    // is absent because it stayed where it was.
    EXPECT_EQ(folder.movedFiles(),
              (std::vector<std::string>{"LOUD.ZELVO", "first.zelvo", "shifro"}));
}

// The same rule applies to shifro: an existing copy in shifra wins, and the old one stays at the
// root.
TEST(DataFolder, CurrentCodeValuesAreNotReplacedByAnOldCopy) {
    TempHome temp;
    const fs::path root = temp.home();
    fs::create_directories(root / "shifra");
    writeBytes(root / "shifro", "old");
    writeBytes(root / "shifra" / "shifro", "current");
    ASSERT_TRUE(DataFolder::prepareAt(root).ok());
    EXPECT_EQ(readBytes(root / "shifra" / "shifro"), "current");
    EXPECT_EQ(readBytes(root / "shifro"), "old");
}

// The program must go on when the folder cannot be made: one sentence to show, the settings at
// their defaults, and an exit that writes nothing without failing hard.
void expectRunsWithoutAFolder(const DataFolder& folder, std::u16string_view sentenceStart) {
    ASSERT_FALSE(folder.ok());
    EXPECT_TRUE(folder.failure().starts_with(sentenceStart)) << utf16ToUtf8(folder.failure());
    EXPECT_TRUE(folder.failure().ends_with(u"في هذه الجلسة.")) << utf16ToUtf8(folder.failure());
    IniFile ini(folder.settingsFile());
    // Without a folder the settings file cannot have been read, whatever the exact failure state
    // is.
    EXPECT_NE(ini.loadResult(), IniFile::LoadResult::Read);
    const Settings settings = Settings::readFrom(ini);
    EXPECT_EQ(settings, Settings{});
    // Only returning normally is checked here; nothing is asserted about what was written.
    settings.writeAtExit(ini, true, false);
}

TEST(DataFolder, AFileWhereTheFolderShouldBeGivesOneSentence) {
    TempHome temp;
    writeBytes(temp.base() / "blocker", "a file, not a folder");
    ::setenv("MIZWAR_HOME", (temp.base() / "blocker" / "mizwar").c_str(), 1);
    const DataFolder folder = DataFolder::prepare();
    expectRunsWithoutAFolder(folder, u"تعذّر إنشاء مجلد البيانات");
    EXPECT_FALSE(IniFile(folder.settingsFile()).save());
    // The failed attempt must not touch the file that stood in the way.
    EXPECT_EQ(readBytes(temp.base() / "blocker"), "a file, not a folder");
}

TEST(DataFolder, AFolderUnderAReadOnlyFolderGivesOneSentence) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into read-only folders";
    TempHome temp;
    const fs::path locked = temp.base() / "locked";
    fs::create_directory(locked);
    // Read and exec without write: the folder can be listed, but nothing can be created inside it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const DataFolder folder = DataFolder::prepareAt(locked / "mizwar");
    expectRunsWithoutAFolder(folder, u"تعذّر إنشاء مجلد البيانات");
    // Write permission is given back so the locked folder can be removed afterwards.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(DataFolder, AFileWhereShifraShouldBeGivesOneSentence) {
    TempHome temp;
    fs::create_directories(temp.home());
    // The root itself is fine here; only shifra is blocked, which produces a different sentence.
    writeBytes(temp.home() / "shifra", "not a folder");
    const DataFolder folder = DataFolder::prepare();
    ASSERT_FALSE(folder.ok());
    EXPECT_TRUE(folder.failure().starts_with(u"تعذّر إنشاء مجلد الشيفرات"));
    // The program saves nothing in such a run, and the sentence says so.
    EXPECT_NE(folder.failure().find(u"ولا الإعدادات ولا القوائم"), std::u16string::npos);
    // The settings file beside it still works.
    IniFile ini(folder.settingsFile());
    Settings{}.writeAtExit(ini, true, false);
    // Because the root exists, ini.ini can still be saved even though ok() is false.
    EXPECT_TRUE(ini.save());
}

TEST(DataFolder, NoPlaceAtAllNeverMeansTheCurrentDirectory) {
    const DataFolder folder = DataFolder::prepareAt(fs::path());
    EXPECT_FALSE(folder.ok());
    // An empty root yields an empty settings path, so nothing is resolved against the current
    // directory, and saving to it fails.
    EXPECT_TRUE(folder.settingsFile().empty());
    EXPECT_FALSE(IniFile(folder.settingsFile()).save());
}

} // namespace
} // namespace mizwar
