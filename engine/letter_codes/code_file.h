#pragma once

#include "letter_codes/code_table.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

// Code table files: "shifra/shifro" (the table in use) and "shifra/NAME.zelvo" (saved tables).
//
// Format, kept as older copies of the program wrote it so users can bring their files along:
// a text file of 47 lines, one value per line. Line 1 holds the column caption "الشيفرة" and is
// ignored when reading; lines 2-47 hold the values of rows 1-46 as decimal integers.
// Older tables had no mark rows: when any of lines 38-47 (rows 37-46) is missing, empty or not
// a number, all ten mark values are 0.
//
// We write UTF-8 with a byte-order mark and CRLF line ends, which the Windows program reads too.
// When reading, a UTF-16 byte-order mark is honoured, and lines may end in CRLF, LF or CR.

inline constexpr std::u16string_view kCodeFileCaption = u"الشيفرة";
inline constexpr std::size_t kCodeFileLines = 47;
// A code file is 47 short lines; anything much larger is not one, and is not read.
inline constexpr std::size_t kMaxCodeFileBytes = 64 * 1024;

enum class CodeFileState {
    Read,    // every letter value was a number
    Missing, // no such file: all values 0
    Damaged, // a letter line is missing or not a 32-bit integer, or what stands at the name is
             // no readable file of at most kMaxCodeFileBytes (a folder, a pipe, a device): all 0
};

struct CodeFileContents {
    CodeFileState state = CodeFileState::Missing;
    // The value column as the code window shows it: the 46 lines as read (spaces trimmed),
    // with "0" in every mark row when the mark rows were taken as 0.
    std::array<std::u16string, kCodeRows> cells;
    // The values; all 0 unless the state is Read.
    CodeTable table;
    // The file had no usable mark rows (an older table), so they were taken as 0.
    bool marksZeroed = false;
};

// The Arabic sentence shown when a code file cannot be used.
inline constexpr std::u16string_view kDamagedCodeFileNotice =
    u"ملف الشيفرة تالف أو ناقص، فاعتُبرت قيمه كلها أصفارا";

// Reads the text of a code file (its bytes). Never fails: see CodeFileState.
CodeFileContents parseCodeFile(std::string_view bytes);

// Reads a code file from disk.
CodeFileContents readCodeFile(const std::filesystem::path& path);

// The start-up reading of "shifro": the table, or 46 zeros when the file is missing or damaged.
CodeTable loadCodeFile(const std::filesystem::path& path);

// The bytes of a code file holding the table.
std::string formatCodeFile(const CodeTable& table);

// Writes a code file through a temporary file in the same folder and a rename, so a failure
// never leaves half a file in place of the old one. False when the file could not be written.
bool writeCodeFile(const std::filesystem::path& path, const CodeTable& table);

// A value cell as the code file and the window accept it: optional spaces, an optional sign,
// digits, optional spaces, within the signed 32-bit range.
std::optional<std::int32_t> parseCodeValue(std::u16string_view cell);

} // namespace mizwar
