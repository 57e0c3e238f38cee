#pragma once

#include "pipeline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mizwar::datagen {

// One figure of the report beside the expected figure, with the reason when they differ.
struct ReportFigure {
    std::string name; // e.g. "uthmani.words_merged"
    int64_t ours = 0;
    int64_t expected = 0;
    std::string reason; // why ours differs; empty only when the two agree
};

// Every figure the report compares with the expected one, in report order. Both forms of the report
// print these; a figure that differs without a reason is a defect of the report.
std::vector<ReportFigure> reportFigures(const GeneratedData& data);

// The remarks of the report that belong to no single figure, and datagen's own notes.
std::vector<std::string> reportNotes(const GeneratedData& data);

// The data report as plain text (UTF-8, one figure per line, each beside the expected figure).
std::string reportText(const GeneratedData& data);

// The data report as JSON (UTF-8).
std::string reportJson(const GeneratedData& data);

} // namespace mizwar::datagen
