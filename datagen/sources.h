#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar::datagen {

// The source files datagen reads, relative to the sources folder.
inline constexpr const char* kUthmaniFile = "tanzil-uthmani-1.0.2/quran-uthmani.xml";
inline constexpr const char* kSimpleFile = "tanzil-simple-1.0.2/quran-simple.xml";
inline constexpr const char* kMorphologyFile =
    "qac-morphology-0.4/quranic-corpus-morphology-0.4.from-tf.tsv";
inline constexpr const char* kSourcesReadme = "README.md";

// The whole content of a file; throws std::runtime_error naming the file when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file);

// The "sha256  path" list of the sources' README (the fenced block of 64-hex-digit lines).
std::map<std::string, std::string> readChecksumList(std::string_view readme);

// Checks each of `files` (relative to `folder`) against the checksum list of the README in
// `folder`, and against the checksums datagen was written for. Throws std::runtime_error with a
// message that says which file is missing or different, and what to do about it.
void verifySources(const std::filesystem::path& folder, const std::vector<std::string>& files);

// The checksums of the exact source versions datagen's rules were written for.
const std::map<std::string, std::string>& expectedChecksums();

// The `text` attribute of every <aya> element of a Tanzil XML file, in file order (UTF-16).
// XML character entities are decoded.
std::vector<std::u16string> readTanzilVerses(std::string_view xml);

// One segment of the corpus morphology (one line of the TSV).
struct Segment {
    enum class Kind { Prefix, Stem, Suffix };
    std::u16string form; // Arabic, as in the Uthmani text
    std::string tag;     // part of speech, e.g. "N", "PRON"
    Kind kind = Kind::Stem;
    std::map<std::string, std::string> features; // KEY -> VALUE, Buckwalter for LEM and ROOT

    // The value of a feature, or "" when the segment does not have it.
    const std::string& feature(const std::string& key) const;
    bool has(const std::string& key) const { return features.count(key) != 0; }
};

// One word of the corpus (sura:aya:word) with its segments in writing order.
struct CorpusWord {
    int surah = 0;
    int verse = 0;
    int word = 0;
    std::vector<Segment> segments;
};

// Reads the corpus morphology TSV (comment lines start with '#', then a header line, then one
// line per segment). Throws std::runtime_error on a malformed line.
std::vector<CorpusWord> readMorphology(std::string_view tsv);

// Buckwalter transliteration (the corpus's extended table) to Arabic letters and marks.
std::u16string buckwalterToArabic(std::string_view buckwalter);

} // namespace mizwar::datagen
