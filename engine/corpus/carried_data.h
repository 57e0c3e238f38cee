#pragma once

#include "base/bounded_file.h"
#include "corpus/string_list.h"

#include <cstddef>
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
    // `lw_dmj`: one WordTagString per word of the Uthmani text with the waw merged (one buffer:
    // the tag strings are the largest data the program holds).
    StringList tags;
    // `blw_dmj`: the root (or base word) of each of those words.
    StringList roots;
    // `ma_istifhamia`: the 116 replacement lines of the interrogative-ma option.
    std::vector<std::u16string> interrogativeMaLines;
};

// The embedded data, decoded on first use.
const CarriedData& embeddedCarriedData();

// Decodes the embedded data afresh (what the first call above does once; for measuring).
CarriedData decodeEmbeddedCarriedData();

// The largest "j.txt" or "b.txt" read: the carried lists are about 5 MB and 0.5 MB.
inline constexpr std::size_t kMaxOverrideFileBytes = 16 * 1024 * 1024;

// An override file that was there but could not be used; its list stays the carried one.
struct OverrideFileProblem {
    std::string fileName; // "j.txt" or "b.txt"
    FileReadState state;  // NotAFile, TooLarge or Unreadable
};

// "j.txt" and "b.txt" in `folder` (the current directory at start), when present, replace the
// tag list and the root list: plain UTF-8 text, one entry per line, loaded without any check of
// their lines. Only a regular file of at most kMaxOverrideFileBytes is read; what else stands at
// either name is left alone and returned, so that start-up can say so.
std::vector<OverrideFileProblem> applyOverrideFiles(CarriedData& data,
                                                    const std::filesystem::path& folder);

} // namespace mizwar
