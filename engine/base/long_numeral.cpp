/*
 * Works on numerals kept as digit text: it checks and trims them, divides by a small divisor,
 * converts to binary, counts binary ones, adds and compares. Binary conversion and the ones count
 * both go through numeralToWords, which packs the decimal digits into 64-bit words, least
 * significant first. Division, addition and comparison walk the digit text directly. Functions
 * that do not check their input rely on the caller passing numerals.
 */
#include "base/long_numeral.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace mizwar {

namespace {

// The numeral's value as 64-bit words, least significant first (empty for zero).
// Each step multiplies what was read so far by 10^19 (or less for the first, short chunk) and
// adds the next chunk of digits; the cost is the square of the length divided by about 370.
std::vector<std::uint64_t> numeralToWords(std::string_view numeral) {
    // The 128-bit product lets a word be multiplied by up to 10^19 and a 64-bit carry be added
    // without overflow; the high half becomes the carry into the next word.
    __extension__ using Wide = unsigned __int128;
    constexpr std::size_t kChunk = 19; // 10^19 is the largest power of ten below 2^64
    std::vector<std::uint64_t> words;
    words.reserve(numeral.size() / kChunk + 2);
    std::size_t pos = 0;
    // The first chunk takes the leftover digits so that every later chunk is a full 19: 40 digits
    // give chunks of 2, 19 and 19, and 38 digits give 19 and 19.
    std::size_t chunk = numeral.size() % kChunk;
    if (chunk == 0)
        chunk = kChunk;
    while (pos < numeral.size()) {
        std::uint64_t scale = 1;
        std::uint64_t value = 0;
        for (std::size_t k = 0; k < chunk; ++k) {
            // scale ends as 10^chunk, at most 10^19, which still fits in 64 bits.
            scale *= 10;
            value = value * 10 + static_cast<std::uint64_t>(numeral[pos + k] - '0');
        }
        pos += chunk;
        chunk = kChunk;
        std::uint64_t carry = value;
        // Multiplies the whole number read so far by scale and adds the chunk, carrying from each
        // word into the next; a carry left after the top word opens a new word.
        for (auto& w : words) {
            const Wide t = static_cast<Wide>(w) * scale + carry;
            w = static_cast<std::uint64_t>(t);
            carry = static_cast<std::uint64_t>(t >> 64);
        }
        if (carry != 0)
            words.push_back(carry);
    }
    // Keeps the top word non-zero, which numeralToBinary relies on when it starts printing at the
    // highest set bit.
    while (!words.empty() && words.back() == 0)
        words.pop_back();
    return words;
}

} // namespace

bool isNumeral(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string withoutLeadingZeros(std::string_view numeral) {
    const auto first = numeral.find_first_not_of('0');
    if (first == std::string_view::npos)
        return "0";
    return std::string(numeral.substr(first));
}

std::optional<NumeralDivision> divideNumeral(std::string_view numeral, int divisor) {
    if (!isNumeral(numeral) || divisor < 2 || divisor > 255)
        return std::nullopt;
    // With a divisor below 256 the running remainder times ten plus a digit stays below 2,560,
    // so every quotient digit is a single digit.
    std::string quotient;
    quotient.reserve(numeral.size());
    int r = 0;
    // Example: "1234" by 7 gives quotient digits 0, 1, 7, 6 with remainders 1, 5, 4, 2, so the
    // quotient is "176" and the remainder "2" (176 × 7 + 2 = 1234).
    for (char c : numeral) {
        r = r * 10 + (c - '0');
        quotient.push_back(static_cast<char>('0' + r / divisor));
        r %= divisor;
    }
    return NumeralDivision{withoutLeadingZeros(quotient), std::to_string(r)};
}

std::optional<std::string> numeralToBinary(std::string_view numeral) {
    if (!isNumeral(numeral))
        return std::nullopt;
    const auto words = numeralToWords(numeral);
    if (words.empty())
        return std::string("0");
    std::string bits;
    bits.reserve(words.size() * 64);
    const std::uint64_t top = words.back();
    // The top word starts at its highest set bit, so there are no leading zeros: a top word of 5
    // has 61 leading zeros, starts at b = 2 and prints "101".
    for (int b = 63 - std::countl_zero(top); b >= 0; --b)
        bits.push_back((top >> b) & 1U ? '1' : '0');
    // Every lower word prints all 64 bits so that inner zeros keep their places; the w-- > 0 test
    // visits indices from size - 2 down to 0.
    for (std::size_t w = words.size() - 1; w-- > 0;) {
        for (int b = 63; b >= 0; --b)
            bits.push_back((words[w] >> b) & 1U ? '1' : '0');
    }
    return bits;
}

std::optional<std::uint64_t> binaryOnesOfNumeral(std::string_view numeral) {
    if (!isNumeral(numeral))
        return std::nullopt;
    std::uint64_t ones = 0;
    // An all-zero numeral gives no words and so zero ones.
    for (std::uint64_t w : numeralToWords(numeral))
        ones += static_cast<std::uint64_t>(std::popcount(w));
    return ones;
}

std::string addNumerals(std::string_view a, std::string_view b) {
    std::string sum;
    sum.reserve(std::max(a.size(), b.size()) + 1);
    std::size_t i = a.size();
    std::size_t j = b.size();
    int carry = 0;
    // The loop runs past both inputs while a carry remains: "95" + "7" pushes 2, 0, 1, which
    // reversed is "102".
    while (i > 0 || j > 0 || carry != 0) {
        int d = carry;
        if (i > 0)
            d += a[--i] - '0';
        if (j > 0)
            d += b[--j] - '0';
        sum.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(sum.begin(), sum.end());
    // Leading zeros in the inputs survive into the sum ("007" + "0" builds "007"), so they are
    // stripped here.
    return withoutLeadingZeros(sum);
}

int compareNumerals(std::string_view a, std::string_view b) {
    // An all-zero numeral becomes empty, so "000" equals "0". Without leading zeros a shorter
    // numeral is smaller, and equal lengths compare digit by digit: "0099" against "100" gives -1.
    const auto fa = a.find_first_not_of('0');
    const auto fb = b.find_first_not_of('0');
    const std::string_view ta = fa == std::string_view::npos ? std::string_view{} : a.substr(fa);
    const std::string_view tb = fb == std::string_view::npos ? std::string_view{} : b.substr(fb);
    if (ta.size() != tb.size())
        return ta.size() < tb.size() ? -1 : 1;
    const int c = ta.compare(tb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace mizwar
