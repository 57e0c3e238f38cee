#include "counting/prime_factorisation.h"

#include "counting/number_text.h"

#include <cmath>

namespace mizwar {

namespace {

// The largest r with r * r <= n, for n >= 0, without overflow.
std::int64_t integerSquareRoot(std::int64_t n) {
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    // The double may be one off either way near the top of the range.
    while (r > 0 && r > n / r)
        --r;
    while (r + 1 <= n / (r + 1))
        ++r;
    return r;
}

} // namespace

bool IsPrime(std::int64_t v) {
    if (v < 3)
        return v == 2;
    if (v % 2 == 0 || v % 3 == 0)
        return v == 3;
    // `d <= v / d` is d * d <= v without overflow, also for v near the 64-bit maximum.
    for (std::int64_t d = 5; d <= v / d; d += 6)
        if (v % d == 0 || v % (d + 2) == 0)
            return false;
    return true;
}

PrimeFactorisation::PrimeFactorisation(std::int64_t n) : rest_(n), divisor_(5), root_(0) {
    if (n < 2) {
        rest_ = 1;
        complete_ = true;
        return;
    }
    divideOut(2);
    divideOut(3);
    root_ = integerSquareRoot(rest_);
}

void PrimeFactorisation::divideOut(std::int64_t d) {
    while (rest_ % d == 0) {
        factors_.push_back(d);
        rest_ /= d;
    }
}

void PrimeFactorisation::finish() {
    // No divisor up to the square root is left: what remains is 1 or a prime.
    if (rest_ > 1)
        factors_.push_back(rest_);
    rest_ = 1;
    complete_ = true;
}

bool PrimeFactorisation::advance(std::int64_t rounds) {
    if (complete_)
        return true;
    // The number and the divisor in locals, so that the loop runs in registers.
    std::int64_t n = rest_;
    std::int64_t d = divisor_;
    for (; rounds > 0; --rounds) {
        // The stop test as a quotient: d * d would overflow once d passes 3,037,000,499, which
        // happens for the primes near the top of the 64-bit range.
        if (d > n / d) {
            rest_ = n;
            divisor_ = d;
            finish();
            return true;
        }
        if (n % d == 0 || n % (d + 2) == 0) {
            rest_ = n;
            divideOut(d);
            divideOut(d + 2);
            n = rest_;
            root_ = integerSquareRoot(n);
        }
        d += 6;
    }
    rest_ = n;
    divisor_ = d;
    return false;
}

std::u16string PrimeFactorisation::text() const {
    std::u16string out;
    for (std::int64_t f : factors_) {
        if (!out.empty())
            out += u'.';
        out += DecimalText(f);
    }
    return out;
}

int PrimeFactorisation::percent() const {
    if (complete_)
        return 100;
    if (root_ <= 0)
        return 0;
    const std::int64_t p = divisor_ >= root_ ? 99 : divisor_ * 100 / root_;
    return static_cast<int>(p > 99 ? 99 : p);
}

} // namespace mizwar
