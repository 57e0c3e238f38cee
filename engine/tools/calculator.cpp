/*
 * Evaluates a typed arithmetic expression by recursive descent: expression handles + and −, term
 * handles × and ÷, and factor handles signs, parentheses and numbers. A Value stays an exact
 * LongInteger until a decimal part or an inexact division turns it into a long double. The first
 * failure is recorded and every level unwinds with no value. evaluateCalculation then turns the
 * failure into its sentence, or the value into exact digits or 15 significant digits.
 */
#include "tools/calculator.h"

#include "base/long_integer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace mizwar {

namespace {

// A value of the calculation: exact while it is a whole number, a decimal approximation once a
// division or a typed decimal part made it one.
struct Value {
    // When `exact` holds a value, `approximate` is not read.
    std::optional<LongInteger> exact;
    long double approximate = 0;

    long double asDecimal() const {
        // An exact value becomes a decimal through its digit text, so a very large integer may
        // come out infinite; checked() then reports it as out of range.
        return exact ? std::strtold(exact->toString().c_str(), nullptr) : approximate;
    }
};

Value decimal(long double v) {
    return Value{std::nullopt, v};
}

// The digit a character stands for (0 to 9), or -1.
int digitOf(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'\u0660' && c <= u'\u0669') // Arabic-Indic
        return c - u'\u0660';
    if (c >= u'\u06F0' && c <= u'\u06F9') // Eastern Arabic-Indic
        return c - u'\u06F0';
    return -1;
}

bool decimalPoint(char16_t c) {
    // The ASCII full stop or the Arabic decimal separator U+066B.
    return c == u'.' || c == u'\u066B';
}

enum class Failure { None, Invalid, DivisionByZero, OutOfRange };

// Recursive descent over the expression; `failure` stops every level at the first fault.
class Evaluator {
public:
    explicit Evaluator(std::u16string_view text) : text_(text) {}

    std::optional<Value> run() {
        std::optional<Value> v = expression();
        skipSpaces();
        // Text left after a complete expression, such as the second number of "2 3" or a stray
        // ")", makes the whole input invalid.
        if (v && pos_ != text_.size())
            fail(Failure::Invalid);
        return failure_ == Failure::None ? v : std::nullopt;
    }
    Failure failure() const { return failure_; }

private:
    // Deep enough for any expression typed by hand; a deeper nesting is refused rather than
    // allowed to exhaust the stack.
    static constexpr int kMaxDepth = 200;

    // Operators of one rank fold from the left, so "8 − 3 − 2" is (8 − 3) − 2 = 3. Subtraction is
    // done as the addition of a negated value.
    std::optional<Value> expression() {
        std::optional<Value> left = term();
        while (left) {
            const char16_t op = peek();
            if (op != u'+' && op != u'-' && op != u'\u2212')
                break;
            ++pos_;
            std::optional<Value> right = term();
            if (!right)
                return std::nullopt;
            left = op == u'+' ? add(*left, *right) : add(*left, negate(*right));
        }
        return left;
    }

    // Left to right as well: "8 ÷ 2 ÷ 2" is (8 ÷ 2) ÷ 2 = 2.
    std::optional<Value> term() {
        std::optional<Value> left = factor();
        while (left) {
            const char16_t op = peek();
            const bool times = op == u'*' || op == u'\u00D7';
            const bool over = op == u'/' || op == u'\u00F7';
            if (!times && !over)
                break;
            ++pos_;
            std::optional<Value> right = factor();
            if (!right)
                return std::nullopt;
            left = times ? multiply(*left, *right) : divide(*left, *right);
        }
        return left;
    }

    std::optional<Value> factor() {
        // Each sign and each parenthesis recurses through factor, so the depth counts nesting; "-
        // -3" gives 3. On failure the depth is not decremented, but the recorded failure ends the
        // evaluation anyway.
        if (++depth_ > kMaxDepth)
            return fail(Failure::Invalid);
        std::optional<Value> v;
        const char16_t c = peek();
        if (c == u'+' || c == u'-' || c == u'\u2212') {
            ++pos_;
            v = factor();
            if (v && c != u'+')
                v = negate(*v);
        } else if (c == u'(') {
            ++pos_;
            v = expression();
            // An opening parenthesis without its closing one is invalid.
            if (v && peek() != u')')
                v = fail(Failure::Invalid);
            else if (v)
                ++pos_;
        } else {
            v = number();
        }
        --depth_;
        return v;
    }

    // Digits of any of the three scripts are gathered as ASCII. Only the first point is taken; a
    // second point ends the number and is left for run() to reject. ".5" is read as 0.5, and "5."
    // is a decimal 5 rather than an exact one. A number with no digits is invalid.
    std::optional<Value> number() {
        skipSpaces();
        std::string whole;
        std::string fraction;
        bool point = false;
        while (pos_ < text_.size()) {
            const int d = digitOf(text_[pos_]);
            if (d >= 0) {
                (point ? fraction : whole).push_back(static_cast<char>('0' + d));
            } else if (decimalPoint(text_[pos_]) && !point) {
                point = true;
            } else {
                break;
            }
            ++pos_;
        }
        if (whole.empty() && fraction.empty())
            return fail(Failure::Invalid);
        if (!point)
            return Value{LongInteger::parse(whole), 0};
        const std::string written = (whole.empty() ? "0" : whole) + "." + fraction;
        return decimal(std::strtold(written.c_str(), nullptr));
    }

    std::optional<Value> add(const Value& a, const Value& b) {
        if (a.exact && b.exact)
            return Value{*a.exact + *b.exact, 0};
        return checked(a.asDecimal() + b.asDecimal());
    }
    static Value negate(const Value& a) {
        if (a.exact)
            return Value{-*a.exact, 0};
        return decimal(-a.approximate);
    }
    std::optional<Value> multiply(const Value& a, const Value& b) {
        if (a.exact && b.exact)
            return Value{*a.exact * *b.exact, 0};
        return checked(a.asDecimal() * b.asDecimal());
    }
    std::optional<Value> divide(const Value& a, const Value& b) {
        // A zero divisor is caught in either form before dividing.
        if (b.exact ? b.exact->isZero() : b.approximate == 0)
            return fail(Failure::DivisionByZero);
        // Exact operands stay exact when the division comes out whole: 6 ÷ 3 gives exact 2, while
        // 7 ÷ 2 gives the decimal 3.5.
        if (a.exact && b.exact) {
            const auto d = LongInteger::divide(*a.exact, *b.exact);
            if (d->remainder.isZero())
                return Value{d->quotient, 0};
        }
        return checked(a.asDecimal() / b.asDecimal());
    }
    std::optional<Value> checked(long double v) {
        // Infinite or NaN results are reported as out of range instead of being printed.
        if (!std::isfinite(v))
            return fail(Failure::OutOfRange);
        return decimal(v);
    }

    std::optional<Value> fail(Failure f) {
        // Only the first failure is kept. Returning nullopt lets every caller return fail(...)
        // directly.
        if (failure_ == Failure::None)
            failure_ = f;
        return std::nullopt;
    }
    void skipSpaces() {
        // Only spaces and no-break spaces are skipped.
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\u00A0'))
            ++pos_;
    }
    char16_t peek() {
        skipSpaces();
        // At the end of the text peek returns u'\0', which matches no operator, so the loops stop.
        return pos_ < text_.size() ? text_[pos_] : u'\0';
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    Failure failure_ = Failure::None;
};

// A decimal result to 15 significant digits, without trailing zeros ("0.333333333333333",
// "2.5", "1e+20").
std::u16string decimalText(long double v) {
    if (v == 0)
        v = 0; // no "-0"
    char buffer[64];
    // "%.15Lg" gives 15 significant digits without trailing zeros. The output is ASCII, so
    // widening each char gives the same text in UTF-16.
    std::snprintf(buffer, sizeof buffer, "%.15Lg", v);
    const std::string s(buffer);
    return std::u16string(s.begin(), s.end());
}

} // namespace

CalculationResult evaluateCalculation(std::u16string_view expression) {
    Evaluator evaluator(expression);
    const std::optional<Value> v = evaluator.run();
    switch (evaluator.failure()) {
    case Failure::None:
        break;
    case Failure::Invalid:
        return {{}, std::u16string(kCalculationInvalid)};
    case Failure::DivisionByZero:
        return {{}, std::u16string(kDivisionByZero)};
    case Failure::OutOfRange:
        return {{}, std::u16string(kResultOutOfRange)};
    }
    // A missing value with no recorded failure is reported as invalid too.
    if (!v)
        return {{}, std::u16string(kCalculationInvalid)};
    return {v->exact ? v->exact->toU16String() : decimalText(v->approximate), {}};
}

} // namespace mizwar
