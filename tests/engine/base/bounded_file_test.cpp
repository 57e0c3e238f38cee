/*
 * Checks readBoundedFile, which takes a path and a byte limit and returns a FileBytes holding a
 * state and the bytes. Only a regular file, or a link to one, whose size is at most the limit
 * comes back as Read with its exact bytes. Every other outcome (TooLarge, NotAFile, Missing,
 * Unreadable) comes back with empty bytes, so a caller can never act on a partial read.
 */
#include "base/bounded_file.h"
#include "support/odd_files.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace mizwar {
namespace {

namespace fs = std::filesystem;
using testing::OddFile;
using testing::TempHome;
using testing::writeBytes;

TEST(BoundedFile, ReadsARegularFileWithinTheLimit) {
    TempHome temp;
    const fs::path file = temp.base() / "small.txt";
    // The content holds an embedded NUL, so the length 5 is given explicitly; the read must not
    // stop at that byte.
    writeBytes(file, std::string("a\0b\nc", 5));
    // The limit equals the file size of 5 bytes, so a file exactly at the limit still counts as
    // within it.
    const FileBytes read = readBoundedFile(file, 5);
    EXPECT_EQ(read.state, FileReadState::Read);
    EXPECT_EQ(read.bytes, std::string("a\0b\nc", 5));

    // A link to a regular file is read as the file; an empty file is read as nothing.
    fs::create_symlink(file, temp.base() / "link");
    EXPECT_EQ(readBoundedFile(temp.base() / "link", 5).bytes, read.bytes);
    writeBytes(file, "");
    EXPECT_EQ(readBoundedFile(file, 5).state, FileReadState::Read);

    // One byte over the limit is too large, and nothing of it is returned.
    writeBytes(file, "123456");
    const FileBytes over = readBoundedFile(file, 5);
    EXPECT_EQ(over.state, FileReadState::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
}

TEST(BoundedFile, WhatIsNoSmallFileIsNeverRead) {
    TempHome temp;
    const fs::path file = temp.base() / "odd";
    const struct {
        OddFile kind;
        FileReadState expected;
    } cases[] = {
        {OddFile::Folder, FileReadState::NotAFile},
        {OddFile::Fifo, FileReadState::NotAFile}, // returns at once: nobody writes to it
        {OddFile::EndlessDevice, FileReadState::NotAFile},
        {OddFile::Oversized, FileReadState::TooLarge},
        {OddFile::DanglingLink, FileReadState::Missing},
    };
    for (const auto& c : cases) {
        testing::makeOddFile(file, c.kind);
        // Under a 1 MiB limit, the device and the fifo are still rejected by their kind, not by
        // their size, so neither is opened for reading.
        const FileBytes read = readBoundedFile(file, 1024 * 1024);
        // The kind is streamed as a number so that a failing case can be identified.
        EXPECT_EQ(read.state, c.expected) << static_cast<int>(c.kind);
        EXPECT_TRUE(read.bytes.empty());
    }
    EXPECT_EQ(readBoundedFile(temp.base() / "none", 10).state, FileReadState::Missing);
    EXPECT_EQ(readBoundedFile(temp.base() / "none" / "deeper", 10).state, FileReadState::Missing);
    // An empty path is reported as Missing, like any name that leads nowhere.
    EXPECT_EQ(readBoundedFile(fs::path(), 10).state, FileReadState::Missing);
}

TEST(BoundedFile, AFileWithoutReadPermissionIsUnreadable) {
    // The superuser ignores the permission bits, so the read would succeed and the expectation
    // could not hold.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempHome temp;
    const fs::path file = temp.base() / "secret";
    writeBytes(file, "x");
    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(readBoundedFile(file, 10).state, FileReadState::Unreadable);
}

} // namespace
} // namespace mizwar
