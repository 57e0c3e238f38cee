#pragma once

#include "pipeline.h"

#include <string>

namespace mizwar::datagen {

// Why a code of the table is not derived from the sources (0-based row index), or "" when it is.
std::string codeNotDerivedReason(size_t row);

// The data report as plain text (UTF-8, one figure per line, each beside the design's figure).
std::string reportText(const GeneratedData& data);

// The data report as JSON (UTF-8).
std::string reportJson(const GeneratedData& data);

} // namespace mizwar::datagen
