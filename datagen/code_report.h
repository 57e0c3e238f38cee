#pragma once

#include "pipeline.h"

#include <string>

namespace mizwar::datagen {

// Why a code of the table (0-based row) is not in the carried tags, or "" when words carry it.
std::string codeNotDerivedReason(size_t row, const GeneratedData& data);

// Why the tags hold fewer distinct code fields than expected: which codes of the table no tag
// carries, by kind. `distinctFields` is the number of distinct code fields the tags hold.
std::string codeFieldGapReason(const GeneratedData& data, int64_t distinctFields);

// The codes part of the data report: per class the codes emitted and the words marked, the code
// field figures beside the expected ones, and per code its words beside the figure its rule gave
// when first measured, with the reason for each difference over 2 % and for each code left out.
std::string codeReportText(const GeneratedData& data);
// The same as JSON members (no surrounding braces; each line ends with a comma).
std::string codeReportJson(const GeneratedData& data);

} // namespace mizwar::datagen
