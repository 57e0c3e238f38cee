#include "base/data_folder.h"

#include "base/atomic_write.h"
#include "base/utf.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace mizwar {

namespace fs = std::filesystem;

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The path inside an Arabic sentence, kept in its own left-to-right island so that its slashes
// and Latin letters are not reordered by the right-to-left text around it.
std::u16string isolatedPath(const fs::path& path) {
    // Built by appending: GCC 12 at -O3 misreads "literal + string" as an overlapping copy.
    std::u16string out = u"\u2068";
    out += utf8ToUtf16(path.string());
    out += u'\u2069';
    return out;
}

std::u16string folderFailure(const fs::path& folder) {
    return u"تعذّر إنشاء مجلد البيانات " + isolatedPath(folder) +
           u"، فلن تُحفظ الإعدادات ولا الملفات في هذه الجلسة.";
}

std::u16string codesFolderFailure(const fs::path& folder) {
    return u"تعذّر إنشاء مجلد الشيفرات " + isolatedPath(folder) +
           u"، فلن تُحفظ في هذه الجلسة جداول الشيفرات ولا الإعدادات ولا القوائم.";
}

const std::u16string kNoLocation =
    u"تعذّر تحديد مكان مجلد البيانات، فلن تُحفظ الإعدادات ولا الملفات في هذه الجلسة.";

// True when `folder` exists as a folder afterwards (made now or before).
bool ensureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

} // namespace

std::optional<fs::path> DataFolder::locationFrom(const char* mizwarHome, const char* xdgDataHome,
                                                 const char* home) {
    if (isSet(mizwarHome))
        return fs::path(mizwarHome);
    if (isSet(xdgDataHome) && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "mizwar";
    if (isSet(home))
        return fs::path(home) / ".local" / "share" / "mizwar";
    return std::nullopt;
}

DataFolder DataFolder::prepare() {
    const auto location =
        locationFrom(std::getenv("MIZWAR_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return prepareAt(location.value_or(fs::path()));
}

DataFolder DataFolder::prepareAt(const fs::path& root) {
    DataFolder folder;
    if (root.empty()) {
        folder.failure_ = kNoLocation;
        return folder;
    }
    std::error_code ec;
    folder.root_ = fs::absolute(root, ec);
    if (ec)
        folder.root_ = root;
    if (!ensureFolder(folder.root_)) {
        folder.failure_ = folderFailure(folder.root_);
        return folder;
    }
    if (!ensureFolder(folder.codesFolder())) {
        folder.failure_ = codesFolderFailure(folder.codesFolder());
        return folder;
    }
    // The folders of the user's later files. A failure here is reported by the command that
    // saves there, when it finds no folder.
    for (const fs::path& sub : {folder.verseListsFolder(), folder.surahListsFolder(),
                                folder.notebookFolder(), folder.elementListsFolder()})
        ensureFolder(sub);
    // A save that was cut short (the program killed between writing and renaming) leaves its
    // temporary file; the file it was to replace is whole, so the leftover goes.
    for (const fs::path& sub :
         {folder.root_, folder.codesFolder(), folder.verseListsFolder(), folder.surahListsFolder(),
          folder.notebookFolder(), folder.elementListsFolder()})
        for (std::string& name : removeLeftoverTemporaryFiles(sub))
            folder.removedTemporaryFiles_.push_back(std::move(name));
    folder.moveOldCodeTables();
    return folder;
}

void DataFolder::moveOldCodeTables() {
    std::error_code ec;
    fs::directory_iterator it(root_, ec);
    if (ec)
        return;
    // Collect first, then move: renaming while iterating the same folder may skip entries.
    std::vector<fs::path> candidates;
    for (const fs::directory_entry& entry : it) {
        const std::string name = lowerAscii(entry.path().filename().string());
        if (name == "shifro" || name.ends_with(".zelvo"))
            candidates.push_back(entry.path());
    }
    std::sort(candidates.begin(), candidates.end());
    for (const fs::path& from : candidates) {
        // Folders stay; a link to a file moves as the link.
        if (fs::is_directory(from, ec) || fs::is_directory(fs::symlink_status(from, ec)))
            continue;
        // The code-value reader looks for "shifro" exactly, whatever case it had here.
        const bool isCodeValues = lowerAscii(from.filename().string()) == "shifro";
        const fs::path to = codesFolder() / (isCodeValues ? fs::path("shifro") : from.filename());
        if (fs::exists(fs::symlink_status(to, ec)))
            continue; // the file already in "shifra/" wins; the old one is left alone
        fs::rename(from, to, ec);
        if (!ec)
            movedFiles_.push_back(from.filename().string());
    }
}

} // namespace mizwar
