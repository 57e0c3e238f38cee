/*
 * Splits the word-level tag and root lists at a leading conjunction waw and serves them back verse
 * by verse. The constructor takes the merged lists and computes, for each word division, the index
 * of each verse's first entry from the word counts of the Uthmani lines. It builds the separated
 * tags as spans of the merged tag buffer, with a separated root list kept alongside. The verse
 * accessors pick one of the four lists through listOf and walk the entries between two consecutive
 * starts; allLines repeats verseLine for every verse. The free functions do the same splitting and
 * joining on plain string vectors.
 */
#include "corpus/word_lists.h"

#include "corpus/line_transforms.h"

#include <string_view>

namespace mizwar {

namespace {

// Both markers begin and end with "/". The plain form is three characters and the fatha form four,
// and these lengths decide where the rest of the tag starts.
constexpr std::u16string_view kWawTag = u"/و/";
constexpr std::u16string_view kWawFathaTag = u"/وَ/";

} // namespace

void separateWawEntries(const std::vector<std::u16string>& tags,
                        const std::vector<std::u16string>& roots,
                        std::vector<std::u16string>& separatedTags,
                        std::vector<std::u16string>& separatedRoots) {
    separatedTags.clear();
    separatedRoots.clear();
    // Room for every word plus one in eight split in two; the vectors grow past this if more words
    // begin with a waw.
    separatedTags.reserve(tags.size() + tags.size() / 8);
    separatedRoots.reserve(tags.size() + tags.size() / 8);
    static const std::u16string kNoRoot;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::u16string& tag = tags[i];
        // A missing root reads as the empty string, so a root list shorter than the tag list still
        // gives one root per entry.
        const std::u16string& root = i < roots.size() ? roots[i] : kNoRoot;
        const std::u16string_view view = tag;
        // The two markers cannot both match, because the third character is "/" in one and a fatha
        // in the other, so the order of the tests does not matter.
        if (view.starts_with(kWawTag)) {
            separatedTags.emplace_back(kWawTag);
            separatedRoots.emplace_back(u"و");
            // For "/و/X" this pushes "/و/" and then "/X": the waw entry ends with the same slash
            // the rest starts with.
            separatedTags.emplace_back(view.substr(2)); // drop "/و", keep the "/"
            separatedRoots.push_back(root);
        } else if (view.starts_with(kWawFathaTag)) {
            separatedTags.emplace_back(kWawFathaTag);
            separatedRoots.emplace_back(u"وَ");
            separatedTags.emplace_back(view.substr(3)); // drop "/وَ", keep the "/"
            separatedRoots.push_back(root);
        } else {
            separatedTags.push_back(tag);
            separatedRoots.push_back(root);
        }
    }
}

std::vector<std::u16string> perVerseWordLines(const std::vector<std::u16string>& lines,
                                              const std::vector<std::u16string>& entries) {
    std::vector<std::u16string> out;
    out.reserve(lines.size());
    // cursor runs on across lines, so each line takes the entries after those of all earlier
    // lines; lines of 3 and 2 words take entries 0..2 and 3..4. It keeps advancing past the end of
    // `entries`, so any later word reads as empty.
    std::size_t cursor = 0;
    for (const auto& line : lines) {
        const int n = wordsOfLine(line);
        std::u16string joined;
        for (int k = 0; k < n; ++k, ++cursor) {
            if (k > 0)
                joined.push_back(u' ');
            if (cursor < entries.size())
                joined += entries[cursor];
        }
        out.push_back(std::move(joined));
    }
    return out;
}

namespace {

// Prefix sums of the word counts: lines of 3 and 2 words give {0, 3, 5}, so verse i spans entries
// starts[i]..starts[i+1]-1 and the last value is the total word count.
std::vector<std::size_t> verseStarts(const std::vector<std::u16string>& lines) {
    std::vector<std::size_t> starts;
    starts.reserve(lines.size() + 1);
    std::size_t cursor = 0;
    starts.push_back(0);
    for (const auto& line : lines) {
        cursor += static_cast<std::size_t>(wordsOfLine(line));
        starts.push_back(cursor);
    }
    return starts;
}

} // namespace

WordLists::WordLists(StringList tags, StringList roots,
                     const std::vector<std::u16string>& uthmaniMerged,
                     const std::vector<std::u16string>& uthmaniSeparated)
    : tags_(std::move(tags)), roots_(std::move(roots)), mergedStart_(verseStarts(uthmaniMerged)),
      separatedStart_(verseStarts(uthmaniSeparated)) {
    // The separated tags are spans of the merged ones: the waw entry is the start of its word's
    // tag ("/و/"), the rest of the word the tag from its second "/".
    separatedTags_ = StringList::derivedFrom(tags_);
    // Sized as in separateWawEntries. separatedTags_ only gains spans, so its reserve holds spans
    // and no characters.
    separatedTags_.reserve(tags_.size() + tags_.size() / 8);
    separatedRoots_.reserve(tags_.size() + tags_.size() / 8);
    for (std::size_t i = 0; i < tags_.size(); ++i) {
        const std::u16string_view tag = tags_[i];
        // Roots are read as views; push_back copies them into separatedRoots_'s own buffer, since
        // that list is not derived from roots_.
        const std::u16string_view root = i < roots_.size() ? roots_[i] : std::u16string_view();
        std::size_t wawLength = 0;
        if (tag.starts_with(kWawTag))
            wawLength = kWawTag.size();
        else if (tag.starts_with(kWawFathaTag))
            wawLength = kWawFathaTag.size();
        if (wawLength == 0) {
            separatedTags_.pushSpanOf(tags_, i, 0);
            separatedRoots_.push_back(root);
            continue;
        }
        // The waw span is the marker itself (3 or 4 characters from 0); the rest starts at the
        // marker's closing "/". Example: "/و/X" gives "/و/" from 0 and "/X" from 2.
        separatedTags_.pushSpanOf(tags_, i, 0, wawLength);
        separatedRoots_.push_back(wawLength == kWawTag.size() ? u"و" : u"وَ");
        separatedTags_.pushSpanOf(tags_, i, wawLength - 1); // keep the "/"
        separatedRoots_.push_back(root);
    }
}

const StringList& WordLists::listOf(bool separated, bool roots) const {
    return separated ? (roots ? separatedRoots_ : separatedTags_) : (roots ? roots_ : tags_);
}

std::u16string WordLists::verseLine(bool separated, bool roots, std::size_t i) const {
    const auto& starts = separated ? separatedStart_ : mergedStart_;
    // This also covers a default-built object, whose starts are empty, and every index from the
    // verse count on.
    if (i + 1 >= starts.size())
        return {};
    const StringList& list = listOf(separated, roots);
    std::u16string out;
    // Words past the end of the chosen list still get their separating space, so the line keeps
    // the verse's word division.
    for (std::size_t k = starts[i]; k < starts[i + 1]; ++k) {
        if (k > starts[i])
            out.push_back(u' ');
        if (k < list.size())
            out += list[k];
    }
    return out;
}

void WordLists::appendVerseEntries(bool separated, bool roots, std::size_t i,
                                   std::vector<std::u16string_view>& out) const {
    const auto& starts = separated ? separatedStart_ : mergedStart_;
    if (i + 1 >= starts.size())
        return;
    const StringList& list = listOf(separated, roots);
    for (std::size_t k = starts[i]; k < starts[i + 1]; ++k)
        out.push_back(k < list.size() ? list[k] : std::u16string_view{});
}

void WordLists::appendVerseCoveringText(bool separated, bool roots, std::size_t i,
                                        std::vector<std::u16string_view>& out) const {
    const auto& starts = separated ? separatedStart_ : mergedStart_;
    if (i + 1 >= starts.size())
        return;
    const StringList& list = listOf(separated, roots);
    // The verse's entry range is passed as it stands; an empty range gives an empty view.
    out.push_back(list.coveringText(starts[i], starts[i + 1]));
}

std::vector<std::u16string> WordLists::allLines(bool separated, bool roots) const {
    std::vector<std::u16string> out;
    // The count comes from the merged starts even for the separated lists; a verse index outside
    // the separated starts reads as an empty line.
    out.reserve(verseCount());
    for (std::size_t i = 0; i < verseCount(); ++i)
        out.push_back(verseLine(separated, roots, i));
    return out;
}

std::size_t WordLists::bytes() const {
    // The separated tags add only their spans, 8 bytes each (two 32-bit fields), because their
    // characters sit in tags_'s buffer, which is already counted. The start vectors count by
    // capacity, which is the memory they hold.
    return tags_.bytes() + roots_.bytes() + separatedRoots_.bytes() + separatedTags_.size() * 8 +
           (mergedStart_.capacity() + separatedStart_.capacity()) * sizeof(std::size_t);
}

} // namespace mizwar
