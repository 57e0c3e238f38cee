/*
 * Finds and reads the code table for a command, either the path it names or shifra/shifro in the
 * data folder located from the environment. A damaged file, or a missing named file, becomes a
 * refusal, while a missing table in use is returned as read.
 */
#include "code_table_input.h"

#include "base/data_folder.h"
#include "command.h"

#include <cstdlib>

namespace mizwar::cli {

std::optional<std::filesystem::path> dataFolder() {
    return DataFolder::locationFrom(std::getenv("MIZWAR_HOME"), std::getenv("XDG_DATA_HOME"),
                                    std::getenv("HOME"));
}

CodeTableInput readCodeTableInput(std::string_view command,
                                  const std::optional<std::string>& named) {
    CodeTableInput input;
    if (named)
        input.path = std::filesystem::path(*named);
    else if (const auto folder = dataFolder())
        input.path = *folder / "shifra" / "shifro";
    // With no data folder the path stays empty and the file keeps its default contents.
    if (!input.path.empty())
        input.file = readCodeFile(input.path);
    if (input.file.state == CodeFileState::Damaged)
        throw Refusal(command, kDamagedCodeFileNotice);
    if (input.file.state == CodeFileState::Missing && named)
        throw Refusal(command, u"لا يوجد ملف شيفرة بهذا الاسم");
    return input;
}

} // namespace mizwar::cli
