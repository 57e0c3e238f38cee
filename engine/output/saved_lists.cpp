/*
 * Saves, lists, reads and deletes lists of verse or surah numbers, with one folder for each table
 * mode, and drives the window that shows them. SavedListFolder works on the files: a list holds
 * one zero-padded number on each CR LF line, under ".ayate" or ".souar", and its name is checked
 * before every save, read or delete. SavedListsWindow keeps the names of one mode together with a
 * selection and a hint, and rebuilds them in refresh. It saves the table's number column through
 * saveTableAs and fills the table from the selected list in openSelected. Problems reach the user
 * as notices through Prompts.
 */
#include "output/saved_lists.h"

#include "base/ascii_text.h"
#include "base/atomic_write.h"
#include "base/bounded_file.h"
#include "base/named_files.h"
#include "base/prompts.h"
#include "base/utf.h"
#include "corpus/corpus_store.h"
#include "corpus/corpus_types.h"
#include "counting/number_text.h"
#include "letter_codes/code_library.h"
#include "table/locale_order.h"
#include "table/verse_table.h"

#include <algorithm>
#include <system_error>

namespace mizwar {

namespace {

constexpr std::u16string_view kNameTaken = u"هذا الاسم موجود سابقا";
constexpr std::u16string_view kNameTooLong =
    u"لا يصلح هذا الاسم اسما لملف لطوله، فاختر اسما أقصر منه";
constexpr std::u16string_view kNotSaved = u"تعذّر حفظ الملف ";
constexpr std::u16string_view kCannotShow = u"لا يمكن عرض هذه القائمة : ";
constexpr std::u16string_view kListHint =
    u"نقر مزدوج للعرض والضغط على مفتاح ديليت لمسح العنصر المحدد من القائمة";
// A file name holds at most 255 bytes.
constexpr std::size_t kLongestFileName = 255;
// A list of every verse is 37,416 bytes; a file far larger is no list.
constexpr std::size_t kLargestList = 16u << 20;

// Any mode other than Verses counts as surahs here.
std::string_view extensionOf(TableMode mode) {
    return mode == TableMode::Verses ? ".ayate" : ".souar";
}

int lastNumber(TableMode mode) {
    return mode == TableMode::Verses ? kVerseTotal : kSurahTotal;
}

// The line's number when it is digits only, of at most nine, and names a verse (a surah).
std::optional<int> numberOfLine(std::u16string_view line, TableMode mode) {
    // Nine digits at most keeps n * 10 + digit within int, since 999,999,999 fits in 32 bits.
    if (line.empty() || line.size() > 9)
        return std::nullopt;
    int n = 0;
    for (const char16_t c : line) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    // Leading zeros are accepted, so "0007" gives 7; zero and numbers past the mode's last are
    // refused.
    if (n < 1 || n > lastNumber(mode))
        return std::nullopt;
    return n;
}

// For example, digits(7, 4) gives "0007", and a wider number such as digits(12345, 4) stays
// "12345".
std::u16string digits(int n, std::size_t width) {
    std::u16string s = utf8ToUtf16(std::to_string(n));
    if (s.size() < width)
        s.insert(0, width - s.size(), u'0');
    return s;
}

} // namespace

std::optional<std::u16string> savedNameProblem(std::u16string_view name,
                                               std::string_view extension) {
    if (auto problem = CodeLibrary::nameProblem(name))
        return problem;
    // The limit is in bytes of the UTF-8 name plus the extension: an Arabic letter takes two
    // bytes, so 125 letters (250 bytes) plus ".ayate" (6) exceed 255.
    if (utf16ToUtf8(name).size() + extension.size() > kLongestFileName)
        return std::u16string(kNameTooLong);
    return std::nullopt;
}

SavedListFolder::SavedListFolder(std::filesystem::path folder, TableMode mode)
    : folder_(std::move(folder)), mode_(mode) {}

std::filesystem::path SavedListFolder::fileOf(std::u16string_view name) const {
    return namedFile(folder_, name, extensionOf(mode_));
}

std::vector<std::u16string> SavedListFolder::names() const {
    std::vector<std::u16string> names = namesInFolder(folder_, extensionOf(mode_));
    // The stable sort keeps names that localeCompare counts as equal in the order namesInFolder
    // gave them.
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return localeCompare(a, b) < 0; });
    return names;
}

std::optional<std::u16string> SavedListFolder::check(std::u16string_view name) const {
    if (auto problem = savedNameProblem(name, extensionOf(mode_)))
        return problem;
    // The folder itself is asked, not a list shown earlier: another window may have saved since.
    std::error_code ec;
    // symlink_status is used so that a link of that name, even a dangling one, also counts as
    // taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(fileOf(name), ec)))
        return std::u16string(kNameTaken);
    return std::nullopt;
}

std::optional<std::u16string> SavedListFolder::save(std::u16string_view name,
                                                    const std::vector<int>& numbers) const {
    if (auto problem = check(name))
        return problem;
    // For example, verse 7 is written "0007\r\n" and surah 7 "007\r\n"; the reserve counts the
    // width plus two for CR LF.
    const std::size_t width = mode_ == TableMode::Verses ? 4 : 3;
    std::u16string text;
    text.reserve(numbers.size() * (width + 2));
    for (const int n : numbers)
        text += digits(n, width) + u"\r\n";
    const std::filesystem::path file = fileOf(name);
    // The folder is made first so that the first save into a new folder can succeed; the notice
    // names the file's path.
    if (!ensureFolder(folder_) || !writeFileAtomically(file, utf16ToUtf8(text)))
        return std::u16string(kNotSaved) + utf8ToUtf16(file.string());
    return std::nullopt;
}

SavedListFolder::Read SavedListFolder::read(std::u16string_view name) const {
    Read out;
    // A name that fails the check is reported as having no file, and no path is built from it.
    if (CodeLibrary::nameProblem(name)) {
        out.problem = std::u16string(kCannotShow) + u"لا يوجد ملفها";
        return out;
    }
    const FileBytes file = readBoundedFile(fileOf(name), kLargestList);
    if (file.state != FileReadState::Read) {
        out.problem = std::u16string(kCannotShow) + (file.state == FileReadState::TooLarge
                                                         ? u"ملفها أكبر من 16 ميغابايت"
                                                         : u"تعذرت قراءة ملفها");
        return out;
    }
    std::string_view bytes = file.bytes;
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    const std::u16string text = utf8ToUtf16(bytes);
    std::size_t lineNumber = 0;
    // `at <= size` makes the text after the last "\n" a final line; for example, "12\r\n" gives
    // "12" and an empty line, which is skipped.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(u'\n', at), text.size());
        std::u16string_view line = std::u16string_view(text).substr(at, end - at);
        at = end + 1;
        // Blank lines are counted too, so the notice gives the line number an editor would show.
        ++lineNumber;
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        line = trimSpacesAndTabs(line);
        if (line.empty())
            continue;
        const auto n = numberOfLine(line, mode_);
        // A single bad line fails the whole list, and the numbers already read are cleared.
        if (!n) {
            out.numbers.clear();
            out.problem = std::u16string(kCannotShow) + u"السطر " +
                          utf8ToUtf16(std::to_string(lineNumber)) + u" من ملفها ليس رقم " +
                          (mode_ == TableMode::Verses ? u"آية" : u"سورة");
            return out;
        }
        out.numbers.push_back(*n);
    }
    // A file of blank lines only, or with no bytes, is reported as empty.
    if (out.numbers.empty())
        out.problem = std::u16string(kCannotShow) + u"ملفها فارغ";
    return out;
}

bool SavedListFolder::remove(std::u16string_view name) const {
    if (CodeLibrary::nameProblem(name))
        return false;
    std::error_code ec;
    // Removing a file that is already gone returns false without setting ec, so it still counts as
    // deleted.
    std::filesystem::remove(fileOf(name), ec);
    return !ec;
}

// ---- The window ----------------------------------------------------------------------------

SavedListsWindow::SavedListsWindow(std::filesystem::path verseFolder,
                                   std::filesystem::path surahFolder)
    : verseFolder_(std::move(verseFolder)), surahFolder_(std::move(surahFolder)) {}

SavedListFolder SavedListsWindow::folder(TableMode mode) const {
    return {mode == TableMode::Verses ? verseFolder_ : surahFolder_, mode};
}

// The first name is selected, or -1 when there is none, and the hint that removeSelected clears is
// put back.
void SavedListsWindow::refresh(TableMode mode) {
    mode_ = mode;
    names_ = folder(mode).names();
    selected_ = names_.empty() ? -1 : 0;
    hint_ = std::u16string(kListHint);
}

void SavedListsWindow::select(int index) {
    if (index >= 0 && index < static_cast<int>(names_.size()))
        selected_ = index;
}

std::u16string SavedListsWindow::caption() const {
    return mode_ == TableMode::Verses ? u"قائمة الآيات المحفوظة في الجهاز"
                                      : u"قائمة السُور المحفوظة في الجهاز";
}

// The folder is read each time rather than names_, so the answer holds for either mode.
bool SavedListsWindow::hasLists(TableMode mode) const {
    return !folder(mode).names().empty();
}

bool SavedListsWindow::saveTable(const VerseTable& table, Prompts& prompts) {
    if (table.isEmpty())
        return false;
    const TableMode mode = table.mode();
    const auto answer = prompts.askText(mode == TableMode::Verses ? u"اختر اسم لهذه الآيات"
                                                                  : u"اختر اسم لهذه السُور");
    // A cancelled prompt gives no answer, and nothing is saved.
    return answer && saveTableAs(table, *answer, prompts);
}

bool SavedListsWindow::saveTableAs(const VerseTable& table, std::u16string_view typed,
                                   Prompts& prompts) {
    const std::u16string name(trimSpacesAndTabs(typed));
    if (name.empty() || table.isEmpty())
        return false;
    const TableMode mode = table.mode();
    // The window always lists the table's mode.
    if (mode_ != mode || names_.empty())
        refresh(mode);
    const SavedListFolder lists = folder(mode);
    // On a refused name the list is read again and the clashing name, if present, is selected
    // before the notice, so the user sees the entry that holds it.
    if (const auto problem = lists.check(name)) {
        refresh(mode);
        const auto at = std::find(names_.begin(), names_.end(), name);
        if (at != names_.end())
            selected_ = static_cast<int>(at - names_.begin());
        prompts.showNotice(*problem);
        return false;
    }
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(table.rowCount()));
    // Rows are numbered from 1; each row's number column is read back as an int and saved in row
    // order.
    for (int r = 1; r <= table.rowCount(); ++r)
        numbers.push_back(static_cast<int>(DigitsToInt(table.cell(r, numberColumn(mode)))));
    if (const auto problem = lists.save(name, numbers)) {
        prompts.showNotice(*problem);
        return false;
    }
    refresh(mode);
    return true;
}

bool SavedListsWindow::openSelected(VerseTable& table, const CorpusStore& corpus,
                                    Prompts& prompts) {
    // The window's mode must match the table's, so a surah list never fills a verse table.
    if (selected_ < 0 || selected_ >= static_cast<int>(names_.size()) || table.mode() != mode_)
        return false;
    const SavedListFolder::Read list =
        folder(mode_).read(names_[static_cast<std::size_t>(selected_)]);
    if (!list.problem.empty()) {
        prompts.showNotice(list.problem);
        return false;
    }
    int n = 0;
    // Rows are numbered from 1 in the list's order, and each verse takes its text from
    // corpus.ActiveLine.
    for (const int k : list.numbers) {
        if (mode_ == TableMode::Verses)
            table.setVerseRow(++n, k, std::u16string(corpus.ActiveLine(k)));
        else
            table.setSurahRow(++n, k);
    }
    table.hideRepetitionColumn();
    // The rows stand in the list's order, which no sort gave.
    table.markUnsorted();
    // n is never 0 here, because read refuses a list with no numbers.
    table.keepRows(n, false);
    table.finishFill(n, false);
    return true;
}

bool SavedListsWindow::removeSelected(Prompts& prompts) {
    if (selected_ < 0 || selected_ >= static_cast<int>(names_.size()))
        return false;
    const std::u16string name = names_[static_cast<std::size_t>(selected_)];
    const SavedListFolder lists = folder(mode_);
    if (!lists.remove(name)) {
        prompts.showNotice(u"تعذّر حذف الملف " + utf8ToUtf16(lists.fileOf(name).string()));
        return false;
    }
    // After a deletion the first name is selected, not its neighbour, and the hint goes once no
    // list is left.
    names_.erase(names_.begin() + selected_);
    selected_ = names_.empty() ? -1 : 0;
    if (names_.empty())
        hint_.clear();
    return true;
}

} // namespace mizwar
