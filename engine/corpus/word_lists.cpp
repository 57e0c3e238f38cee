#include "corpus/word_lists.h"

#include "corpus/line_transforms.h"

#include <string_view>

namespace mizwar {

namespace {

constexpr std::u16string_view kWawTag = u"/و/";
constexpr std::u16string_view kWawFathaTag = u"/وَ/";

} // namespace

void separateWawEntries(const std::vector<std::u16string>& tags,
                        const std::vector<std::u16string>& roots,
                        std::vector<std::u16string>& separatedTags,
                        std::vector<std::u16string>& separatedRoots) {
    separatedTags.clear();
    separatedRoots.clear();
    separatedTags.reserve(tags.size() + tags.size() / 8);
    separatedRoots.reserve(tags.size() + tags.size() / 8);
    static const std::u16string kNoRoot;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::u16string& tag = tags[i];
        const std::u16string& root = i < roots.size() ? roots[i] : kNoRoot;
        const std::u16string_view view = tag;
        if (view.starts_with(kWawTag)) {
            separatedTags.emplace_back(kWawTag);
            separatedRoots.emplace_back(u"و");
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

WordLists::WordLists(std::vector<std::u16string> tags, std::vector<std::u16string> roots,
                     const std::vector<std::u16string>& uthmaniMerged,
                     const std::vector<std::u16string>& uthmaniSeparated)
    : tags_(std::move(tags)), roots_(std::move(roots)) {
    separateWawEntries(tags_, roots_, separatedTags_, separatedRoots_);
    mergedVerseTags_ = perVerseWordLines(uthmaniMerged, tags_);
    mergedVerseRoots_ = perVerseWordLines(uthmaniMerged, roots_);
    separatedVerseTags_ = perVerseWordLines(uthmaniSeparated, separatedTags_);
    separatedVerseRoots_ = perVerseWordLines(uthmaniSeparated, separatedRoots_);
}

} // namespace mizwar
