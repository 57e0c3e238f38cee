/*
 * Splits a text into word views and counts their distinct forms in order of first appearance,
 * using an open-addressing table with linear probing. WordTokens returns views into the caller's
 * text, and DistinctCounter keeps those same views, so that text must outlive every result built
 * from them. An element of up to four units is keyed by its packed units and its length, which is
 * exact. A longer one is keyed by a hash, and a match is confirmed by comparing the texts.
 */
#include "sorting/element_tokens.h"

#include "counting/letter_classes.h"

#include <cstdint>

namespace mizwar {

bool WordTokenChar(char16_t c) {
    return LetterChar(c) || InSet(Marks10, c);
}

std::vector<std::u16string_view> WordTokens(std::u16string_view text, std::size_t start) {
    std::vector<std::u16string_view> words;
    std::size_t begin = 0;
    bool inWord = false;
    // A run still open when the loop ends is pushed after it. For example, "ab c" gives "ab" when
    // the space is reached at i = 2, and gives "c" after the loop.
    for (std::size_t i = start; i < text.size(); ++i) {
        const bool member = WordTokenChar(text[i]);
        if (member && !inWord) {
            begin = i;
            inWord = true;
        } else if (!member && inWord) {
            words.push_back(text.substr(begin, i - begin));
            inWord = false;
        }
    }
    if (inWord)
        words.push_back(text.substr(begin));
    return words;
}

namespace {

// FNV-1a over the code units: the elements are short (a code, a root, a word).
std::uint64_t shortTextHash(std::u16string_view s) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char16_t c : s) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h ^ (h >> 29);
}

// Where a key starts looking in the table: its bits mixed so that the low ones vary.
std::size_t slotOf(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}

} // namespace

// The mask works only because the slot count is a power of two; grow keeps it one by doubling.
DistinctCounter::DistinctCounter() : slots_(1024), mask_(1023) {}

void DistinctCounter::grow() {
    std::vector<Slot> bigger(slots_.size() * 2);
    const std::size_t mask = bigger.size() - 1;
    for (const Slot& s : slots_) {
        if (s.at == 0)
            continue;
        std::size_t i = slotOf(s.key) & mask;
        // Probing always ends, because the doubled table is at most a quarter full here.
        while (bigger[i].at != 0)
            i = (i + 1) & mask;
        bigger[i] = s;
    }
    slots_ = std::move(bigger);
    mask_ = mask;
}

void DistinctCounter::add(std::u16string_view e, std::uint64_t packedKey) {
    ++total_;
    const bool packed = e.size() <= 4;
    const std::uint64_t key = packed ? packedKey : shortTextHash(e);
    const auto length = static_cast<std::uint32_t>(e.size());
    for (std::size_t i = slotOf(key) & mask_;; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (s.at == 0) {
            distinct_.push_back({e, 1, total_});
            // `at` is 1-based so that 0 can mean a free slot. total_ is already incremented, so
            // firstOccurrence is also 1-based.
            s = {key, length, static_cast<std::uint32_t>(distinct_.size())};
            // Growing once the table is more than half full keeps probes short and ensures the
            // probe loop always meets a free slot.
            if (distinct_.size() * 2 > slots_.size())
                grow();
            return;
        }
        // Packed keys are exact, so the text is read only for elements longer than four units,
        // whose hashes can collide.
        if (s.key == key && s.length == length && (packed || distinct_[s.at - 1].element == e)) {
            ++distinct_[s.at - 1].count;
            return;
        }
    }
}

std::vector<DistinctElement> CountDistinct(const std::vector<std::u16string_view>& occurrences) {
    DistinctCounter counter;
    for (const std::u16string_view e : occurrences)
        counter.add(e);
    return counter.take();
}

} // namespace mizwar
