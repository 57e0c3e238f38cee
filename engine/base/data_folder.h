#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mizwar {

// The folder that keeps everything the program saves from one run to the next:
//
//   ini.ini           the settings file
//   shifra/           code tables: "shifro" (the current letter-code values) and "*.zelvo"
//   ayate/, souar/    saved verse lists and surah lists
//   saf7a/            notebook pages
//   qaima/            saved element lists
//
// Its place is $MIZWAR_HOME when set, otherwise $XDG_DATA_HOME/mizwar, otherwise
// ~/.local/share/mizwar. The names inside keep the layout of the Windows program, so a user's
// existing files can be copied in as they are.
class DataFolder {
public:
    // Where the folder belongs, from the three environment values (null or empty = not set).
    // $XDG_DATA_HOME counts only when it is an absolute path, as the XDG rules ask. Nothing when
    // none of them gives a place.
    static std::optional<std::filesystem::path>
    locationFrom(const char* mizwarHome, const char* xdgDataHome, const char* home);

    // Finds the folder from the environment of this process and prepares it (below).
    static DataFolder prepare();

    // Creates the folder and its subfolders when they are missing, and moves the code-table files
    // of the older layout ("shifro" and every "*.zelvo" lying directly in the folder) into
    // "shifra/". A file of the same name already in "shifra/" stays, and the old file stays
    // where it is; folders are never moved. The temporary files that saves cut short left in
    // the folder and its subfolders are removed. When the folder or "shifra/" cannot be created,
    // the result is not ok() and failure() holds the sentence to show; the program goes on without
    // saving anything, on the text it carries.
    // An empty `root` stands for "no place at all".
    static DataFolder prepareAt(const std::filesystem::path& root);

    bool ok() const { return failure_.empty(); }
    const std::u16string& failure() const { return failure_; }

    // The paths below are empty when the folder has no place at all (no home folder), so that
    // nothing is ever read from or written to the current directory by mistake.
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path settingsFile() const { return inside("ini.ini"); }
    std::filesystem::path codesFolder() const { return inside("shifra"); }
    // The current letter-code values; its format belongs to the code tables.
    std::filesystem::path codeValuesFile() const { return inside("shifra/shifro"); }
    std::filesystem::path verseListsFolder() const { return inside("ayate"); }
    std::filesystem::path surahListsFolder() const { return inside("souar"); }
    std::filesystem::path notebookFolder() const { return inside("saf7a"); }
    std::filesystem::path elementListsFolder() const { return inside("qaima"); }

    // The names of the files moved into "shifra/" by this start, in the order they were moved.
    const std::vector<std::string>& movedFiles() const { return movedFiles_; }
    // The temporary files of saves cut short in an earlier run, removed by this start.
    const std::vector<std::string>& removedTemporaryFiles() const { return removedTemporaryFiles_; }

private:
    std::filesystem::path inside(const char* name) const {
        return root_.empty() ? std::filesystem::path() : root_ / name;
    }
    void moveOldCodeTables();

    std::filesystem::path root_;
    std::u16string failure_;
    std::vector<std::string> movedFiles_;
    std::vector<std::string> removedTemporaryFiles_;
};

} // namespace mizwar
