#pragma once

#include "letter_codes/code_file.h"
#include "letter_codes/code_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The code tables kept in the data folder's "shifra" folder: the table in use ("shifro") and
// one file per saved table ("NAME.zelvo"). Names are the user's own words, so they are checked
// before they become file names.
class CodeLibrary {
public:
    explicit CodeLibrary(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path currentFile() const;                    // shifra/shifro
    std::filesystem::path fileOf(std::u16string_view name) const; // shifra/NAME.zelvo

    // The names of the saved tables (their file names without ".zelvo"), sorted; each of them
    // reads back through fileOf. A file name that is not valid UTF-8 names no table.
    std::vector<std::u16string> savedNames() const;
    bool hasSaved(std::u16string_view name) const;

    // The Arabic sentence that refuses a name no file can carry (empty, a folder step, a path
    // separator or a character Windows forbids in file names); nothing when the name is good.
    static std::optional<std::u16string> nameProblem(std::u16string_view name);

    // The name of a saved table holding exactly these values, if any.
    std::optional<std::u16string> findSaved(const CodeTable& table) const;

    CodeFileContents readSaved(std::u16string_view name) const;
    CodeFileContents readCurrent() const;

    // Each write makes the folder when missing and replaces the file whole. False on failure.
    bool writeSaved(std::u16string_view name, const CodeTable& table) const;
    bool writeCurrent(const CodeTable& table) const;

    // False when the file existed and could not be deleted.
    bool removeSaved(std::u16string_view name) const;
    bool removeCurrent() const;

private:
    std::filesystem::path folder_;
};

} // namespace mizwar
