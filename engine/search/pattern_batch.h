#pragma once

// Many patterns counted over the same texts (the verses of the table, the lines of the corpus)
// in one go, as the element lists and the sorting window need: for each pattern, the texts that
// hold a counted hit and how many. The counts are those of one matcher call per pattern and text;
// what is saved is the calls on texts that cannot hold a hit. An index of the texts says, for
// each character, which texts hold it; a text that lacks every character one letter of the
// pattern stands for is passed over without a call, and so is a text that lacks every pair of
// characters two neighbouring letters of the pattern stand for (read with the marks between them
// passed over).

#include "search/compiled_query.h"
#include "search/search_options.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mizwar {

// How many counted hits one pattern has in one text (0-based index into the texts).
struct TextCount {
    int text = 0;
    int count = 0;
    bool operator==(const TextCount&) const = default;
};

class PatternBatch {
public:
    // Indexes `texts`, which must outlive the batch and stay unchanged.
    explicit PatternBatch(std::span<const std::u16string> texts);

    // For each pattern (compiled, as CompiledQuery::Pattern), the texts with at least one
    // counted hit under `options` and the classes of `query`, in text order.
    std::vector<std::vector<TextCount>> count(std::span<const std::u16string> patterns,
                                              const SearchOptions& options,
                                              const CompiledQuery& query) const;

    // The texts that may hold a hit of `pattern`, as a bit set (bit i of word i / 64).
    std::vector<std::uint64_t> mayHold(std::u16string_view pattern, const SearchOptions& options,
                                       const CompiledQuery& query) const;

private:
    const std::vector<std::uint64_t>& textsHolding(char16_t c) const;

    static constexpr char16_t kLow = 0x0700;
    std::span<const std::u16string> texts_;
    std::size_t words_ = 0; // 64-bit words of one bit set
    // The texts holding each character: below kLow by the character, the rare others by a map;
    // empty for a character no text holds.
    std::vector<std::vector<std::uint64_t>> low_;
    std::unordered_map<char16_t, std::vector<std::uint64_t>> high_;
    std::vector<std::uint64_t> none_;
    // The texts holding each pair of neighbouring characters below kLow, the marks and "/"
    // between them passed over: a small number for each such character, a slot for each pair
    // of numbers met (-1: none), and for each 64 texts one word per slot (shorter rows read as
    // 0), so that filling the index writes near the texts it reads.
    std::vector<int> number_;
    int numbers_ = 0;
    std::vector<int> pairSlot_;
    int pairSlots_ = 0;
    std::vector<std::vector<std::uint64_t>> pairRows_;
};

} // namespace mizwar
