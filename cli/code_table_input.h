#pragma once

// The code table a command reads: the file named by --table, or the one in use ("shifra/shifro"
// in the data folder). A named file that is missing, or any damaged file, is refused with the
// program's sentence; a missing table in use gives all values 0.

#include "letter_codes/code_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar::cli {

// The data folder, from the environment ($MIZWAR_HOME, $XDG_DATA_HOME/mizwar or
// ~/.local/share/mizwar). Only read: a command never creates or moves anything there.
std::optional<std::filesystem::path> dataFolder();

struct CodeTableInput {
    std::filesystem::path path; // empty when there is no data folder
    CodeFileContents file;
};

// The table of `named` (--table), else the table in use; a refusal of `command` for a named file
// that does not exist or a damaged one.
CodeTableInput readCodeTableInput(std::string_view command,
                                  const std::optional<std::string>& named);

// What a command writes on stderr when the table in use is missing and every value is 0.
inline constexpr std::u16string_view kNoTableInUse =
    u"لا يوجد جدول شيفرة في مجلد البيانات، فكل القيم أصفار";

} // namespace mizwar::cli
