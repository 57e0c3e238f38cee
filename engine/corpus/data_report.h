#pragma once

#include <string_view>

namespace mizwar {

// The data report written by datagen when the carried data was made: how many lines, words,
// waw splits, roots and codes it holds, each beside the figure expected of it, the
// code points dropped or mapped, and for each code of the code table how many words carry it.
std::string_view dataReportText(); // plain text, UTF-8
std::string_view dataReportJson(); // JSON, UTF-8

} // namespace mizwar
