#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// Replaces the file at `path` with `bytes` so that a crash or a full disk never leaves half a
// file: the bytes go to a new temporary file beside it, are flushed to the disk, and the
// temporary file is then renamed over the old one. When `path` is a symbolic link the file it
// points to is replaced. Returns false (and leaves the old file as it was) on any failure.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that a write above leaves behind when its run is killed before the
// rename ("NAME.tmp-PID-N" directly in `folder`), except those of a process that still runs and
// may be writing them now. Returns the names of the files removed.
std::vector<std::string> removeLeftoverTemporaryFiles(const std::filesystem::path& folder);

} // namespace mizwar
