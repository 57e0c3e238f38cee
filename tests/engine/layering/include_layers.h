#pragma once

// The layer check of the engine's folders: reads the list of layers (engine/layers.txt) and
// reports every include that points from a folder to one on its own line or above it.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mizwar::layering {

// Folder name to its rank, counted from 0 at the ground. Peers share a rank.
using LayerRanks = std::map<std::string, int>;

// Reads a layer list: one line per rank from the ground up, names separated by spaces, "#" starts
// a comment. Throws std::runtime_error when a folder is listed twice.
LayerRanks readLayers(const std::filesystem::path& file);

struct WrongInclude {
    std::string file;     // relative to the engine folder
    int line = 0;         // 1-based
    std::string included; // as written between the quotes
};

// Every `#include "folder/…"` in the .h and .cpp files under `engineRoot` whose folder is not
// below the including file's folder. Includes of unlisted folders are reported too, so a new
// folder must be given its place.
std::vector<WrongInclude> wrongIncludes(const std::filesystem::path& engineRoot,
                                        const LayerRanks& ranks);

} // namespace mizwar::layering
