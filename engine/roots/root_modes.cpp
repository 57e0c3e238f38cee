/*
 * Applies the root combination modes to one row. RootMatchTable records each item's matches twice:
 * as a grid for at() and as an ascending word list per item. ApplyRootMode dispatches to
 * atLeastOne, allTogether, inOrder or FindRootBlocks. Each returns a count, positive when the row
 * is accepted, and the words taken with the item each was taken for.
 */
#include "roots/root_modes.h"

#include "roots/root_query.h"

#include <algorithm>

namespace mizwar {

// Tag 11 is not a root mode.
bool isRootMode(int tag) {
    return (tag >= 1 && tag <= 10) || tag == 12;
}

// Negative sizes become 0. Cells are stored item by item, so cell (i, w) sits at i*words+w.
RootMatchTable::RootMatchTable(int items, int words)
    : items_(std::max(items, 0)), words_(std::max(words, 0)),
      cells_(static_cast<std::size_t>(items_) * static_cast<std::size_t>(words_), 0),
      byItem_(static_cast<std::size_t>(items_)) {}

// Setting a cell twice changes nothing, so an item's list holds each word once. Inserting at
// upper_bound keeps the list ascending in whatever order words are set.
void RootMatchTable::set(int item, int word) {
    std::uint8_t& cell = cells_[static_cast<std::size_t>(item) * static_cast<std::size_t>(words_) +
                                static_cast<std::size_t>(word)];
    if (cell)
        return;
    cell = 1;
    auto& list = byItem_[static_cast<std::size_t>(item)];
    list.insert(std::upper_bound(list.begin(), list.end(), word), word);
}

std::vector<RootBlock> FindRootBlocks(int mode, const RootMatchTable& table) {
    std::vector<RootBlock> blocks;
    const int n = table.items();
    const int words = table.words();
    if (n == 0 || !isRootBlockMode(mode))
        return blocks;
    const bool ordered = mode == 7 || mode == 8;
    const bool overlap = mode == 5 || mode == 7;
    std::vector<char> used(static_cast<std::size_t>(n));
    int s = 0;
    while (s + n <= words) {
        RootBlock block;
        block.start = s;
        std::fill(used.begin(), used.end(), 0);
        bool complete = true;
        for (int k = 0; k < n; ++k) {
            const int w = s + k;
            int taken = -1;
            if (ordered) {
                if (table.at(k, w))
                    taken = k;
            } else {
                // This assignment is greedy. Take items A and B, with word 0 matching both and
                // word 1 matching only A. Word 0 takes A, word 1 finds no unused item, and the
                // attempt fails although B then A would fit.
                for (int i = 0; i < n; ++i) {
                    if (!used[static_cast<std::size_t>(i)] && table.at(i, w)) {
                        taken = i;
                        break;
                    }
                }
            }
            if (taken < 0) {
                complete = false;
                break;
            }
            used[static_cast<std::size_t>(taken)] = 1;
            block.items.push_back(taken);
        }
        if (!complete) {
            ++s;
            continue;
        }
        blocks.push_back(std::move(block));
        s += overlap ? 1 : n;
    }
    return blocks;
}

namespace {

std::int64_t sizeOf(const std::vector<int>& v) {
    return static_cast<std::int64_t>(v.size());
}

void markAll(RootModeResult& r, const std::vector<int>& words, int item) {
    for (int w : words)
        r.marks.push_back({w, item});
}

// Modes 1, 12 and 10: at least one item.
RootModeResult atLeastOne(int mode, const RootMatchTable& t,
                          const std::vector<std::int64_t>& prefixes) {
    RootModeResult r;
    bool anyPrefix = false, prefixHeld = false;
    std::vector<char> taken(static_cast<std::size_t>(t.words()));
    for (int i = 0; i < t.items(); ++i) {
        const std::vector<int>& words = t.wordsOf(i);
        std::int64_t found = sizeOf(words);
        // In mode 10 a word already taken by an earlier item is neither counted nor marked again.
        if (mode == root_mode::AtLeastOnePositionOnce) {
            found = 0;
            for (int w : words) {
                if (taken[static_cast<std::size_t>(w)])
                    continue;
                taken[static_cast<std::size_t>(w)] = 1;
                r.marks.push_back({w, i});
                ++found;
            }
        } else {
            markAll(r, words, i);
        }
        const std::int64_t prefix = prefixes[static_cast<std::size_t>(i)];
        if (prefix != kNoRootCount) {
            anyPrefix = true;
            if (found == prefix)
                prefixHeld = true;
        }
        // Take item A matching words 1 and 3, and item B matching word 3. Mode 1 counts 3, mode 10
        // counts 2 (B finds nothing new), and mode 12 counts 2 (one per item that found a word).
        if (mode == root_mode::AtLeastOneRootOnce)
            r.count += found > 0 ? 1 : 0;
        else
            r.count += found;
    }
    // If any item carries a prefix, at least one prefixed item must have found exactly that many
    // words, or the whole row is rejected.
    if (anyPrefix && !prefixHeld)
        r = {};
    return r;
}

// Modes 2 and 9: every item.
RootModeResult allTogether(int mode, const RootMatchTable& t,
                           const std::vector<std::int64_t>& prefixes) {
    RootModeResult r;
    std::vector<char> taken(static_cast<std::size_t>(t.words()));
    for (int i = 0; i < t.items(); ++i) {
        const std::vector<int>& words = t.wordsOf(i);
        std::int64_t found = 0;
        if (mode == root_mode::AllTogetherPositionOnce) {
            for (int w : words) {
                if (taken[static_cast<std::size_t>(w)])
                    continue;
                taken[static_cast<std::size_t>(w)] = 1;
                r.marks.push_back({w, i});
                ++found;
            }
        } else {
            found = sizeOf(words);
            markAll(r, words, i);
        }
        const std::int64_t prefix = prefixes[static_cast<std::size_t>(i)];
        // Every item must find a word, and exactly its prefix's number when one is written. The
        // first failure rejects the row. In mode 9 an earlier item's words are gone, so two items
        // matching only word 2 reject the row.
        const bool held = prefix == kNoRootCount ? found > 0 : found == prefix && found > 0;
        if (!held)
            return {};
        r.count += found;
    }
    return r;
}

// Modes 3 and 4: the items in order.
RootModeResult inOrder(int mode, const RootMatchTable& t) {
    RootModeResult r;
    int position = 0;
    int previousTaken = -1;
    for (int i = 0; i < t.items(); ++i) {
        const std::vector<int>& words = t.wordsOf(i);
        // Take A matching word 4, and B matching words 1 and 6. Mode 3 takes 4 then 6. Mode 4
        // rejects the row, because B's first word, 1, precedes 4.
        if (mode == root_mode::InOrderFirstPositions && i > 0 && !words.empty() &&
            words.front() < previousTaken)
            return {};
        // Each item takes its first word after the previous item's word, so a repeated item needs
        // a further word.
        const auto at = std::lower_bound(words.begin(), words.end(), position);
        if (at == words.end())
            return {};
        r.marks.push_back({*at, i});
        previousTaken = *at;
        position = *at + 1;
    }
    r.count = t.items();
    return r;
}

} // namespace

RootModeResult ApplyRootMode(int mode, const RootMatchTable& table,
                             const std::vector<std::int64_t>& countPrefixes) {
    if (table.items() == 0)
        return {};
    switch (mode) {
    case root_mode::AtLeastOne:
    case root_mode::AtLeastOneRootOnce:
    case root_mode::AtLeastOnePositionOnce:
        return atLeastOne(mode, table, countPrefixes);
    case root_mode::AllTogether:
    case root_mode::AllTogetherPositionOnce:
        return allTogether(mode, table, countPrefixes);
    case root_mode::InOrder:
    case root_mode::InOrderFirstPositions:
        return inOrder(mode, table);
    case 5:
    case 6:
    case 7:
    case 8: {
        RootModeResult r;
        // Block modes count blocks and mark every word of each block.
        for (const RootBlock& b : FindRootBlocks(mode, table)) {
            ++r.count;
            for (std::size_t k = 0; k < b.items.size(); ++k)
                r.marks.push_back({b.start + static_cast<int>(k), b.items[k]});
        }
        return r;
    }
    default:
        return {};
    }
}

} // namespace mizwar
