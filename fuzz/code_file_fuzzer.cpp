// libFuzzer target for code table files ("shifra/shifro", "NAME.zelvo"): any bytes read as a
// code file must give a state and 46 cells without a crash; a table read whole must write out
// and read back as the very same table, and a damaged file must leave every value 0.

#include "letter_codes/code_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mizwar;
    const CodeFileContents read =
        parseCodeFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.state == CodeFileState::Missing)
        std::abort(); // bytes were there: the file is read or damaged, never missing
    if (read.state != CodeFileState::Read) {
        if (!(read.table == CodeTable{}))
            std::abort();
        return 0;
    }
    for (const auto& cell : read.cells)
        if (cell.empty())
            std::abort(); // every row of a table read whole shows a value
    const CodeFileContents back = parseCodeFile(formatCodeFile(read.table));
    if (back.state != CodeFileState::Read || !(back.table == read.table) || back.marksZeroed)
        std::abort();
    return 0;
}
