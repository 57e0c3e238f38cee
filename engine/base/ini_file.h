#pragma once

#include "base/bounded_file.h"
#include "base/vcl_colour.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mizwar {

// The settings file in the Windows INI format:
//
//   [Section]
//   key=value
//
// Section and key names are compared without regard to letter case (A-Z = a-z), so "tam" reads
// the key written as "Tam". Spaces around names and values are ignored; a value enclosed in a
// matching pair of quotes loses them. Lines starting with ";" or "#" are comments and are kept.
// Everything read is kept, including sections and keys this program does not know, so that
// saving never loses what another version or the user put there. When a key or section appears
// twice, the first one is read and changed; a repeated section is read as part of the first.
//
// The file is UTF-8; a UTF-8 byte-order mark is accepted (and kept), as is a UTF-16 file with its
// byte-order mark. Line ends may be LF, CR LF or CR; a file read with CR LF is written with CR LF.
//
// A damaged file never stops the program: lines that are not a section, a key or a comment, lines
// longer than 64 Ki characters, lines holding NUL bytes, and keys before the first section are left
// out; invalid UTF-8 bytes become U+FFFD (so such a number reads as its default). A file larger
// than 4 MiB, UTF-16 without its byte-order mark, or anything that is not a regular file (a
// folder, a pipe, a device) is not read at all. Whatever could not be read gives the default of
// the typed reads.
class IniFile {
public:
    enum class LoadResult {
        Read,       // the file was read whole
        Missing,    // there is no file: every read gives its default
        Unreadable, // something stands at the path but could not be read (no permission, too
                    // large, not a regular file, UTF-16 without a mark): defaults
        Damaged,    // the file was read, but parts of it had to be left out
    };

    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr size_t kMaxLineLength = 64 * 1024; // UTF-16 code units

    // An empty settings file that is not tied to a path (save() fails until one is given).
    IniFile() = default;

    // Reads the file at `path`; save() writes back to the same path.
    explicit IniFile(std::filesystem::path path);

    LoadResult loadResult() const { return loadResult_; }
    // How the file itself was found (a folder in its place, too large …).
    FileReadState fileState() const { return fileState_; }
    const std::filesystem::path& path() const { return path_; }

    // Replaces the contents with the settings in `bytes` (the bytes of a file). Returns false
    // when parts of it had to be left out.
    bool parse(std::string_view bytes);

    // The bytes of the file as save() writes them.
    std::string toBytes() const;

    // Writes the file through a temporary file and a rename. Returns false when it could not be
    // written; the file on disk is then as it was.
    bool save() const;
    bool saveAs(const std::filesystem::path& path) const;

    bool hasSection(std::u16string_view section) const;
    bool hasKey(std::u16string_view section, std::u16string_view key) const;
    std::optional<std::u16string> value(std::u16string_view section, std::u16string_view key) const;
    std::vector<std::u16string> sectionNames() const;
    std::vector<std::u16string> keyNames(std::u16string_view section) const;

    // Typed reads; a missing key or a value that is not of the type gives `fallback`.
    std::u16string readText(std::u16string_view section, std::u16string_view key,
                            std::u16string_view fallback) const;
    // Decimal or "$" hexadecimal, 32 bits.
    std::int32_t readInteger(std::u16string_view section, std::u16string_view key,
                             std::int32_t fallback) const;
    // Any non-zero integer is true, zero is false; other text gives `fallback`.
    bool readBool(std::u16string_view section, std::u16string_view key, bool fallback) const;
    // A colour identifier in any case, "$00BBGGRR" or a decimal number.
    VclColour readColour(std::u16string_view section, std::u16string_view key,
                         VclColour fallback) const;

    // Typed writes. A new key goes to the end of its section, a new section to the end of the
    // file; an existing key keeps its place and the spelling of its name. Line breaks in a value
    // become spaces, and a value with spaces at its ends is quoted, so that it reads back as it
    // was. Names that cannot stand in the file (empty, with "=", "]", a line break, or spaces at
    // the ends) are refused: the write returns false and changes nothing.
    bool writeText(std::u16string_view section, std::u16string_view key, std::u16string_view value);
    bool writeInteger(std::u16string_view section, std::u16string_view key, std::int32_t value);
    bool writeBool(std::u16string_view section, std::u16string_view key, bool value); // "1"/"0"
    bool writeColour(std::u16string_view section, std::u16string_view key, VclColour value);

    void eraseKey(std::u16string_view section, std::u16string_view key);
    void eraseSection(std::u16string_view section);

private:
    struct Line {
        std::u16string key;   // for a comment: the whole line
        std::u16string value; // as it is read back (quotes removed)
        bool comment = false;
    };
    // Names to the place of the first section or key of that name, compared as names are (ASCII
    // capitals as small letters), so that a look-up costs the same in a file of 200,000 sections
    // as in one of ten.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::u16string_view name) const;
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const;
    };
    using NameIndex = std::unordered_map<std::u16string, size_t, NameHash, SameName>;
    // A section of a few keys is searched in order; from kIndexedKeys lines on, its keys are
    // indexed.
    static constexpr size_t kIndexedKeys = 16;
    struct Section {
        std::u16string name;
        std::vector<Line> lines; // in the file's order, comments included
        NameIndex keys;          // a key's place in `lines`, once there are kIndexedKeys lines
    };

    const Section* findSection(std::u16string_view name) const;
    Section* findSection(std::u16string_view name);
    // The section of that name, added at the end of the file when there is none.
    Section& sectionForWriting(std::u16string_view name);
    const Line* findKey(std::u16string_view section, std::u16string_view key) const;
    static const Line* findKey(const Section& section, std::u16string_view key);
    static void addLine(Section& section, Line line);
    static void reindexKeys(Section& section);
    void reindexSections();

    std::filesystem::path path_;
    LoadResult loadResult_ = LoadResult::Missing;
    FileReadState fileState_ = FileReadState::Missing;
    std::vector<Line> preamble_;    // comments before the first section
    std::vector<Section> sections_; // in the file's order, for writing back
    NameIndex sectionIndex_;        // a section's place in `sections_`
    bool byteOrderMark_ = false;
    bool crlf_ = false;
};

} // namespace mizwar
