/*
 * Keeps a notebook of text pages, one file per page in a folder, plus a scratch file for the
 * unsaved page. Notebook holds the editor text, the label of what is shown, the sorted page names
 * and the selected index. A command that leaves the current text first writes it back, and stops
 * with a notice when that write fails.
 */
#include "output/notebook.h"

#include "base/ascii_text.h"
#include "base/atomic_write.h"
#include "base/bounded_file.h"
#include "base/confirm_questions.h"
#include "base/named_files.h"
#include "base/prompts.h"
#include "base/text_decoding.h"
#include "base/utf.h"
#include "output/saved_lists.h"
#include "table/locale_order.h"

#include <algorithm>
#include <system_error>

namespace mizwar {

namespace {

constexpr std::string_view kPageExtension = ".saf7a";
constexpr std::u16string_view kNameTaken = u"هذا الاسم موجود سابقا";
constexpr std::u16string_view kAlreadySaved = u"هذه الصفحة سبق وأن حُفظت";
constexpr std::u16string_view kNotSaved = u"تعذّر حفظ الملف ";
constexpr std::u16string_view kNotRead = u"تعذّرت قراءة الملف ";
// A page of notes far larger than this is no page of notes.
constexpr std::size_t kLargestPage = 16u << 20;

std::u16string pathText(const std::filesystem::path& file) {
    return utf8ToUtf16(file.string());
}

// The editor's text ("\n" between lines) as a file's: CR LF, after a UTF-8 byte order mark.
std::string fileBytes(std::u16string_view text) {
    std::u16string crlf;
    // An extra 1/32 of the length is reserved for the CR characters added before each "\n".
    crlf.reserve(text.size() + text.size() / 32);
    for (const char16_t c : text) {
        if (c == u'\n')
            crlf += u'\r';
        crlf += c;
    }
    return "\xEF\xBB\xBF" + utf16ToUtf8(crlf);
}

// A file's text in the editor's form: CR LF and a lone CR become "\n".
std::u16string editorText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR followed by an LF is one break, so the LF is skipped: "a\r\nb\rc" becomes
        // "a\nb\nc".
        if (text[i] == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::vector<std::u16string> NotebookPages(const std::filesystem::path& folder) {
    std::vector<std::u16string> pages = namesInFolder(folder, kPageExtension);
    std::stable_sort(pages.begin(), pages.end(),
                     [](const auto& a, const auto& b) { return localeCompare(a, b) < 0; });
    return pages;
}

std::optional<std::u16string> ReadNotebookFile(const std::filesystem::path& file) {
    const FileBytes read = readBoundedFile(file, kLargestPage);
    if (read.state != FileReadState::Read)
        return std::nullopt;
    std::optional<std::u16string> text = decodeUnicodeText(read.bytes);
    // Text that decodeUnicodeText cannot read is taken as Windows-1256; either way, the line
    // breaks are then normalised.
    return editorText(text ? *text : decodeWindows1256(read.bytes));
}

std::filesystem::path NotebookPageFile(const std::filesystem::path& folder,
                                       std::u16string_view name) {
    return namedFile(folder, name, kPageExtension);
}

std::filesystem::path NotebookScratchFile(const std::filesystem::path& folder) {
    return folder.empty() ? std::filesystem::path() : folder / "obs";
}

Notebook::Notebook(std::filesystem::path folder) : folder_(std::move(folder)) {
    ensureFolder(folder_);
    std::error_code ec;
    // When a scratch file exists, its text is reloaded; otherwise the notebook starts with the
    // first-run text under the unsaved label.
    if (std::filesystem::is_regular_file(scratchFile(), ec)) {
        loadScratch();
    } else {
        text_ = std::u16string(kFirstRunText);
        label_ = std::u16string(kUnsavedPage);
    }
    refreshPages();
}

NotebookControls Notebook::controls() const {
    NotebookControls c;
    c.scratchButton = !scratchShown() && scratchHasText_;
    c.newPageButton = label_ != kNewPage;
    c.textCommands = !text_.empty();
    c.pageListItem = !pages_.empty();
    return c;
}

void Notebook::setText(std::u16string text) {
    text_ = std::move(text);
    followLabel();
}

void Notebook::followLabel() {
    if (!text_.empty() && label_ == kNewPage)
        label_ = std::u16string(kUnsavedPage);
    else if (text_.empty() && label_ == kUnsavedPage)
        label_ = std::u16string(kNewPage);
}

void Notebook::refreshPages() {
    // The selected name, not its index, survives the reload. It is found again in the new list; if
    // it is gone, the first page is selected, or -1 when there are none.
    const std::u16string chosen = selected_ >= 0 && selected_ < static_cast<int>(pages_.size())
                                      ? pages_[static_cast<std::size_t>(selected_)]
                                      : std::u16string();
    pages_ = NotebookPages(folder_);
    const auto at = std::find(pages_.begin(), pages_.end(), chosen);
    selected_ = at != pages_.end() ? static_cast<int>(at - pages_.begin())
                : pages_.empty()   ? -1
                                   : 0;
}

void Notebook::selectPage(int index) {
    if (index >= 0 && index < static_cast<int>(pages_.size()))
        selected_ = index;
}

std::optional<std::u16string> Notebook::writePage(const std::filesystem::path& file,
                                                  std::u16string_view text) const {
    // A failure returns the notice text with the path instead of showing it; report is what shows
    // it.
    if (!ensureFolder(folder_) || !writeFileAtomically(file, fileBytes(text)))
        return std::u16string(kNotSaved) + pathText(file);
    return std::nullopt;
}

void Notebook::loadScratch() {
    text_ = ReadNotebookFile(scratchFile()).value_or(std::u16string());
    // scratchHasText_ records whether the scratch file holds text. It enables the scratch button
    // while another page is shown.
    scratchHasText_ = !text_.empty();
    label_ = std::u16string(kUnsavedPage);
    followLabel();
}

bool Notebook::report(const std::optional<std::u16string>& problem, Prompts& prompts) const {
    if (!problem)
        return true;
    prompts.showNotice(*problem);
    return false;
}

std::optional<std::u16string> Notebook::storeCurrentPage() {
    // The scratch text goes to the scratch file; a named page goes to its own file under label_.
    if (scratchShown()) {
        if (auto problem = writePage(scratchFile(), text_))
            return problem;
        scratchHasText_ = !text_.empty();
        return std::nullopt;
    }
    return writePage(pageFile(label_), text_);
}

bool Notebook::close(Prompts& prompts) {
    return report(storeCurrentPage(), prompts);
}

bool Notebook::choosePage(int index, Prompts& prompts) {
    if (index < 0 || index >= static_cast<int>(pages_.size()))
        return false;
    const std::u16string name = pages_[static_cast<std::size_t>(index)];
    // The chosen page is read before the current one is stored, so an unreadable page leaves the
    // editor unchanged.
    const auto page = ReadNotebookFile(pageFile(name));
    if (!page) {
        prompts.showNotice(std::u16string(kNotRead) + pathText(pageFile(name)));
        return false;
    }
    // If storing the current text fails, the switch is abandoned and nothing changes.
    if (!report(storeCurrentPage(), prompts))
        return false;
    selected_ = index;
    label_ = name;
    text_ = *page;
    return true;
}

bool Notebook::deleteSelectedPage(Prompts& prompts) {
    if (selected_ < 0 || selected_ >= static_cast<int>(pages_.size()))
        return false;
    const std::u16string name = pages_[static_cast<std::size_t>(selected_)];
    // shown tells whether the page being deleted is the one in the editor. That page's text is
    // discarded rather than stored.
    const bool shown = !scratchShown() && label_ == name;
    // Another page in the editor keeps its edits.
    if (!shown && !report(storeCurrentPage(), prompts))
        return false;
    std::error_code ec;
    std::filesystem::remove(pageFile(name), ec);
    if (ec) {
        prompts.showNotice(u"تعذّر حذف الملف " + pathText(pageFile(name)));
        return false;
    }
    pages_.erase(pages_.begin() + selected_);
    selected_ = pages_.empty() ? -1 : 0;
    if (!shown)
        return true;
    // With no pages left, the list is hidden and the scratch page is loaded in its place;
    // otherwise the first page is opened.
    if (pages_.empty()) {
        pageListShown_ = false;
        label_ = u" ";
        loadScratch();
        return true;
    }
    const std::u16string first = pages_.front();
    label_ = first;
    text_ = ReadNotebookFile(pageFile(first)).value_or(std::u16string());
    return true;
}

bool Notebook::showScratch(Prompts& prompts) {
    // A named page is saved before the scratch replaces it; on failure, the editor stays where it
    // was.
    if (!scratchShown() && !report(writePage(pageFile(label_), text_), prompts))
        return false;
    loadScratch();
    return true;
}

void Notebook::newPage(Prompts& prompts) {
    if (label_ == kNewPage)
        return;
    // From a named page, the scratch is shown first. Only the unsaved scratch page then asks
    // whether to save it as a page or erase it.
    if (!scratchShown() && !showScratch(prompts))
        return;
    if (label_ != kUnsavedPage)
        return;
    if (prompts.confirm(std::u16string(kConfirmSavePage)))
        savePageAs(prompts);
    else
        eraseCurrentPage();
}

bool Notebook::savePageAs(Prompts& prompts) {
    const auto answer = prompts.askText(u"اختر اسم لهذه الصفحة");
    if (!answer)
        return false;
    const std::u16string name(trimSpacesAndTabs(*answer));
    if (name.empty())
        return false;
    // The list is reloaded so that the name check and the duplicate-text check below see the
    // folder as it is now.
    refreshPages();
    std::optional<std::u16string> problem = savedNameProblem(name, kPageExtension);
    std::error_code ec;
    // symlink_status makes any existing entry of that name count, even a link that leads nowhere.
    // When the name is a listed page, that page is selected.
    if (!problem && std::filesystem::exists(std::filesystem::symlink_status(pageFile(name), ec))) {
        const auto at = std::find(pages_.begin(), pages_.end(), name);
        if (at != pages_.end())
            selected_ = static_cast<int>(at - pages_.begin());
        problem = std::u16string(kNameTaken);
    }
    if (problem) {
        prompts.showNotice(*problem);
        return false;
    }
    // Each saved page is read and compared with the editor text; an identical page refuses the
    // save.
    for (const std::u16string& page : pages_) {
        if (ReadNotebookFile(pageFile(page)) == text_) {
            prompts.showNotice(std::u16string(kAlreadySaved));
            return false;
        }
    }
    if (!report(writePage(pageFile(name), text_), prompts))
        return false;
    if (label_ == kUnsavedPage) {
        // The scratch page now lives under its name: the scratch starts again empty.
        if (!report(writePage(scratchFile(), u""), prompts)) {
            refreshPages();
            return true;
        }
        text_.clear();
        scratchHasText_ = false;
        label_ = std::u16string(kNewPage);
    }
    refreshPages();
    return true;
}

void Notebook::eraseCurrentPage() {
    setText({});
}

void Notebook::pasteInfoLine(std::u16string_view line) {
    // The line is appended on a new line of its own, or becomes the whole text when the editor is
    // empty.
    setText(text_.empty() ? std::u16string(line) : text_ + u'\n' + std::u16string(line));
}

std::optional<std::u16string> Notebook::exportPage(std::filesystem::path file) const {
    // An extension other than .doc gets .doc appended, so "notes.txt" becomes "notes.txt.doc".
    if (file.extension() != ".doc")
        file += ".doc";
    if (!writeFileAtomically(file, fileBytes(text_)))
        return std::u16string(kNotSaved) + pathText(file);
    return std::nullopt;
}

} // namespace mizwar
