#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mizwar {

// The text data the program carries, made at build time by datagen from the public sources and
// embedded in the binary. Nothing of it is ever written back.
struct CarriedData {
    // The Uthmani text, one verse per line (6,236), the conjunction waw written as its own word.
    std::vector<std::u16string> uthmaniSeparated;
    // `imlai_fsl`: the standard-orthography text, one verse per line (6,236), waw separated.
    std::vector<std::u16string> standardSeparated;
    // `lw_dmj`: one WordTagString per word of the Uthmani text with the waw merged.
    std::vector<std::u16string> tags;
    // `blw_dmj`: the root (or base word) of each of those words.
    std::vector<std::u16string> roots;
    // `ma_istifhamia`: the 116 replacement lines of the interrogative-ma option.
    std::vector<std::u16string> maIstifhamia;
};

// The embedded data, decoded on first use.
const CarriedData& embeddedCarriedData();

// Decodes the embedded data afresh (what the first call above does once; for measuring).
CarriedData decodeEmbeddedCarriedData();

// "j.txt" and "b.txt" in `folder` (the current directory at start), when present, replace the
// tag list and the root list: plain UTF-8 text, one entry per line, loaded without any check.
void applyOverrideFiles(CarriedData& data, const std::filesystem::path& folder);

} // namespace mizwar
