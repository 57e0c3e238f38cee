#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace mizwar {

// One row of the code table: a grammatical code and its Arabic description.
struct CodeEntry {
    std::u16string_view code;
    std::u16string_view description;
};

// The program's vocabulary of grammatical codes: 599 rows in table order. A code is looked for
// in a word's tag string as a slash-delimited segment. Codes are unique except "هَا" (ها التنبيه),
// which stands in rows 513 and 589.
class CodeVocabulary {
public:
    static const CodeVocabulary& instance();

    // Row numbers are 1-based as the codes window shows them; `at` takes a 0-based index.
    size_t size() const { return rows_.size(); }
    const CodeEntry& at(size_t index) const { return rows_.at(index); }
    const std::vector<CodeEntry>& rows() const { return rows_; }

    // The 0-based index of the first row holding `code`, if any.
    std::optional<size_t> indexOf(std::u16string_view code) const;

private:
    CodeVocabulary();
    std::vector<CodeEntry> rows_;
};

} // namespace mizwar
