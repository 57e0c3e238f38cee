#pragma once

// A text file a command reads as its text: a regular file of at most 16 MiB, in UTF-8 (with or
// without its byte order mark) or in UTF-16 with its byte order mark. Anything else is refused
// with one sentence.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mizwar::cli {

inline constexpr std::size_t kMaxTextFileBytes = 16u * 1024u * 1024u;

// The text of the file at `path`; a Refusal of `command` with the sentence that says what is
// wrong.
std::u16string readTextFileArgument(std::string_view command, const std::filesystem::path& path);

} // namespace mizwar::cli
