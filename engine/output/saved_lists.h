#pragma once

// The verse and surah lists a user saves to keep a table's rows between runs: one file per list
// in the data folder's "ayate" (verse lists, "NAME.ayate") or "souar" (surah lists,
// "NAME.souar"), a row's verse number in four digits (a surah number in three) on each line, each
// line ended by CR LF. And the window that lists the saved lists of the table's mode, with its
// commands: save the table's rows, show a list in the table, delete a list.

#include "table/result_row.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class CorpusStore;
class Prompts;
class VerseTable;

// Why `name` cannot name a file "NAME" + `extension`: a character or form no file name carries
// (the code library's sentence), or a name longer than a file name holds. Nothing when it can.
std::optional<std::u16string> savedNameProblem(std::u16string_view name,
                                               std::string_view extension);

// The lists of one mode in their folder.
class SavedListFolder {
public:
    SavedListFolder(std::filesystem::path folder, TableMode mode);

    TableMode mode() const { return mode_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileOf(std::u16string_view name) const;

    // The names of the saved lists: the files ending exactly in the mode's extension, in the
    // Arabic locale's order.
    std::vector<std::u16string> names() const;
    // Why `name` (already trimmed) cannot name a new list: a name no file can carry, or one the
    // folder already holds (never written over). Nothing when it can.
    std::optional<std::u16string> check(std::u16string_view name) const;
    // Writes the list; the sentence that says why not, nothing when written.
    std::optional<std::u16string> save(std::u16string_view name,
                                       const std::vector<int>& numbers) const;

    struct Read {
        std::vector<int> numbers; // the rows in the file's order
        std::u16string problem;   // why the list cannot be shown (then no numbers)
    };
    // Reads a list whole before anything uses it: every line not blank must be the number of a
    // verse (a surah); LF or CR LF, a UTF-8 byte order mark and blank lines are taken.
    Read read(std::u16string_view name) const;
    // False when the file stood there and could not be removed.
    bool remove(std::u16string_view name) const;

private:
    std::filesystem::path folder_;
    TableMode mode_;
};

// The window of saved lists «قائمة الآيات/السُور المحفوظة في الجهاز».
class SavedListsWindow {
public:
    SavedListsWindow(std::filesystem::path verseFolder, std::filesystem::path surahFolder);

    // Fills the list from the folder of `mode` (when it is shown, and at every switch of mode).
    void refresh(TableMode mode);
    TableMode mode() const { return mode_; }
    const std::vector<std::u16string>& names() const { return names_; }
    // The selected name's index (-1: none).
    int selected() const { return selected_; }
    void select(int index);
    std::u16string caption() const;
    // The list's hint, empty once the last name is gone.
    const std::u16string& hint() const { return hint_; }
    // Whether the mode's folder holds a list (the table menu shows its «عرض ...» item then).
    bool hasLists(TableMode mode) const;

    // The table menu's «حفظ آيات/سور الجدول في الجهاز»: asks a name and writes the table's rows.
    // True when a list was written.
    bool saveTable(const VerseTable& table, Prompts& prompts);
    // The same under `name` (trimmed; an empty one ends silently): a refused name is selected
    // when listed and its sentence shown.
    bool saveTableAs(const VerseTable& table, std::u16string_view name, Prompts& prompts);
    // A double click or Enter on the selected name: its rows fill the table, unsorted. A list
    // that cannot be read whole is refused with its sentence and the table stays as it was.
    bool openSelected(VerseTable& table, const CorpusStore& corpus, Prompts& prompts);
    // Delete on the selected name: its file goes, the first name is selected.
    bool removeSelected(Prompts& prompts);

private:
    SavedListFolder folder(TableMode mode) const;

    std::filesystem::path verseFolder_;
    std::filesystem::path surahFolder_;
    TableMode mode_ = TableMode::Verses;
    std::vector<std::u16string> names_;
    int selected_ = -1;
    std::u16string hint_;
};

} // namespace mizwar
