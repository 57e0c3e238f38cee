/*
 * Holds the verse lists of interrogative-ma modes '1' and '2' and maps a verse's place in its
 * list, with the script and waw mode, to its entry in ma_istifhamia.
 */
#include "corpus/interrogative_ma.h"

#include <array>

namespace mizwar {

namespace {

// 2:246, 4:75, 4:88, 5:84, 6:119, 8:34, 9:38, 10:35, 12:11, 14:12, 15:32, 27:20, 36:22, 37:25,
// 37:92, 37:154, 38:62, 40:41, 57:8, 57:10, 68:36, 71:13, 74:49, 84:20, 99:3.
constexpr std::array<VerseNo, 25> kJoinedVerses{
    253,  568,  581,  753,  908,  1194, 1273, 1399, 1607, 1762, 1834, 3179, 3727,
    3813, 3880, 3942, 4032, 4174, 5083, 5085, 5307, 5432, 5544, 5904, 6141};
// 4:78, 18:49, 25:7, 70:36.
constexpr std::array<VerseNo, 4> kSeparatedVerses{571, 2189, 2862, 5411};

} // namespace

std::span<const VerseNo> InterrogativeMaTable::verses(InterrogativeMaMode mode) {
    switch (mode) {
    case InterrogativeMaMode::Joined:
        return kJoinedVerses;
    case InterrogativeMaMode::Separated:
        return kSeparatedVerses;
    case InterrogativeMaMode::AsStored:
        break;
    }
    // AsStored, and any value the cases do not name, gives an empty span, so entryIndex finds no k
    // in range and answers -1.
    return {};
}

int InterrogativeMaTable::entryIndex(InterrogativeMaMode mode, int k, bool firstScript,
                                     WawMode waw) {
    const int n = static_cast<int>(verses(mode).size());
    if (k < 0 || k >= n)
        return -1;
    // The entries come in four blocks of n: Uthmani merged, Uthmani separated, first script
    // merged, first script separated; mode '2' follows the 100 entries of mode '1'.
    const int base = mode == InterrogativeMaMode::Joined ? 0 : 100;
    // Worked: mode '2', k = 2, first script, separated waw gives block 3 and 100 + 3*4 + 2 = 114;
    // k = 3 there gives 115, so the two modes fill all 116 entries.
    const int block = (firstScript ? 2 : 0) + (waw == WawMode::Separated ? 1 : 0);
    return base + block * n + k;
}

} // namespace mizwar
