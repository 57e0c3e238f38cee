#pragma once

// `CopyColumn`: one visible column of the verse table, header first, one cell a line, chosen by
// its number counted from 1 in display order.

#include <optional>
#include <string>
#include <string_view>

namespace mizwar {

class VerseTable;

inline constexpr std::u16string_view kColumnNumberPrompt = u"أدخل رقم العمود";
inline constexpr std::u16string_view kWrongColumnNumber = u"الرقم الذي كتبته غير صحيح";

// The table column shown at display place `place` (from 1): verse mode 1..6, surah mode 0..6,
// then the percentage and the repetition columns while they are shown. Nothing beyond them.
std::optional<int> visibleTableColumn(const VerseTable& table, int place);

// The column's text for the answer to kColumnNumberPrompt, or nothing when the answer is not
// the digits of a visible column (then kWrongColumnNumber is said).
std::optional<std::u16string> CopyColumn(const VerseTable& table, std::u16string_view answer);

} // namespace mizwar
