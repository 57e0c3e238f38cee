/*
 * Maps code table names to files in one folder and reads, writes and deletes those files through
 * the code-file functions. The table in use lives in "shifro", which has no extension, and saved
 * tables live in NAME.zelvo. writeSaved and removeSaved pass the name through nameProblem first,
 * so a refused name is never written or deleted.
 */
#include "letter_codes/code_library.h"

#include "base/named_files.h"

#include <algorithm>

namespace mizwar {

namespace {

constexpr std::string_view kExtension = ".zelvo";
constexpr std::string_view kCurrentName = "shifro";

} // namespace

CodeLibrary::CodeLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Without a folder there is no file at all, so that nothing is read from or written to the
// current directory by mistake.
std::filesystem::path CodeLibrary::currentFile() const {
    return folder_.empty() ? std::filesystem::path() : folder_ / kCurrentName;
}

std::filesystem::path CodeLibrary::fileOf(std::u16string_view name) const {
    return namedFile(folder_, name, kExtension);
}

std::vector<std::u16string> CodeLibrary::savedNames() const {
    return namesInFolder(folder_, kExtension);
}

bool CodeLibrary::hasSaved(std::u16string_view name) const {
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path cannot be examined,
    // and a folder named NAME.zelvo counts as no saved table.
    return std::filesystem::is_regular_file(fileOf(name), ec);
}

std::optional<std::u16string> CodeLibrary::nameProblem(std::u16string_view name) {
    static constexpr std::u16string_view kForbidden = u"/\\:*?\"<>|";
    // Control characters below U+0020 are refused along with the listed ones. For example, "a:b"
    // or ".." gets the sentence, while "جدول 1" gets nothing.
    const bool bad = name.empty() || name == u"." || name == u".." ||
                     std::any_of(name.begin(), name.end(), [](char16_t c) {
                         return c < 0x20 || kForbidden.find(c) != std::u16string_view::npos;
                     });
    if (!bad)
        return std::nullopt;
    return std::u16string(u"لا يصلح هذا الاسم اسما لملف، فاختر اسما لا يحوي أيا من الرموز ") +
           std::u16string(kForbidden);
}

std::optional<std::u16string> CodeLibrary::findSaved(const CodeTable& table) const {
    // Each saved file is read in full, in savedNames order, and the first exact match wins. A
    // damaged file never matches, even though its table is all zeros, because only the Read state
    // counts.
    for (const auto& name : savedNames()) {
        const CodeFileContents c = readSaved(name);
        if (c.state == CodeFileState::Read && c.table == table)
            return name;
    }
    return std::nullopt;
}

CodeFileContents CodeLibrary::readSaved(std::u16string_view name) const {
    return readCodeFile(fileOf(name));
}

CodeFileContents CodeLibrary::readCurrent() const {
    return readCodeFile(currentFile());
}

bool CodeLibrary::writeSaved(std::u16string_view name, const CodeTable& table) const {
    if (nameProblem(name))
        return false;
    return ensureFolder(folder_) && writeCodeFile(fileOf(name), table);
}

bool CodeLibrary::writeCurrent(const CodeTable& table) const {
    return ensureFolder(folder_) && writeCodeFile(currentFile(), table);
}

bool CodeLibrary::removeSaved(std::u16string_view name) const {
    if (nameProblem(name))
        return false;
    std::error_code ec;
    // Removing a file that does not exist is no error, so a missing NAME.zelvo gives true.
    std::filesystem::remove(fileOf(name), ec);
    return !ec;
}

bool CodeLibrary::removeCurrent() const {
    std::error_code ec;
    std::filesystem::remove(currentFile(), ec);
    return !ec;
}

} // namespace mizwar
