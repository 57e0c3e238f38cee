#pragma once

#include "pipeline.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mizwar::datagen {

// The names of the files datagen writes into its output folder.
inline constexpr const char* kUthmaniOut = "fas.txt";
inline constexpr const char* kStandardOut = "imlai_fsl.txt";
inline constexpr const char* kTagsOut = "lw_dmj.txt";
inline constexpr const char* kRootsOut = "blw_dmj.txt";
// The tag and root lists again in UTF-16 (the build machine's byte order), the form the program
// embeds: it reads them without decoding.
inline constexpr const char* kTagsWideOut = "lw_dmj.u16";
inline constexpr const char* kRootsWideOut = "blw_dmj.u16";
inline constexpr const char* kMaOut = "ma_istifhamia.txt";
inline constexpr const char* kReportTextOut = "data_report.txt";
inline constexpr const char* kReportJsonOut = "data_report.json";

// Lines as UTF-8 text: with `fasForm`, a byte-order mark and CR LF line ends (the form of fas.txt),
// otherwise LF line ends.
std::string linesToUtf8(const std::vector<std::u16string>& lines, bool fasForm);

// Lines as UTF-16 units in the byte order of this machine, each ended by LF.
std::string linesToUtf16(const std::vector<std::u16string>& lines);

// Writes `content` through a temporary file and a rename; a file already holding exactly that
// content is left untouched (so its time stamp does not force rebuilds).
void writeFileAtomically(const std::filesystem::path& file, const std::string& content);

// Writes every carried file and the data report into `folder`.
void writeCarriedData(const GeneratedData& data, const std::filesystem::path& folder);

} // namespace mizwar::datagen
