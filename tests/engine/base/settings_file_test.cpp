/*
 * Checks SettingsFile, which reads ini.ini in a prepared DataFolder into an IniFile, reports
 * problems as notices and saves on exit, and DataFolder's removal of leftover temporary files.
 * Each test sets up a TempHome, shapes the file or folder, then builds a SettingsRun, which
 * prepares the folder, loads the settings, changes one key and saves. An unreadable file is kept
 * under a .unread name, something that is not a file at the name turns saving off, and a failed
 * save leaves the old file. Some tests need fork, mount or a non-root user.
 */
#include "base/data_folder.h"
#include "base/settings.h"
#include "base/settings_file.h"
#include "base/utf.h"
#include "support/odd_files.h"
#include "support/temp_home.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mizwar {
namespace {

namespace fs = std::filesystem;
using testing::OddFile;
using testing::readBytes;
using testing::TempHome;
using testing::writeBytes;

bool contains(const std::u16string& text, std::u16string_view part) {
    return text.find(part) != std::u16string::npos;
}

// A run: the data folder prepared, its settings read, one setting changed, and the exit save.
struct SettingsRun {
    // folder is declared first, so it is prepared before settings is built from it; members
    // initialise in declaration order.
    DataFolder folder = DataFolder::prepare();
    SettingsFile settings{folder};
    // Changing NR gives the save something to write; save returns nullopt when there is nothing to
    // say, even with saving off, and otherwise the sentence to show.
    std::optional<std::u16string> exit() {
        settings.ini().writeText(u"F1", u"NR", u"5");
        return settings.save();
    }
};

// UTF-16 without its byte-order mark: every other byte NUL.
std::string utf16WithoutMark(std::string_view text) {
    // Only ASCII text comes out right, since each high byte is written as NUL.
    std::string out;
    for (const char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST(SettingsFile, AGoodOrMissingFileSaysNothingAndIsSaved) {
    TempHome temp;
    {
        SettingsRun run;
        EXPECT_TRUE(run.settings.notices().empty());
        EXPECT_TRUE(run.settings.saving());
        // A missing file is no error: no notice, saving stays on, and the exit creates the file.
        EXPECT_EQ(run.exit(), std::nullopt);
    }
    // A second run reads what the first saved.
    SettingsRun again;
    EXPECT_TRUE(again.settings.notices().empty());
    EXPECT_EQ(again.settings.ini().readText(u"F1", u"NR", u""), u"5");
}

TEST(SettingsFile, AFileThatCouldNotBeReadIsKeptAsItWas) {
    const struct {
        const char* name;
        std::string bytes; // empty: a 50 MB file
    } cases[] = {
        {"UTF-16 without a mark", utf16WithoutMark("[F1]\r\nNR=2\r\n")},
        {"50 MB", ""},
    };
    for (const auto& c : cases) {
        TempHome temp;
        fs::create_directories(temp.home());
        const fs::path file = temp.home() / "ini.ini";
        // resize_file pads the small file with zero bytes up to 50 MB.
        if (c.bytes.empty()) {
            writeBytes(file, "[F1]\nNR=2\n");
            fs::resize_file(file, 50u * 1024 * 1024);
        } else {
            writeBytes(file, c.bytes);
        }
        // The size is taken before the run so the kept file can be compared with it.
        const auto size = fs::file_size(file);
        SettingsRun run;
        EXPECT_EQ(run.settings.ini().loadResult(), IniFile::LoadResult::Unreadable) << c.name;
        EXPECT_EQ(run.settings.ini().readText(u"F1", u"NR", u"3"), u"3");
        // One sentence, naming where the file now is.
        ASSERT_EQ(run.settings.notices().size(), 1u) << c.name;
        const std::u16string& notice = run.settings.notices()[0];
        EXPECT_TRUE(notice.starts_with(u"تعذّرت قراءة ملف الإعدادات")) << utf16ToUtf8(notice);
        // The notice names the kept file.
        EXPECT_TRUE(contains(notice, u"ini.ini.unread")) << utf16ToUtf8(notice);
        const fs::path kept = temp.home() / "ini.ini.unread";
        EXPECT_EQ(run.settings.keptUnreadFile(), kept);
        ASSERT_TRUE(fs::exists(kept));
        EXPECT_EQ(fs::file_size(kept), size);
        if (!c.bytes.empty()) {
            EXPECT_EQ(readBytes(kept), c.bytes);
        }
        // The exit writes a new file and leaves the kept one alone.
        EXPECT_EQ(run.exit(), std::nullopt);
        EXPECT_EQ(IniFile(file).readText(u"F1", u"NR", u""), u"5");
        EXPECT_EQ(fs::file_size(kept), size);

        // Another unreadable file later is kept beside the first, never over it.
        writeBytes(file, utf16WithoutMark("[F1]\r\nNR=6\r\n"));
        SettingsRun later;
        // The second kept file gets the suffix -2, and the first keeps its size.
        EXPECT_EQ(later.settings.keptUnreadFile(), temp.home() / "ini.ini.unread-2");
        EXPECT_EQ(fs::file_size(kept), size);
    }
}

TEST(SettingsFile, WhatIsNoFileAtTheNameIsLeftAndNothingIsSaved) {
    // A folder, a FIFO and an EndlessDevice at the name each give one notice and turn saving off
    // for the session.
    for (const OddFile kind : {OddFile::Folder, OddFile::Fifo, OddFile::EndlessDevice}) {
        TempHome temp;
        fs::create_directories(temp.home());
        const fs::path file = temp.home() / "ini.ini";
        testing::makeOddFile(file, kind);
        // symlink_status reports the name itself, so the check after the exit sees nothing
        // replaced it.
        const auto type = fs::symlink_status(file).type();
        SettingsRun run;
        ASSERT_EQ(run.settings.notices().size(), 1u);
        EXPECT_TRUE(contains(run.settings.notices()[0], u"ولن تُحفظ الإعدادات في هذه الجلسة"))
            << utf16ToUtf8(run.settings.notices()[0]);
        EXPECT_FALSE(run.settings.saving());
        // Said at start; the exit says nothing more and leaves it as it was.
        EXPECT_EQ(run.exit(), std::nullopt);
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        // Nothing is kept under a .unread name for these kinds.
        EXPECT_FALSE(fs::exists(temp.home() / "ini.ini.unread"));
    }
}

TEST(SettingsFile, AFileWithoutReadPermissionIsKept) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempHome temp;
    fs::create_directories(temp.home());
    writeBytes(temp.home() / "ini.ini", "[F1]\nNR=2\n");
    fs::permissions(temp.home() / "ini.ini", fs::perms::none);
    SettingsRun run;
    ASSERT_EQ(run.settings.notices().size(), 1u);
    EXPECT_EQ(run.exit(), std::nullopt);
    // Read permission is granted so the test can read the kept file's bytes.
    fs::permissions(temp.home() / "ini.ini.unread", fs::perms::owner_read);
    EXPECT_EQ(readBytes(temp.home() / "ini.ini.unread"), "[F1]\nNR=2\n");
}

TEST(SettingsFile, DamagedLinesAreReportedOnceInOneSentence) {
    TempHome temp;
    fs::create_directories(temp.home());
    // Four damaged lines: junk before any section, control bytes, a line without =, and an empty
    // key; they give one notice.
    writeBytes(temp.home() / "ini.ini", "junk\n[F1]\nNR=2\n\x01\x02\nmore junk\nwaw=0\n=x\n");
    SettingsRun run;
    ASSERT_EQ(run.settings.notices().size(), 1u);
    const std::u16string& notice = run.settings.notices()[0];
    EXPECT_TRUE(contains(notice, u"أسطر تالفة")) << utf16ToUtf8(notice);
    EXPECT_TRUE(notice.ends_with(u"القيم الافتراضية.")) << utf16ToUtf8(notice);
    // The notice has no line break, so it stays one sentence however many lines were damaged.
    EXPECT_EQ(notice.find(u'\n'), std::u16string::npos);
    // What could be read stays; the damaged lines are gone from the saved file.
    EXPECT_EQ(run.exit(), std::nullopt);
    const IniFile saved(temp.home() / "ini.ini");
    // The saved file loads as Read, so the damaged lines were not written back, while waw, which
    // followed them, remains.
    EXPECT_EQ(saved.loadResult(), IniFile::LoadResult::Read);
    EXPECT_EQ(saved.readText(u"F1", u"waw", u""), u"0");
    SettingsRun again;
    EXPECT_TRUE(again.settings.notices().empty());
}

TEST(SettingsFile, AFailedSaveIsSaidAndLeavesTheOldFile) {
    TempHome temp;
    fs::create_directories(temp.home());
    writeBytes(temp.home() / "ini.ini", "[F1]\nNR=2\n");
    {
        // Something put a folder at the name while the program ran: the save cannot replace it.
        SettingsRun run;
        // Moving the file away and making a folder at its name leaves the save nothing it can
        // replace.
        fs::rename(temp.home() / "ini.ini", temp.home() / "moved");
        fs::create_directory(temp.home() / "ini.ini");
        const auto failure = run.exit();
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->starts_with(u"تعذّر حفظ الإعدادات")) << utf16ToUtf8(*failure);
        EXPECT_TRUE(fs::is_directory(temp.home() / "ini.ini"));
        // The folder is removed and the old file put back so the next block starts from it.
        fs::remove(temp.home() / "ini.ini");
        fs::rename(temp.home() / "moved", temp.home() / "ini.ini");
    }
    {
        // The data folder went away while the program ran.
        SettingsRun run;
        // Renaming the whole data folder makes the folder the save writes into disappear.
        fs::rename(temp.home(), temp.base() / "elsewhere");
        EXPECT_TRUE(run.exit().has_value());
        fs::rename(temp.base() / "elsewhere", temp.home());
    }
    // Both failed saves left ini.ini with its bytes from before.
    EXPECT_EQ(readBytes(temp.home() / "ini.ini"), "[F1]\nNR=2\n");
}

TEST(SettingsFile, AFullDiskIsSaidAndLeavesTheOldFile) {
    TempHome temp;
    fs::create_directories(temp.home());
    // A file system of 64 KiB of its own, where the test may make one.
    if (::mount("tmpfs", temp.home().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    // Unmount detaches the small file system when the test leaves, even through a failed ASSERT.
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{temp.home()};
    SettingsRun run;
    ASSERT_TRUE(run.settings.saving());
    // A first save on the fresh file system succeeds and gives the bytes to compare against later.
    EXPECT_EQ(run.exit(), std::nullopt);
    const std::string before = readBytes(temp.home() / "ini.ini");
    // Fill the disk to the last byte.
    {
        std::ofstream filler(temp.home() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // The loop stops at the first write the stream reports as failed; flushing each block
        // makes that failure show at the block that does not fit.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    // A 20000-character value makes the new file larger than the old one, so the save needs room
    // the full disk lacks.
    run.settings.ini().writeText(u"F1", u"FN", std::u16string(20000, u'x'));
    const auto failure = run.settings.save();
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->starts_with(u"تعذّر حفظ الإعدادات"));
    EXPECT_EQ(readBytes(temp.home() / "ini.ini"), before);
    // Nothing half-written is left beside it.
    for (const auto& entry : fs::directory_iterator(temp.home()))
        EXPECT_TRUE(entry.path().filename() == "ini.ini" || entry.path().filename() == "filler" ||
                    fs::is_directory(entry.path()))
            << entry.path();
}

TEST(SettingsFile, NothingIsSavedWhenTheFolderFailed) {
    TempHome temp;
    fs::create_directories(temp.home());
    // A plain file at shifra, where the data folder expects a folder, makes DataFolder::prepare
    // fail.
    writeBytes(temp.home() / "shifra", "not a folder");
    SettingsRun run;
    ASSERT_FALSE(run.folder.ok());
    EXPECT_FALSE(run.settings.saving());
    EXPECT_TRUE(run.settings.notices().empty()); // the folder's sentence says it
    EXPECT_EQ(run.exit(), std::nullopt);
    // No settings file is written when the folder failed.
    EXPECT_FALSE(fs::exists(temp.home() / "ini.ini"));
}

// The id of a process that has ended.
pid_t endedProcess() {
    // The child exits at once and the parent reaps it, so the returned id names a process that has
    // ended.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(SettingsFile, TemporaryFilesOfAnInterruptedSaveGoAtTheNextStart) {
    TempHome temp;
    const fs::path root = temp.home();
    fs::create_directories(root / "shifra");
    writeBytes(root / "ini.ini", "[F1]\nNR=2\n");
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getpid());
    // Names of the form name.tmp-, then the ended pid, a dash and a counter, in the data folder or
    // in shifra, are what prepare removes.
    const fs::path leftovers[] = {root / ("ini.ini.tmp-" + dead + "-0"),
                                  root / "shifra" / ("shifro.tmp-" + dead + "-3"),
                                  root / "shifra" / ("abc.zelvo.tmp-" + dead + "-12")};
    // Kept: a living pid's file, a name of another form, a dead pid's name without the trailing
    // counter, and an ordinary file.
    const fs::path kept[] = {
        root / ("ini.ini.tmp-" + alive + "-0"), // a save going on in a running program
        root / "notes.tmp-abc",                 // not a name such a save makes
        root / ("ini.ini.tmp-" + dead),
        root / "shifra" / "shifro",
    };
    for (const auto& p : leftovers)
        writeBytes(p, "half");
    for (const auto& p : kept)
        writeBytes(p, "keep");
    fs::create_directory(root / ("folder.tmp-" + dead + "-1")); // folders are never removed

    const DataFolder folder = DataFolder::prepare();
    ASSERT_TRUE(folder.ok());
    for (const auto& p : leftovers)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept)
        EXPECT_EQ(readBytes(p), "keep") << p;
    EXPECT_TRUE(fs::is_directory(root / ("folder.tmp-" + dead + "-1")));
    // Exactly the three leftovers are reported as removed.
    EXPECT_EQ(folder.removedTemporaryFiles().size(), 3u);
    // The settings file itself is left untouched by the clean-up.
    EXPECT_EQ(readBytes(root / "ini.ini"), "[F1]\nNR=2\n");
}

} // namespace
} // namespace mizwar
