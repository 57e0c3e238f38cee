#pragma once

// Things that can stand where the program expects a small file of the user's: a folder, a named
// pipe with no writer (reading it would wait for ever), a device without end, a file far too
// large (sparse, so it costs no disk) and a link to nowhere.

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace mizwar::testing {

enum class OddFile { Folder, Fifo, EndlessDevice, Oversized, DanglingLink };

struct OddFileCase {
    OddFile kind;
    const char* name;
};

inline const std::vector<OddFileCase>& oddFileCases() {
    static const std::vector<OddFileCase> cases = {
        {OddFile::Folder, "a folder"},
        {OddFile::Fifo, "a named pipe"},
        {OddFile::EndlessDevice, "a link to /dev/zero"},
        {OddFile::Oversized, "a 200 MB file"},
        {OddFile::DanglingLink, "a link to nowhere"},
    };
    return cases;
}

// Puts the odd thing at `path` (whose folder must exist), replacing what was there.
inline void makeOddFile(const std::filesystem::path& path, OddFile kind) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (kind) {
    case OddFile::Folder:
        fs::create_directory(path);
        break;
    case OddFile::Fifo:
        if (::mkfifo(path.c_str(), 0644) != 0)
            std::abort();
        break;
    case OddFile::EndlessDevice:
        fs::create_symlink("/dev/zero", path);
        break;
    case OddFile::Oversized: {
        std::ofstream(path, std::ios::binary) << "[F1]\nNR=2\n";
        fs::resize_file(path, std::uintmax_t{200} * 1024 * 1024);
        break;
    }
    case OddFile::DanglingLink:
        fs::create_symlink(path.parent_path() / "no-such-file", path);
        break;
    }
}

} // namespace mizwar::testing
