#pragma once

// Trial division on 64-bit whole numbers: the primality test shared by the number conditions of
// the program, and the factorisation into primes in steps that a caller can stop between.

#include <cstdint>
#include <string>
#include <vector>

namespace mizwar {

// True when v is a prime number. Values below 2 (0, 1 and every negative value) are not prime.
// Trial division up to the square root: fast for counts, seconds for the largest 64-bit primes.
bool IsPrime(std::int64_t v);

// The factorisation of one number into primes by trial division with 2, 3 and then the numbers
// 6k - 1 and 6k + 1, done in slices: advance() tries a bounded number of divisors and returns, so
// that a caller can show progress or stop between slices. The factors come out in ascending order.
class PrimeFactorisation {
public:
    // n below 2 has no prime factors: the factorisation is complete at once and empty.
    explicit PrimeFactorisation(std::int64_t n);

    // Tries up to `rounds` rounds of the divisors 6k - 1 and 6k + 1 (each round divides the number
    // out fully by both), and returns true once the factorisation is complete.
    bool advance(std::int64_t rounds);

    bool complete() const { return complete_; }
    // The prime factors found so far, ascending; all of them once complete.
    const std::vector<std::int64_t>& factors() const { return factors_; }
    // The factors joined by full stops ("2.2.3"), as the program writes factorisations.
    std::u16string text() const;
    // How far the trial divisors have come towards the square root of what is left, 0 to 100.
    int percent() const;

private:
    void divideOut(std::int64_t d);
    void finish();

    std::int64_t rest_;    // what is still to factorise
    std::int64_t divisor_; // the next 6k - 1 to try
    std::int64_t root_;    // the integer square root of rest_, for percent()
    std::vector<std::int64_t> factors_;
    bool complete_ = false;
};

} // namespace mizwar
