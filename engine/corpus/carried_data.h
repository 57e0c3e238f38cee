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

// Why an override list that could be read was not used.
enum class OverrideListFault {
    None,           // the file itself could not be read (see the state)
    NotUtf8,        // its bytes are not UTF-8 text
    WrongLineCount, // it has not one line per word
};

// An override file that was there but could not be used; its list stays the carried one.
struct OverrideFileProblem {
    std::string fileName; // "j.txt" or "b.txt"
    FileReadState state;  // NotAFile, TooLarge or Unreadable; Read when the list is at fault
    OverrideListFault fault = OverrideListFault::None;
    std::size_t lineCount = 0; // for WrongLineCount: the lines of the file
    std::size_t wordCount = 0; // and the lines it must have, one per word
};

// "j.txt" and "b.txt" in `folder` (the current directory at start), when present, replace the
// tag list and the root list: UTF-8 text, one entry per line, as many lines as the carried list
// has words (a final line end does not start another line). Only a regular file of at most
// kMaxOverrideFileBytes is read, and its lines are counted before any is kept, so a file of
// millions of empty lines costs no more than its bytes. A file at either name that cannot be
// used leaves its carried list in place and is returned, so that start-up can say so.
std::vector<OverrideFileProblem> applyOverrideFiles(CarriedData& data,
                                                    const std::filesystem::path& folder);

} // namespace mizwar
