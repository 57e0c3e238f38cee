#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace mizwar {

// What reading a small file of the user's gave.
enum class FileReadState {
    Read,       // the whole file is in `bytes`
    Missing,    // there is no such file
    NotAFile,   // a folder, a pipe, a device or a socket stands at that name: not read at all
    TooLarge,   // a file larger than the limit: not read
    Unreadable, // the file exists but could not be opened or read (no permission, an I/O error)
};

struct FileBytes {
    FileReadState state = FileReadState::Missing;
    std::string bytes; // empty unless Read
};

// Reads the file at `path` when it is a regular file (a link to one counts) of at most
// `maxBytes` bytes. Never blocks on a pipe, never reads from a device without end, never holds
// more than `maxBytes` + 1 bytes, and never throws: every failure is a state.
FileBytes readBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace mizwar
