/*
 * Turns a condition text into a `ConditionList`. `SplitConditions` cuts the text into parts, and
 * `CompileConditions` prefixes "ع÷1" for word or letter scope when no "ع" appears. `compileOne`
 * then reads each part's key, its relative base, and either the list form (numbers and ranges) or
 * the simple form (operator characters plus a number or a key). The first part that fails refuses
 * the whole list and is reported through `error`.
 */
#include "conditions/attribute_conditions.h"
#include "counting/decimal_number.h"
#include "counting/letter_classes.h"

#include <algorithm>
#include <string>

namespace mizwar {

namespace {

// Key letters accepted after `normalKey`; «مكي» and «مدني» are matched as whole words before a
// single key is read.
constexpr std::u16string_view kKeys = u":|آائبتجحرزسشصطعفقكلنيمد";
// The operator characters of the simple form, which may be written in any order.
constexpr std::u16string_view kOperatorChars = u"!<=>×÷";
constexpr std::u16string_view kMeccan = u"مكي";
constexpr std::u16string_view kMedinan = u"مدني";

// "ة" and "غ" are the letter names of ":" and "|".
char16_t normalKey(char16_t c) {
    if (c == u'ة')
        return u':';
    if (c == u'غ')
        return u'|';
    return c;
}

bool isKey(char16_t c) {
    return InSet(kKeys, normalKey(c));
}

// A number as written: digits with at most one decimal separator, or "-" and whole digits (the
// N-th item from the end where `relative`, else a negative number).
std::optional<ConditionNumber> parseNumber(std::u16string_view s, bool relative) {
    ConditionNumber n;
    // Only word and letter conditions read "-N": "-3" gives fromEnd 3 with value 0, while "--3"
    // and "-2.5" are refused so fromEnd is always a whole count.
    if (relative && s.starts_with(u'-')) {
        // "-N": whole digits only.
        const std::u16string_view digits = s.substr(1);
        const auto value = ReadDecimalNumber(digits);
        if (!value || digits.starts_with(u'-') ||
            digits.find_first_of(u".,\u066B") != std::u16string_view::npos)
            return std::nullopt;
        n.fromEnd = static_cast<std::int64_t>(*value);
        return n;
    }
    const auto value = ReadDecimalNumber(s);
    if (!value)
        return std::nullopt;
    n.value = *value;
    return n;
}

// Sorting the characters gives one form for any order of the same operator characters.
std::u16string sorted(std::u16string_view s) {
    std::u16string out(s);
    std::sort(out.begin(), out.end());
    return out;
}

// The operator of a simple condition from its characters, in whatever order they were written.
std::optional<ConditionOp> parseOperator(std::u16string_view chars) {
    struct Form {
        std::u16string_view written;
        ConditionOp op;
    };
    static constexpr Form kForms[] = {
        {u"", ConditionOp::Equal},          {u"=", ConditionOp::Equal},
        {u"!", ConditionOp::NotEqual},      {u"!=", ConditionOp::NotEqual},
        {u">", ConditionOp::Greater},       {u"!<=", ConditionOp::Greater},
        {u">=", ConditionOp::GreaterEqual}, {u"!<", ConditionOp::GreaterEqual},
        {u"<", ConditionOp::Less},          {u"!>=", ConditionOp::Less},
        {u"<=", ConditionOp::LessEqual},    {u"!>", ConditionOp::LessEqual},
        {u"÷", ConditionOp::Divisible},     {u"!÷", ConditionOp::NotDivisible},
        {u"×", ConditionOp::Prime},         {u"!×", ConditionOp::NotPrime},
    };
    // "=<" sorts the same as "<=" and gives LessEqual; an empty operator gives Equal, and "!<="
    // reads as Greater.
    const std::u16string key = sorted(chars);
    for (const Form& f : kForms)
        if (sorted(f.written) == key)
            return f.op;
    return std::nullopt;
}

std::optional<Condition> compileOne(std::u16string_view text, ConditionScope scope) {
    Condition c;
    std::u16string_view rest;
    if (text.starts_with(kMeccan)) {
        c.key = u'م';
        rest = text.substr(kMeccan.size());
    } else if (text.starts_with(kMedinan)) {
        c.key = u'د';
        rest = text.substr(kMedinan.size());
    } else {
        if (!isKey(text.front()))
            return std::nullopt;
        c.key = normalKey(text.front());
        rest = text.substr(1);
    }
    // The base is chosen by a "آ" or "ا" anywhere in the part; "آ" wins when both appear.
    if (text.find(u'آ') != std::u16string_view::npos)
        c.base = RelativeBase::Text;
    else if (text.find(u'ا') != std::u16string_view::npos)
        c.base = RelativeBase::Surah;
    const bool relative = scope != ConditionScope::Rows;

    // A "..", a "و" or a space makes the part a list: "ح3..5و9" gives the ranges (3,5) and (9,9).
    if (rest.find(u"..") != std::u16string_view::npos ||
        rest.find(u'و') != std::u16string_view::npos ||
        rest.find(u' ') != std::u16string_view::npos) {
        c.listForm = true;
        // The "!" that excludes the listed numbers must come right after the key.
        if (!rest.empty() && rest.front() == u'!') {
            c.excluded = true;
            rest.remove_prefix(1);
        }
        std::size_t start = 0;
        // The loop runs to `start <= rest.size()` so the last item is read; the empty items left
        // by doubled or trailing separators are skipped.
        while (start <= rest.size()) {
            std::size_t end = rest.find_first_of(u"و ", start);
            if (end == std::u16string_view::npos)
                end = rest.size();
            const std::u16string_view item = rest.substr(start, end - start);
            if (!item.empty()) {
                const std::size_t dots = item.find(u"..");
                std::optional<ConditionNumber> a, b;
                if (dots == std::u16string_view::npos) {
                    a = b = parseNumber(item, relative);
                } else {
                    a = parseNumber(item.substr(0, dots), relative);
                    b = parseNumber(item.substr(dots + 2), relative);
                }
                if (!a || !b)
                    return std::nullopt;
                c.ranges.emplace_back(*a, *b);
            }
            start = end + 1;
        }
        // A list made only of separators has nothing to match and is refused.
        if (c.ranges.empty())
            return std::nullopt;
        return c;
    }

    std::u16string ops, value;
    // Every character that is not an operator goes to the value, so "ح>20" splits into ">" and
    // "20".
    for (char16_t ch : rest)
        (InSet(kOperatorChars, ch) ? ops : value).push_back(ch);
    const auto op = parseOperator(ops);
    if (!op)
        return std::nullopt;
    c.op = *op;
    if (value.size() == 1 && isKey(value.front())) {
        c.valueKey = normalKey(value.front());
    } else if (!value.empty()) {
        const auto n = parseNumber(value, relative);
        if (!n)
            return std::nullopt;
        c.value = *n;
    }
    const bool division = c.op == ConditionOp::Divisible || c.op == ConditionOp::NotDivisible;
    // A divisor whose integer part is 0 is refused, so "÷0.5" fails just like "÷0"; a key divisor
    // is checked only when evaluated.
    if (division && c.valueKey == 0 && c.value.fromEnd == 0 &&
        static_cast<std::int64_t>(c.value.value) == 0)
        return std::nullopt;
    return c;
}

} // namespace

std::optional<ConditionNumber> ParseConditionNumber(std::u16string_view s, bool relative) {
    return parseNumber(s, relative);
}

std::vector<std::u16string> SplitConditions(std::u16string_view text) {
    std::u16string s(text);
    // The added "." makes the last condition end like the others.
    if (s.empty() || s.back() != u'.')
        s.push_back(u'.');
    std::vector<std::u16string> out;
    std::u16string current;
    auto finish = [&] {
        const auto first = current.find_first_not_of(u' ');
        if (first != std::u16string::npos) {
            const auto last = current.find_last_not_of(u' ');
            out.push_back(current.substr(first, last - first + 1));
        }
        current.clear();
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c == u'.') {
            const bool end = i + 1 == s.size();
            const char16_t next = end ? 0 : s[i + 1];
            // A "." splits only before a letter, ":", "|" or "؛", so "ح>2.5.ك<5" gives "ح>2.5" and
            // "ك<5".
            if (end || LetterChar(next) || next == u':' || next == u'|' || next == u'؛') {
                finish();
                continue;
            }
        }
        current.push_back(c);
    }
    return out;
}

std::optional<ConditionList> CompileConditions(std::u16string_view text, ConditionScope scope,
                                               ConditionError* error) {
    ConditionList list;
    list.text = std::u16string(text);
    std::vector<std::u16string> parts = SplitConditions(text);
    // With no parts there is no failing condition to report, so the error text is cleared.
    if (parts.empty()) {
        if (error)
            error->condition.clear();
        return std::nullopt;
    }
    // The "ع" is looked for in the whole text, so one used only as a value key also stops "ع÷1"
    // from being added.
    if (scope != ConditionScope::Rows && text.find(u'ع') == std::u16string_view::npos)
        parts.insert(parts.begin(), u"ع÷1");
    for (const std::u16string& part : parts) {
        auto c = compileOne(part, scope);
        if (!c) {
            if (error)
                error->condition = part;
            return std::nullopt;
        }
        // The callers use this flag to refuse or redirect searches when the repetition column
        // cannot be read.
        if (c->key == u'ت' || c->valueKey == u'ت')
            list.usesRepetition = true;
        list.conditions.push_back(std::move(*c));
    }
    return list;
}

} // namespace mizwar
