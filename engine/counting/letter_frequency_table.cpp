/*
 * Keeps a tally of keys in first-appearance order. build feeds either raw characters or
 * per-position keys to add. The index for a key in U+0600..U+06FF is an array slot, and the index
 * for any other key is a hash-map entry. Both point into the one entries_ vector, which countOf
 * reads through the same two indexes.
 */
#include "counting/letter_frequency_table.h"

#include "counting/counting_primitives.h"

namespace mizwar {

LetterFrequencyTable LetterFrequencyTable::build(std::u16string_view text,
                                                 const CountingOptions& options) {
    LetterFrequencyTable table;
    if (options.marksInLetterBox) {
        for (char16_t c : text)
            table.add(c);
        return table;
    }
    const LetterKeyTable keys(options);
    for (std::size_t i = 0; i < text.size(); ++i)
        table.add(keys.at(text, i));
    return table;
}

void LetterFrequencyTable::add(char16_t key) {
    if (key == kNoLetterKey) {
        ++uncounted_;
        return;
    }
    if (key >= 0x0600 && key < 0x0700) {
        std::int32_t& at = arabicIndex_[key - 0x0600u];
        // A value of -1 marks an unseen key: its entry is appended now, so its position records
        // its first appearance.
        if (at < 0) {
            at = static_cast<std::int32_t>(entries_.size());
            entries_.push_back({key, 0});
        }
        ++entries_[static_cast<std::size_t>(at)].count;
        return;
    }
    const auto [it, inserted] = otherIndex_.try_emplace(key, entries_.size());
    if (inserted)
        entries_.push_back({key, 0});
    ++entries_[it->second].count;
}

std::int64_t LetterFrequencyTable::countOf(char16_t key) const {
    if (key == kNoLetterKey)
        return 0;
    if (key >= 0x0600 && key < 0x0700) {
        const std::int32_t at = arabicIndex_[key - 0x0600u];
        return at < 0 ? 0 : entries_[static_cast<std::size_t>(at)].count;
    }
    const auto it = otherIndex_.find(key);
    return it == otherIndex_.end() ? 0 : entries_[it->second].count;
}

} // namespace mizwar
