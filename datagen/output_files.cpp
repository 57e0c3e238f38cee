/*
 * Turns the generated line lists into file bytes and writes them into the output folder.
 * linesToUtf8 and linesToUtf16 encode a list of lines. writeFileAtomically compares the new bytes
 * with what is already on disk, and otherwise writes a ".tmp" sibling and renames it over the
 * target. writeCarriedData encodes each list and both report forms and passes them to
 * writeFileAtomically one by one.
 */
#include "output_files.h"

#include "base/utf.h"
#include "report.h"
#include "sources.h"

#include <fstream>
#include <stdexcept>

namespace mizwar::datagen {

std::string linesToUtf8(const std::vector<std::u16string>& lines, bool fasForm) {
    // In fas form the text opens with the UTF-8 byte-order mark. Every line, the last included,
    // gets its own terminator, so an empty list yields an empty string or the bare mark.
    std::string out = fasForm ? "\xEF\xBB\xBF" : "";
    for (const auto& line : lines) {
        out += utf16ToUtf8(line);
        out += fasForm ? "\r\n" : "\n";
    }
    return out;
}

std::string linesToUtf16(const std::vector<std::u16string>& lines) {
    std::u16string units;
    for (const auto& line : lines) {
        units += line;
        units += u'\n';
    }
    // The code units are copied as raw bytes, so their byte order is that of the machine running
    // datagen. For example, two one-letter lines give four units, or eight bytes.
    return std::string(reinterpret_cast<const char*>(units.data()),
                       units.size() * sizeof(char16_t));
}

void writeFileAtomically(const std::filesystem::path& file, const std::string& content) {
    std::error_code ec;
    // If exists fails, it sets ec and returns false, and a read that throws falls through as well,
    // so in both cases the file is simply written anew.
    if (std::filesystem::exists(file, ec)) {
        try {
            if (readWholeFile(file) == content)
                return;
        } catch (const std::exception&) {
            // unreadable: write it anew
        }
    }
    const auto temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error("cannot write " + temp);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out)
            throw std::runtime_error("cannot write " + temp);
    }
    // This overload of std::filesystem::rename replaces an existing target and throws on failure.
    std::filesystem::rename(temp, file);
}

void writeCarriedData(const GeneratedData& data, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    writeFileAtomically(folder / kUthmaniOut, linesToUtf8(data.lists.uthmaniSeparated, true));
    writeFileAtomically(folder / kStandardOut, linesToUtf8(data.lists.standardSeparated, false));
    writeFileAtomically(folder / kTagsOut, linesToUtf8(data.lists.tags, false));
    writeFileAtomically(folder / kRootsOut, linesToUtf8(data.lists.roots, false));
    writeFileAtomically(folder / kTagsWideOut, linesToUtf16(data.lists.tags));
    writeFileAtomically(folder / kRootsWideOut, linesToUtf16(data.lists.roots));
    writeFileAtomically(folder / kMaOut, linesToUtf8(data.lists.interrogativeMaLines, false));
    writeFileAtomically(folder / kReportTextOut, reportText(data));
    writeFileAtomically(folder / kReportJsonOut, reportJson(data));
}

} // namespace mizwar::datagen
