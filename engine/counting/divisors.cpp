#include "counting/divisors.h"

namespace mizwar {

std::vector<std::int64_t> Divisors(std::int64_t n) {
    std::vector<std::int64_t> small;
    std::vector<std::int64_t> large;
    // `i <= n / i` is i * i <= n without overflow.
    for (std::int64_t i = 1; n >= 1 && i <= n / i; ++i) {
        if (n % i != 0)
            continue;
        small.push_back(i);
        if (n / i != i)
            large.push_back(n / i);
    }
    // The partners came largest first.
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

} // namespace mizwar
