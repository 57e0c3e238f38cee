#pragma once

// The temporary memory of the verse table's menu: one mark for every verse and one for every
// surah, all clear at start, kept while the program runs (across switches between verses and
// surahs) and never written to disk. Each memory command works on the marks of the table's mode.

#include "corpus/corpus_types.h"
#include "table/result_row.h"

#include <cstdint>
#include <vector>

namespace mizwar {

class TemporaryMemory {
public:
    TemporaryMemory()
        : verses_(static_cast<std::size_t>(kVerseTotal) + 1, false),
          surahs_(static_cast<std::size_t>(kSurahTotal) + 1, false) {}

    // `key`: a VerseNo in verse mode, a SurahNo in surah mode; keys outside the mode's range are
    // never marked.
    bool isSet(TableMode mode, int key) const {
        const auto& marks = of(mode);
        return key >= 1 && static_cast<std::size_t>(key) < marks.size() &&
               marks[static_cast<std::size_t>(key)];
    }
    void set(TableMode mode, int key) {
        auto& marks = of(mode);
        if (key >= 1 && static_cast<std::size_t>(key) < marks.size())
            marks[static_cast<std::size_t>(key)] = true;
    }
    // Clears every mark of `mode`; the other mode's marks stay.
    void clear(TableMode mode) { of(mode).assign(of(mode).size(), false); }
    // The marked keys of `mode` in ascending order.
    std::vector<int> marked(TableMode mode) const {
        std::vector<int> keys;
        const auto& marks = of(mode);
        for (std::size_t k = 1; k < marks.size(); ++k)
            if (marks[k])
                keys.push_back(static_cast<int>(k));
        return keys;
    }
    bool any(TableMode mode) const {
        const auto& marks = of(mode);
        for (std::size_t k = 1; k < marks.size(); ++k)
            if (marks[k])
                return true;
        return false;
    }
    // Both lists of marks as one number: 0 when no mark of either mode is set.
    std::uint64_t fingerprint() const {
        if (!any(TableMode::Verses) && !any(TableMode::Surahs))
            return 0;
        std::uint64_t hash = 14695981039346656037ull;
        for (const auto* marks : {&verses_, &surahs_})
            for (std::size_t k = 0; k < marks->size(); ++k) {
                hash ^= (*marks)[k] ? k + 1 : 0;
                hash *= 1099511628211ull;
            }
        return hash == 0 ? 1 : hash;
    }

private:
    std::vector<bool>& of(TableMode mode) { return mode == TableMode::Verses ? verses_ : surahs_; }
    const std::vector<bool>& of(TableMode mode) const {
        return mode == TableMode::Verses ? verses_ : surahs_;
    }

    std::vector<bool> verses_;
    std::vector<bool> surahs_;
};

} // namespace mizwar
