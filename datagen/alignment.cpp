#include "alignment.h"

#include "text_rules.h"

#include <algorithm>
#include <limits>

namespace mizwar::datagen {

std::u16string alignmentKey(std::u16string_view word) {
    std::u16string key;
    for (char16_t c : word) {
        switch (c) {
        case 0x0627: // alef forms and hamza: spelt differently in the two orthographies
        case 0x0623:
        case 0x0625:
        case 0x0622:
        case 0x0671:
        case 0x0621:
            break;
        case 0x0649:
        case 0x0626:
            key += u'\u064A';
            break;
        case 0x0624:
            key += u'\u0648';
            break;
        case 0x0629:
            key += u'\u0647';
            break;
        default:
            if (isLetter(c) && c != 0x0640)
                key += c;
        }
    }
    return key;
}

namespace {

int editDistance(std::u16string_view a, std::u16string_view b) {
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = static_cast<int>(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        int diag = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

} // namespace

std::vector<int> alignWords(const std::vector<std::u16string>& from,
                            const std::vector<std::u16string>& to) {
    const size_t n = from.size(), m = to.size();
    std::vector<std::u16string> a(n), b(m);
    for (size_t i = 0; i < n; ++i)
        a[i] = alignmentKey(from[i]);
    for (size_t j = 0; j < m; ++j)
        b[j] = alignmentKey(to[j]);

    // cost[i][j]: best cost of aligning from[i..] with to[j..]; step = the move taken there.
    // Costs are doubled edit distances; joining two words costs a little more than skipping a
    // word that matches nothing, so only words that share letters are joined.
    // Moves: 1 one-to-one, 2 one-to-two, 3 two-to-one, 4 skip a `from` word, 5 skip a `to` word.
    constexpr int kInf = std::numeric_limits<int>::max() / 4;
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, kInf));
    std::vector<std::vector<char>> step(n + 1, std::vector<char>(m + 1, 0));
    cost[n][m] = 0;
    for (size_t i = n + 1; i-- > 0;) {
        for (size_t j = m + 1; j-- > 0;) {
            if (i == n && j == m)
                continue;
            int best = kInf;
            char move = 0;
            auto consider = [&](int c, char mv) {
                if (c < best) {
                    best = c;
                    move = mv;
                }
            };
            if (i < n && j < m)
                consider(2 * editDistance(a[i], b[j]) + cost[i + 1][j + 1], 1);
            if (i < n && j + 1 < m)
                consider(2 * editDistance(a[i], b[j] + b[j + 1]) + 3 + cost[i + 1][j + 2], 2);
            if (i + 1 < n && j < m)
                consider(2 * editDistance(a[i] + a[i + 1], b[j]) + 3 + cost[i + 2][j + 1], 3);
            if (i < n)
                consider(2 * static_cast<int>(a[i].size()) + 2 + cost[i + 1][j], 4);
            if (j < m)
                consider(2 * static_cast<int>(b[j].size()) + 2 + cost[i][j + 1], 5);
            cost[i][j] = best;
            step[i][j] = move;
        }
    }

    std::vector<int> result(n, -1);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        switch (step[i][j]) {
        case 1:
            result[i] = static_cast<int>(j);
            ++i;
            ++j;
            break;
        case 2:
            result[i] = static_cast<int>(j);
            ++i;
            j += 2;
            break;
        case 3:
            result[i] = static_cast<int>(j); // the second `from` word starts inside to[j]
            i += 2;
            ++j;
            break;
        case 4:
            ++i;
            break;
        default:
            ++j;
            break;
        }
    }
    return result;
}

} // namespace mizwar::datagen
