#pragma once

#include <string>
#include <vector>

namespace mizwar::datagen {

// The comparison key of a word for aligning two spellings of one verse: its consonant skeleton
// (marks, alef forms, hamza and small signs dropped; ى ئ to ي, ؤ to و, ة to ه).
std::u16string alignmentKey(std::u16string_view word);

// Aligns the words of one verse in two spellings (Uthmani `from`, standard `to`), which need not
// be word for word alike: a word may stand for two of the other ("يَٰٓأَيُّهَا" / "يَا أَيُّهَا").
// The result gives, for each word of `from`, the index of the first word of `to` that begins the
// same stretch of text, or -1 where no word of `to` begins with it. Deterministic: equal costs
// are resolved in a fixed order.
std::vector<int> alignWords(const std::vector<std::u16string>& from,
                            const std::vector<std::u16string>& to);

} // namespace mizwar::datagen
