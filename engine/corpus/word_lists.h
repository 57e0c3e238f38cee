#pragma once

#include <string>
#include <vector>

namespace mizwar {

// The word-level data: `lw_dmj` (one tag string per word of the merged Uthmani text) and
// `blw_dmj` (the root of each), the `SeparatedTags` / `SeparatedRoots` derived from them for the
// separated text, and the per-verse tag and root lines of both waw modes.
class WordLists {
public:
    WordLists() = default;
    // `uthmaniMerged` / `uthmaniSeparated`: the Uthmani lines whose word division the lists follow.
    WordLists(std::vector<std::u16string> tags, std::vector<std::u16string> roots,
              const std::vector<std::u16string>& uthmaniMerged,
              const std::vector<std::u16string>& uthmaniSeparated);

    const std::vector<std::u16string>& lw_dmj() const { return tags_; }
    const std::vector<std::u16string>& blw_dmj() const { return roots_; }
    const std::vector<std::u16string>& SeparatedTags() const { return separatedTags_; }
    const std::vector<std::u16string>& SeparatedRoots() const { return separatedRoots_; }

    // Per-verse lines (index v - 1): the entries of the verse's words joined by one space.
    const std::vector<std::u16string>& mergedVerseTags() const { return mergedVerseTags_; }
    const std::vector<std::u16string>& mergedVerseRoots() const { return mergedVerseRoots_; }
    const std::vector<std::u16string>& separatedVerseTags() const { return separatedVerseTags_; }
    const std::vector<std::u16string>& separatedVerseRoots() const { return separatedVerseRoots_; }

private:
    std::vector<std::u16string> tags_, roots_;
    std::vector<std::u16string> separatedTags_, separatedRoots_;
    std::vector<std::u16string> mergedVerseTags_, mergedVerseRoots_;
    std::vector<std::u16string> separatedVerseTags_, separatedVerseRoots_;
};

// Splits each word that begins with a conjunction waw ("/و/" or "/وَ/") into the waw entry (root
// "و" or "وَ") and the rest of its tag string (which then begins with "/"); every other word is
// copied with its root. A root list shorter than the tag list reads as empty roots.
void separateWawEntries(const std::vector<std::u16string>& tags,
                        const std::vector<std::u16string>& roots,
                        std::vector<std::u16string>& separatedTags,
                        std::vector<std::u16string>& separatedRoots);

// For each line, the next n entries joined by one space, n being the words of that line. Entries
// beyond the end of the list read as empty strings (a list of another length is taken as it is).
std::vector<std::u16string> perVerseWordLines(const std::vector<std::u16string>& lines,
                                              const std::vector<std::u16string>& entries);

} // namespace mizwar
