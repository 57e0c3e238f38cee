/*
 * Splits a word's tag string of the form "/" head "/./" codes into its head segments and code
 * fields, and finds a code's row in the shared code vocabulary.
 */
#include "grammar/tag_string.h"

namespace mizwar {

TagParts splitTagString(std::u16string_view tag) {
    TagParts parts;
    if (tag.size() < 2 || tag.front() != u'/' || tag.back() != u'/')
        return parts;
    bool inCodes = false;
    size_t start = 1;
    while (start < tag.size()) {
        // The closing "/" checked above means find never returns npos here, so each field ends at
        // a real separator.
        const size_t end = tag.find(u'/', start);
        const std::u16string_view field = tag.substr(start, end - start);
        start = end + 1;
        if (field.empty())
            return parts;
        if (field == u"." && !inCodes) {
            inCodes = true;
            continue;
        }
        (inCodes ? parts.codes : parts.head).push_back(field);
    }
    parts.valid = inCodes && !parts.head.empty();
    return parts;
}

const CodeEntry* codeEntryOf(std::u16string_view code) {
    const auto& vocabulary = CodeVocabulary::instance();
    const auto row = vocabulary.indexOf(code);
    return row ? &vocabulary.at(*row) : nullptr;
}

} // namespace mizwar
