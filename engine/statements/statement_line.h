#pragma once

// One line of a statement in the panel «بيانات»: a labelled number followed by its prime factors
// ("الكلمات 12 = 2.2.3"), or a line of text only (a heading, a separator, an empty line).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mizwar {

struct StatementLine {
    // The label with its own trailing spaces, or the whole text of a line without a number.
    std::u16string label;
    std::optional<std::int64_t> value;

    // The prime factors of the value ("2.2.3"), empty for a line without a number.
    std::u16string factors() const;
    // The line as the panel shows it: label, the number, " = " and its factors.
    std::u16string text() const;

    bool operator==(const StatementLine&) const = default;
};

using StatementLines = std::vector<StatementLine>;

// Builders of the lines, in the order the statements write them.
inline void addNumber(StatementLines& lines, std::u16string label, std::int64_t value) {
    lines.push_back({std::move(label), value});
}
inline void addText(StatementLines& lines, std::u16string text) {
    lines.push_back({std::move(text), std::nullopt});
}
// A number that closes a group: the number, an empty line and a rule.
void addNumberAndRule(StatementLines& lines, std::u16string label, std::int64_t value);

inline constexpr std::u16string_view kStatementRule = u"--------------";

} // namespace mizwar
