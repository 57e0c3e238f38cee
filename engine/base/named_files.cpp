/*
 * Lists, locates and creates the folder of user-named files. An empty folder path stands for no
 * place and gives no names, an empty path or false.
 */
#include "base/named_files.h"

#include "base/utf.h"

#include <algorithm>
#include <system_error>

namespace mizwar {

std::vector<std::u16string> namesInFolder(const std::filesystem::path& folder,
                                          std::string_view extension) {
    std::vector<std::u16string> names;
    if (folder.empty())
        return names;
    std::error_code ec;
    // A failure to open the folder or to advance ends the loop quietly; the names found so far are
    // still sorted and returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code fileError;
        // An entry whose type cannot be read counts as not a regular file and is skipped.
        if (!it->is_regular_file(fileError))
            continue;
        const std::string file = it->path().filename().string();
        if (file.size() <= extension.size() || !file.ends_with(extension))
            continue;
        const std::string stem = file.substr(0, file.size() - extension.size());
        std::u16string name = utf8ToUtf16(stem);
        // A stem that does not come back byte for byte from the round trip through UTF-16 is
        // skipped.
        if (utf16ToUtf8(name) == stem)
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path namedFile(const std::filesystem::path& folder, std::u16string_view name,
                                std::string_view extension) {
    if (folder.empty())
        return {};
    // u8path reads the bytes as UTF-8 whatever the platform's narrow encoding.
    return folder / std::filesystem::u8path(utf16ToUtf8(name) + std::string(extension));
}

bool ensureFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        return false;
    std::error_code ec;
    // Errors go into ec instead of throwing. The result is judged by whether a folder exists
    // afterwards, so a folder that already existed also gives true.
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

} // namespace mizwar
