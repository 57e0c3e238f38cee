#pragma once

// The notebook «دفـتـر الملاحظات»: an editor of named pages kept in the data folder's "saf7a"
// ("NAME.saf7a"), and an unnamed scratch page ("obs") that survives from one run to the next.
// The model holds the editor's text, the label that says which page is in it, and every command
// of the window; the view shows them and hands over the user's edits.
//
// Pages are written in UTF-8 with a byte order mark and CR LF line ends; they are read in UTF-8
// or UTF-16 with its mark, and otherwise as the Windows Arabic code page. The editor's text uses
// "\n" between lines.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

class Prompts;

// Which commands of the window can be used now.
struct NotebookControls {
    bool scratchButton = false; // «الصفحة غير المحفوظة»: a named page shown, the scratch has text
    bool newPageButton = false; // «صفحة جديدة»: unless the label says « صفحة جديدة»
    bool textCommands = false; // save as, erase, export: the editor holds text
    bool pageListItem = false; // «عرض قائمة الصفحات المحفوظة»: a page is saved
};

// The pages saved in `folder`, in the Arabic locale's order.
std::vector<std::u16string> NotebookPages(const std::filesystem::path& folder);
// The text of a page file ("\n" between lines); nothing when it cannot be read.
std::optional<std::u16string> ReadNotebookFile(const std::filesystem::path& file);
// The file of page `name` in `folder`, and the scratch page's.
std::filesystem::path NotebookPageFile(const std::filesystem::path& folder,
                                       std::u16string_view name);
std::filesystem::path NotebookScratchFile(const std::filesystem::path& folder);

class Notebook {
public:
    static constexpr std::u16string_view kUnsavedPage = u" صفحة غير محفوظة";
    static constexpr std::u16string_view kNewPage = u" صفحة جديدة";
    static constexpr std::u16string_view kFirstRunText = u"بسم الله الرحمن الرحيم";

    // Makes the folder when it is missing and loads the scratch page; without one (the first
    // run) the editor holds kFirstRunText.
    explicit Notebook(std::filesystem::path folder);

    const std::u16string& text() const { return text_; }
    // The label over the editor: kUnsavedPage or kNewPage for the scratch page, else the name of
    // the page shown.
    const std::u16string& pageLabel() const { return label_; }
    bool scratchShown() const { return label_.starts_with(u' '); }
    bool scratchHasText() const { return scratchHasText_; }
    // The saved pages in the Arabic locale's order, and the one selected in the list (-1: none).
    const std::vector<std::u16string>& pages() const { return pages_; }
    int selectedPage() const { return selected_; }
    bool pageListShown() const { return pageListShown_; }
    NotebookControls controls() const;

    // The user changed the editor's text: the label follows (a scratch page with text is
    // unsaved, an emptied one new).
    void setText(std::u16string text);

    // The window is shown: the page list is read again from the folder.
    void refreshPages();
    // The page list shown or hidden («عرض قائمة الصفحات المحفوظة»).
    void setPageListShown(bool shown) { pageListShown_ = shown; }
    void selectPage(int index);

    // Writes the editor to the file of the page shown (the scratch file for the scratch page).
    // The sentence that says why it could not, nothing when written.
    std::optional<std::u16string> storeCurrentPage();
    // The window closes, or the program ends: the page shown is stored.
    bool close(Prompts& prompts);
    // A page chosen in the list: the page shown is stored, the chosen one loaded.
    bool choosePage(int index, Prompts& prompts);
    // Delete in the list: the selected page's file goes. The page shown stays shown (stored
    // first) unless it was the one deleted: then the first page is shown, or the scratch page
    // with the list hidden when none is left.
    bool deleteSelectedPage(Prompts& prompts);
    // «الصفحة غير المحفوظة»: the named page shown is stored and the scratch page loaded.
    bool showScratch(Prompts& prompts);
    // «صفحة جديدة»: an unsaved scratch page asks whether to save it first; no erases it.
    void newPage(Prompts& prompts);
    // «حفظ صفحة الملاحظات الحالية ...»: the editor saved as a new page under a name asked for. A
    // saved scratch page leaves an empty new page.
    bool savePageAs(Prompts& prompts);
    // «مسح الصفحة الحالية» once the user confirmed: the editor emptied (nothing written yet).
    void eraseCurrentPage();
    // «لصق شريط النتائج في آخر الصفحة»: the line added on a new line after the text.
    void pasteInfoLine(std::u16string_view line);
    // «تصدير هذه الصفحة إلى ملف وورد ...»: the editor written to `file`, ".doc" added when the
    // name does not end in it. The sentence that says why not, nothing when written.
    std::optional<std::u16string> exportPage(std::filesystem::path file) const;

private:
    std::filesystem::path pageFile(std::u16string_view name) const {
        return NotebookPageFile(folder_, name);
    }
    std::filesystem::path scratchFile() const { return NotebookScratchFile(folder_); }
    std::optional<std::u16string> writePage(const std::filesystem::path& file,
                                            std::u16string_view text) const;
    void loadScratch();
    void followLabel();
    bool report(const std::optional<std::u16string>& problem, Prompts& prompts) const;

    std::filesystem::path folder_;
    std::u16string text_;
    std::u16string label_;
    bool scratchHasText_ = false;
    std::vector<std::u16string> pages_;
    int selected_ = -1;
    bool pageListShown_ = false;
};

} // namespace mizwar
