#pragma once

#include "base/data_folder.h"
#include "base/ini_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mizwar {

// The settings file "ini.ini" of the data folder as one run of the program uses it: read at
// start, written back at exit, and never replacing a file it could not read.
//
// - A file that could not be read at all (too large, no permission, UTF-16 without its mark) is
//   kept as it is under the name "ini.ini.unread" (or "ini.ini.unread-2" …), so the file written
//   at exit takes its place without destroying it. When it cannot be put aside, or when a folder,
//   a pipe or a device stands at the name, nothing is saved in this run.
// - A file read with damaged lines left out is replaced at exit (the lines that could be read are
//   kept); this is said once at start.
// - When the data folder could not be prepared, nothing is saved; the folder's own notice says so.
class SettingsFile {
public:
    explicit SettingsFile(const DataFolder& folder);

    IniFile& ini() { return ini_; }
    const IniFile& ini() const { return ini_; }

    // The sentences to show once at start about the settings file (none when all is well).
    const std::vector<std::u16string>& notices() const { return notices_; }

    // Whether save() writes anything in this run.
    bool saving() const { return saving_; }
    // Where the unread file was put aside, when it was.
    const std::filesystem::path& keptUnreadFile() const { return keptUnread_; }

    // Writes the settings back (at exit). Nothing when they were saved or when saving is off for
    // this run (which was said at start); the sentence to show when writing failed.
    std::optional<std::u16string> save();

private:
    IniFile ini_;
    bool saving_ = false;
    std::filesystem::path keptUnread_;
    std::vector<std::u16string> notices_;
};

} // namespace mizwar
