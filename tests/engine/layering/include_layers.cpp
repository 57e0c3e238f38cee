/*
 * Reads a layer list into folder ranks, then scans the engine's sources for quoted includes whose
 * folder is not ranked strictly below the including file's folder. The map returned by readLayers
 * is what wrongIncludes compares against.
 */
#include "engine/layering/include_layers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mizwar::layering {

LayerRanks readLayers(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    LayerRanks ranks;
    std::string line;
    // The rank grows only after a line that named at least one folder, so blank and comment-only
    // lines add no rank. For example, "base", "search codes", "session" give 0, 1, 1, 2.
    int rank = 0;
    while (std::getline(in, line)) {
        // When the line has no '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name;
        bool any = false;
        while (words >> name) {
            // emplace fails on any name already present, even one repeated on the same line.
            if (!ranks.emplace(name, rank).second)
                throw std::runtime_error("layer listed twice: " + name);
            any = true;
        }
        if (any)
            ++rank;
    }
    return ranks;
}

namespace {

// The folder of an include written as "folder/file.h"; empty for an include without a folder.
std::string folderOf(const std::string& included) {
    // Only the first slash counts, so "a/b/c.h" gives "a".
    const auto slash = included.find('/');
    return slash == std::string::npos ? std::string() : included.substr(0, slash);
}

} // namespace

std::vector<WrongInclude> wrongIncludes(const std::filesystem::path& engineRoot,
                                        const LayerRanks& ranks) {
    std::vector<WrongInclude> wrong;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engineRoot)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const auto relative = std::filesystem::relative(entry.path(), engineRoot);
        // The first component of the relative path is the owning folder. A file directly under
        // engineRoot gets its own file name here, which is unlisted, so all of its folder includes
        // are reported.
        const std::string own = relative.begin()->string();
        const auto ownRank = ranks.find(own);
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // Only lines whose first non-blank character is '#' are examined. Spaces between '#'
            // and "include" are allowed, but exactly one space must come before the quote.
            const auto hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line.compare(hash, 1, "#") != 0)
                continue;
            const auto open = line.find("include \"", hash);
            if (open == std::string::npos)
                continue;
            // 9 is the length of `include "`.
            const auto start = open + 9;
            const auto close = line.find('"', start);
            if (close == std::string::npos)
                continue;
            const std::string included = line.substr(start, close - start);
            const std::string folder = folderOf(included);
            // Includes without a folder, and includes into the file's own folder, are never
            // reported.
            if (folder.empty() || folder == own)
                continue;
            const auto target = ranks.find(folder);
            // An equal rank counts as sideways and is reported, as is any include from or to an
            // unlisted folder.
            if (ownRank == ranks.end() || target == ranks.end() ||
                target->second >= ownRank->second)
                wrong.push_back({relative.generic_string(), number, included});
        }
    }
    return wrong;
}

} // namespace mizwar::layering
