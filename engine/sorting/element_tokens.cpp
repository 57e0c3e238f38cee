#include "sorting/element_tokens.h"

#include "counting/letter_classes.h"

#include <unordered_map>

namespace mizwar {

bool WordTokenChar(char16_t c) {
    return LetterChar(c) || InSet(Marks10, c);
}

std::vector<std::u16string_view> WordTokens(std::u16string_view text, std::size_t start) {
    std::vector<std::u16string_view> words;
    std::size_t begin = 0;
    bool inWord = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        const bool member = WordTokenChar(text[i]);
        if (member && !inWord) {
            begin = i;
            inWord = true;
        } else if (!member && inWord) {
            words.push_back(text.substr(begin, i - begin));
            inWord = false;
        }
    }
    if (inWord)
        words.push_back(text.substr(begin));
    return words;
}

std::vector<DistinctElement> CountDistinct(const std::vector<std::u16string_view>& occurrences) {
    std::vector<DistinctElement> distinct;
    std::unordered_map<std::u16string_view, std::size_t> index;
    index.reserve(occurrences.size() / 2 + 1);
    std::int64_t n = 0;
    for (const std::u16string_view e : occurrences) {
        ++n;
        const auto [at, fresh] = index.try_emplace(e, distinct.size());
        if (fresh)
            distinct.push_back({e, 1, n});
        else
            ++distinct[at->second].count;
    }
    return distinct;
}

} // namespace mizwar
