#pragma once

#include "corpus/string_list.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// The word-level data: `lw_dmj` (one tag string per word of the merged Uthmani text) and
// `blw_dmj` (the root of each), the `SeparatedTags` / `SeparatedRoots` derived from them for the
// separated text, and the per-verse tag and root lines of both waw modes.
//
// The lists are kept compactly: the tag strings in one buffer, the separated tags as spans of the
// same buffer, and a per-verse line is joined from the entries when it is asked for (the tags are
// the largest data the program carries, so no second copy of them is kept).
class WordLists {
public:
    WordLists() = default;
    // `uthmaniMerged` / `uthmaniSeparated`: the Uthmani lines whose word division the lists follow.
    // The lists share the buffers of `tags` and `roots`.
    WordLists(StringList tags, StringList roots, const std::vector<std::u16string>& uthmaniMerged,
              const std::vector<std::u16string>& uthmaniSeparated);
    WordLists(const std::vector<std::u16string>& tags, const std::vector<std::u16string>& roots,
              const std::vector<std::u16string>& uthmaniMerged,
              const std::vector<std::u16string>& uthmaniSeparated)
        : WordLists(StringList(tags), StringList(roots), uthmaniMerged, uthmaniSeparated) {}

    const StringList& MergedTags() const { return tags_; }
    const StringList& MergedRoots() const { return roots_; }
    const StringList& SeparatedTags() const { return separatedTags_; }
    const StringList& SeparatedRoots() const { return separatedRoots_; }

    // The per-verse line of verse index i (0-based): the entries of the verse's words joined by
    // one space; entries beyond the end of a list read as empty strings. Empty for an index
    // outside the verses.
    std::u16string verseLine(bool separated, bool roots, std::size_t i) const;
    // The same entries one by one, appended to `out` (views into the lists' buffers).
    void appendVerseEntries(bool separated, bool roots, std::size_t i,
                            std::vector<std::u16string_view>& out) const;
    // One text of a list's buffer that holds every entry of verse index i (see
    // StringList::coveringText), appended to `out`; nothing for an index outside the verses.
    void appendVerseCoveringText(bool separated, bool roots, std::size_t i,
                                 std::vector<std::u16string_view>& out) const;
    std::size_t verseCount() const { return mergedStart_.empty() ? 0 : mergedStart_.size() - 1; }

    // Every per-verse line of one variant.
    std::vector<std::u16string> mergedVerseTags() const { return allLines(false, false); }
    std::vector<std::u16string> mergedVerseRoots() const { return allLines(false, true); }
    std::vector<std::u16string> separatedVerseTags() const { return allLines(true, false); }
    std::vector<std::u16string> separatedVerseRoots() const { return allLines(true, true); }

    // Memory held by the lists.
    std::size_t bytes() const;

private:
    std::vector<std::u16string> allLines(bool separated, bool roots) const;
    // The tag or root list of the merged or separated word division.
    const StringList& listOf(bool separated, bool roots) const;

    StringList tags_, roots_, separatedTags_, separatedRoots_;
    // Index of the first entry of each verse (one more entry: the end).
    std::vector<std::size_t> mergedStart_, separatedStart_;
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
