#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mizwar {

class DataFolder;
class Prompts;

// The two documents the program carries and writes out to the data folder each time they are
// opened: the user manual and the rules of counting by roots. Their sources are Markdown texts of
// the program's own; the desktop renders them to PDF.
enum class CarriedDocument {
    Manual, // «كتيب تشغيل البرنامج», written as "Wazlan.pdf"
    RootsRules, // «قواعد الإحصاء بالجذور والمتعلقات», written as "Jodour.pdf"
};

// The document's file name in the data folder.
std::string_view carriedDocumentFileName(CarriedDocument document);

// What the program says when the document cannot be written.
std::u16string_view carriedDocumentNotWritten(CarriedDocument document);

// Writes the document's bytes into the data folder, replacing an earlier copy whole (never half
// a file). Returns the file's path, or nothing after saying in one sentence that it could not be
// written (no data folder, a full or read-only disk, a folder standing at the name).
std::optional<std::filesystem::path> writeCarriedDocument(const DataFolder& folder,
                                                          CarriedDocument document,
                                                          std::string_view bytes, Prompts& prompts);

} // namespace mizwar
