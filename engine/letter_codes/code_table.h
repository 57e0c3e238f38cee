#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mizwar {

// The number of rows of a code table: 36 letters and 10 marks.
inline constexpr std::size_t kCodeRows = 46;
inline constexpr std::size_t kCodeLetterRows = 36;

// The character of each row, in row order. Row numbers shown to the user and written in the
// files are 1-based (row 1 is ا); the index into this text is the row number minus one.
//   rows 1-28: ا ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف ق ك ل م ن ه و ي
//   rows 29-36: ء أ إ آ ى ئ ؤ ة
//   rows 37-46: fatha, fathatan, damma, dammatan, kasra, kasratan, shadda, sukun,
//               dagger alef (U+0670), small yeh (U+06E6)
inline constexpr std::u16string_view kCodeRowCharacters =
    u"ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآىئؤة"
    u"\u064E\u064B\u064F\u064C\u0650\u064D\u0651\u0652\u0670\u06E6";
static_assert(kCodeRowCharacters.size() == kCodeRows);

// 1-based row numbers of the rows the code value treats specially.
inline constexpr std::size_t kRowYa = 28;          // ي
inline constexpr std::size_t kRowHamza = 29;       // ء
inline constexpr std::size_t kRowAlefMaqsura = 33; // ى

// The 0-based index of a character's row, or nothing for a character without a row.
std::optional<std::size_t> codeRowIndexOf(char16_t c);

// CodeTable: the number the user gave each letter and mark, one signed 32-bit value per row.
// A table never loaded holds 46 zeros.
struct CodeTable {
    std::array<std::int32_t, kCodeRows> values{};

    // The value of a 1-based row number (1 to 46).
    std::int32_t row(std::size_t rowNumber) const { return values.at(rowNumber - 1); }

    // The value of a character's row, 0 for a character without a row.
    std::int32_t valueOf(char16_t c) const;

    friend bool operator==(const CodeTable&, const CodeTable&) = default;
};

} // namespace mizwar
