#pragma once

// Writes a `SheetModel` as an .xlsx workbook. The workbook goes to a temporary file beside the
// target, is read back and checked (every part of the archive whole, every XML part closed),
// and only then renamed over the target: a failed or cut write leaves the old file as it was.

#include "output/sheet_model.h"

#include <filesystem>
#include <optional>
#include <string>

namespace mizwar {

// The longest text a spreadsheet cell holds.
inline constexpr std::size_t kMaxCellCharacters = 32767;

// Nothing when the workbook was written; otherwise the sentence that says why not, with the
// file's path.
std::optional<std::u16string> WriteXlsx(const SheetModel& model, const std::filesystem::path& path);

// The sentence of a failed save of `path` for the system error `error` (errno).
std::u16string saveFailure(const std::filesystem::path& path, int error);

} // namespace mizwar
