#pragma once

#include <cstdint>
#include <vector>

namespace mizwar {

// Every divisor of n in ascending order, found by trial up to the square root of n (each divisor
// i below it gives its partner n / i; a square root is listed once). Empty for n below 1, whose
// divisors are not a finite list. The cost grows with the square root of n.
std::vector<std::int64_t> Divisors(std::int64_t n);

} // namespace mizwar
