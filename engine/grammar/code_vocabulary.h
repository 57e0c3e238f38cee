#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace mizwar {

// One row of the code table: a grammatical code, its Arabic description (what the codes window
// shows), the class of source it is derived from and the rule by which the carried data marks a
// word with it (UTF-8, for the data report and the tags command). The description says what the
// rule marks; datagen emits a code only by the rule of its row.
struct CodeEntry {
    std::u16string_view code;
    std::u16string_view description;
    // 'A' corpus morphology, 'B' corpus treebank (part of the text), 'C' the vocalised text,
    // 'D' lemma, root, verb form or pattern, 'E' not derivable (the rule says why).
    char codeClass = 'E';
    std::string_view rule;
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
