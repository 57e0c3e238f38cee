#pragma once

// The text every copy command puts on the clipboard: its lines joined by CR LF, with a line
// break after the last line, as the system's text editors and spreadsheets expect.

#include <string>
#include <vector>

namespace mizwar {

std::u16string ClipboardText(const std::vector<std::u16string>& lines);

} // namespace mizwar
