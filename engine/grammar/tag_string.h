#pragma once

#include "grammar/code_vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace mizwar {

// A word's tag string taken apart: "/" head "/./" codes. `valid` is false when the string is not
// of that form (no "." field, an empty field, or no head segment); the parts read so far are kept.
struct TagParts {
    std::vector<std::u16string_view> head;  // prefixes, stem(s), suffixes in writing order
    std::vector<std::u16string_view> codes; // the code fields after "."
    bool valid = false;
};

// The views point into `tag`, which must outlive the result.
TagParts splitTagString(std::u16string_view tag);

// The row of the code table that explains a code or a head segment (prefixes and suffixes are
// codes too), or nullptr when the table does not hold it (a root or a base word).
const CodeEntry* codeEntryOf(std::u16string_view code);

} // namespace mizwar
