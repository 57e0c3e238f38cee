#pragma once

// `ExportQuranText`: the whole text as the program holds it now (`ActiveLines`: the current
// rendering, waw mode and options), one verse a line, as UTF-8 with a byte-order mark and CR LF
// line ends, written whole or not at all.

#include <filesystem>
#include <optional>
#include <string>

namespace mizwar {

class CorpusStore;

// The two kinds of file the save dialog offers: the same plain text under either suffix.
enum class WholeTextKind { Word, Text };

// `path` with ".doc" or ".txt" added when it does not already end with it.
std::filesystem::path wholeTextPath(std::filesystem::path path, WholeTextKind kind);

// The file's bytes; `command`, when given, follows the last verse as a line «# command».
std::string wholeTextBytes(const CorpusStore& corpus, const std::u16string& command = {});

// Writes the text to `path` (taken as it is). Nothing when written; otherwise the sentence that
// says why not, the old file left as it was.
std::optional<std::u16string> ExportQuranText(const CorpusStore& corpus,
                                              const std::filesystem::path& path,
                                              const std::u16string& command = {});

} // namespace mizwar
