#pragma once

// The files a user saves under names of their own in one folder: "NAME" + an extension. Names are
// UTF-8 on disk; a file whose name is not valid UTF-8 (written by another system) names nothing,
// since its name would show with replacement characters and lead to another file, or to none.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The names of the regular files in `folder` whose names end exactly in `extension` after at
// least one character, without it, sorted by code point. None when the folder is missing.
std::vector<std::u16string> namesInFolder(const std::filesystem::path& folder,
                                          std::string_view extension);

// The file of `name` in `folder` (empty when the folder has no place).
std::filesystem::path namedFile(const std::filesystem::path& folder, std::u16string_view name,
                                std::string_view extension);

// Creates `folder` with its parents when missing; false when it cannot be made.
bool ensureFolder(const std::filesystem::path& folder);

} // namespace mizwar
