/*
 * Compiles and evaluates attribute conditions written as text. SplitConditions cuts the text into
 * single conditions, compileOne turns each into a Condition (a key character, then either a list
 * of numbers and ranges or an operator with a number or another key), and CompileConditions
 * gathers them into a ConditionList. EvaluateConditions asks ConditionQuantity for each key's
 * value for one item, resolves numbers counted from the end against the item's totals, and
 * combines the results by all-must-hold or any-holds. ConditionWords and ConditionLetters return a
 * text's word spans and its letter positions with their keys.
 */
#include "search/attribute_conditions.h"

#include "counting/letter_classes.h"
#include "counting/prime_factorisation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mizwar {

namespace {

// The characters accepted as a condition's key or as a compared key, after normalKey.
constexpr std::u16string_view kKeys = u":|آائبتجحرزسشصطعفقكلنيمد";
// Operator characters; every other character of a simple condition belongs to its value.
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

// Accepts ASCII digits and both Arabic-Indic digit ranges, giving -1 for anything else.
int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'\u0660' && c <= u'\u0669')
        return c - u'\u0660';
    if (c >= u'\u06F0' && c <= u'\u06F9')
        return c - u'\u06F0';
    return -1;
}

// A number as written: digits with at most one decimal separator, or "-" and whole digits (the
// N-th item from the end where `relative`, else a negative number).
std::optional<ConditionNumber> parseNumber(std::u16string_view s, bool relative) {
    // Digits in any of digitValue's ranges with one separator among '.', ',' and U+066B; a second
    // separator, any other character or no digit fails. "3.5" gives 3.5 and "1.2.3" fails. With
    // relative, "-2" becomes fromEnd 2 and "-2.5" fails; without it "-2" is the value -2.
    ConditionNumber n;
    bool negative = false;
    if (!s.empty() && s.front() == u'-') {
        negative = true;
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool separator = false;
    bool digits = false;
    for (char16_t c : s) {
        const int d = digitValue(c);
        if (d >= 0) {
            digits = true;
            if (separator) {
                scale /= 10;
                fraction += d * scale;
            } else {
                whole = whole * 10 + d;
            }
        } else if ((c == u'.' || c == u',' || c == u'\u066B') && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    if (negative && relative) {
        if (separator)
            return std::nullopt;
        n.fromEnd = static_cast<std::int64_t>(whole);
        return n;
    }
    n.value = (negative ? -1 : 1) * (whole + fraction);
    return n;
}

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
    // Both sides are sorted by code unit, so "=<" finds the "<=" form. An empty operator means
    // Equal, and a repeated character such as "==" matches no form.
    const std::u16string key = sorted(chars);
    for (const Form& f : kForms)
        if (sorted(f.written) == key)
            return f.op;
    return std::nullopt;
}

// The key comes from a leading مكي or مدني word, else from the first character, which must be a
// key. The base is found by searching the whole text, key included: آ anywhere gives Text, else ا
// gives Surah. Numbers may count from the end only outside the Rows scope.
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
    if (text.find(u'آ') != std::u16string_view::npos)
        c.base = RelativeBase::Text;
    else if (text.find(u'ا') != std::u16string_view::npos)
        c.base = RelativeBase::Surah;
    const bool relative = scope != ConditionScope::Rows;

    // A "..", a و or a space makes a list: an optional leading '!' excludes the listed values, and
    // items between و or space separators are single numbers or a..b ranges. "ص1..7 10" yields
    // ranges (1, 7) and (10, 10); empty items from doubled separators are skipped, and a list with
    // no item fails.
    if (rest.find(u"..") != std::u16string_view::npos ||
        rest.find(u'و') != std::u16string_view::npos ||
        rest.find(u' ') != std::u16string_view::npos) {
        c.listForm = true;
        if (!rest.empty() && rest.front() == u'!') {
            c.excluded = true;
            rest.remove_prefix(1);
        }
        std::size_t start = 0;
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
        if (c.ranges.empty())
            return std::nullopt;
        return c;
    }

    // Operator and value characters are split by kind, not position, so "ك>10" and "ك10>" both
    // compare Greater against 10. A value of one key character compares against that key's
    // quantity for the same item.
    std::u16string ops, value;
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
    // Divisibility by a written 0 is rejected here; a divisor taken from a key is checked only in
    // compare.
    const bool division = c.op == ConditionOp::Divisible || c.op == ConditionOp::NotDivisible;
    if (division && c.valueKey == 0 && c.value.fromEnd == 0 &&
        static_cast<std::int64_t>(c.value.value) == 0)
        return std::nullopt;
    return c;
}

// Plain numbers pass through. A number counted from the end becomes total - fromEnd + 1, floored
// at 0, using the total of the condition's base: with a row total of 20, -1 gives 20 and -3 gives
// 18.
double resolve(const ConditionNumber& n, RelativeBase base, const RelativeTotals& totals) {
    if (n.fromEnd == 0)
        return n.value;
    const std::int64_t t = base == RelativeBase::Text    ? totals.text
                           : base == RelativeBase::Surah ? totals.surah
                                                         : totals.row;
    return static_cast<double>(std::max<std::int64_t>(0, t - n.fromEnd + 1));
}

// An unreadable cell counts as 0.
double readDecimal(std::u16string_view cell) {
    const auto n = parseNumber(cell, false);
    return n ? n->value : 0;
}

// Division truncates both sides to whole numbers, and a zero divisor makes Divisible and
// NotDivisible both false. Prime and NotPrime look only at q.
bool compare(ConditionOp op, double q, double v) {
    switch (op) {
    case ConditionOp::Equal:
        return q == v;
    case ConditionOp::NotEqual:
        return q != v;
    case ConditionOp::Greater:
        return q > v;
    case ConditionOp::GreaterEqual:
        return q >= v;
    case ConditionOp::Less:
        return q < v;
    case ConditionOp::LessEqual:
        return q <= v;
    case ConditionOp::Divisible:
    case ConditionOp::NotDivisible: {
        const auto d = static_cast<std::int64_t>(v);
        if (d == 0)
            return false;
        const bool divides = static_cast<std::int64_t>(q) % d == 0;
        return op == ConditionOp::Divisible ? divides : !divides;
    }
    case ConditionOp::Prime:
        return IsPrime(static_cast<std::int64_t>(q));
    case ConditionOp::NotPrime:
        return !IsPrime(static_cast<std::int64_t>(q));
    }
    return false;
}

} // namespace

// Ends the text with '.' if needed, then cuts at each '.' that is last or is followed by a letter,
// ':', '|' or '؛'. Other dots stay, so decimals and ranges survive: "ك>1.5.ص1..4" splits into
// "ك>1.5" and "ص1..4". Pieces are trimmed of spaces, and all-space pieces are dropped.
std::vector<std::u16string> SplitConditions(std::u16string_view text) {
    std::u16string s(text);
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
            if (end || LetterChar(next) || next == u':' || next == u'|' || next == u'؛') {
                finish();
                continue;
            }
        }
        current.push_back(c);
    }
    return out;
}

// An empty or all-space text clears the error's condition and fails; otherwise the first condition
// that does not compile is copied into the error. Outside the Rows scope, a text with no ع
// anywhere gets ع÷1 placed before its conditions. usesRepetition records whether ت appears as a
// key or a compared key.
std::optional<ConditionList> CompileConditions(std::u16string_view text, ConditionScope scope,
                                               ConditionError* error) {
    ConditionList list;
    list.text = std::u16string(text);
    std::vector<std::u16string> parts = SplitConditions(text);
    if (parts.empty()) {
        if (error)
            error->condition.clear();
        return std::nullopt;
    }
    if (scope != ConditionScope::Rows && text.find(u'ع') == std::u16string_view::npos)
        parts.insert(parts.begin(), u"ع÷1");
    for (const std::u16string& part : parts) {
        auto c = compileOne(part, scope);
        if (!c) {
            if (error)
                error->condition = part;
            return std::nullopt;
        }
        if (c->key == u'ت' || c->valueKey == u'ت')
            list.usesRepetition = true;
        list.conditions.push_back(std::move(*c));
    }
    return list;
}

// Gives a key's quantity for one item, or nullopt where it has none: ت while the repetition is
// hidden, ز outside surah mode, ئ with a zero measure, and any unknown key. آ and ا read the
// corpus's running counts, taking letters in the Letters scope and words otherwise.
std::optional<double> ConditionQuantity(char16_t key, const ConditionContext& x,
                                        const ConditionItem& item) {
    const CountingOptions& o = x.counting;
    const std::u16string_view t = item.text;
    const RunningCountTable& running = x.corpus.RunningCounts();
    const bool letters = x.scope == ConditionScope::Letters;
    const auto d = [](std::int64_t v) { return static_cast<double>(v); };
    switch (key) {
    case u':':
        return d(CountDottedLetters(t, o));
    case u'|':
        return d(CountUndottedLetters(t, o));
    case u'آ': {
        // آ adds the running total through the previous unit, entry number - 2, to the item's
        // position; the first unit adds nothing. For verse 5 with verses[3].wordsUpTo at 30 and
        // position 2 this gives 32.
        std::int64_t before = 0;
        if (x.surahMode) {
            if (item.number >= 2 &&
                static_cast<std::size_t>(item.number - 2) < running.surahs.size()) {
                const auto& s = running.surahs[static_cast<std::size_t>(item.number - 2)];
                before = letters ? s.lettersUpTo : s.wordsUpTo;
            }
        } else if (item.number >= 2 &&
                   static_cast<std::size_t>(item.number - 2) < running.verses.size()) {
            const auto& v = running.verses[static_cast<std::size_t>(item.number - 2)];
            before = letters ? v.lettersUpTo : v.wordsUpTo;
        }
        return d(before + item.position);
    }
    case u'ا': {
        // In verse mode ا reads the item's own entry, number - 1, for what its surah holds before
        // it; in surah mode the position alone is within the surah.
        if (x.surahMode)
            return d(item.position);
        std::int64_t before = 0;
        if (item.number >= 1 && static_cast<std::size_t>(item.number - 1) < running.verses.size()) {
            const auto& v = running.verses[static_cast<std::size_t>(item.number - 1)];
            before = letters ? v.lettersInSurahBefore : v.wordsInSurahBefore;
        }
        return d(before + item.position);
    }
    case u'ئ': {
        // Table rows read the percentage cell; otherwise words times 100 over the measure, rounded
        // to five decimals: 10 words over a measure of 40 gives 25.
        if (x.tableRows)
            return readDecimal(item.percentageCell);
        if (!x.wordsToMeasureRatio)
            return 0.0;
        const std::int64_t measure = ColumnMeasure(t, o, x.codeValue);
        if (measure == 0)
            return std::nullopt;
        const double ratio = d(CountWords(t)) * 100.0 / d(measure);
        return std::round(ratio * 100000.0) / 100000.0;
    }
    case u'ب':
        return d(CountDistinctLetters(t, o));
    case u'ت':
        if (!x.repetitionShown)
            return std::nullopt;
        return d(item.repetition);
    case u'ج':
        return d(jam3_hor(t, o.chosenLetters, o));
    case u'ح':
        return d(CountLetters(t, o));
    case u'ر':
        return d(CountDiacritics(t, o));
    case u'ز':
        if (!x.surahMode)
            return std::nullopt;
        return d(CorpusTables::tanzil(item.number));
    case u'س':
        // The item's own number in surah mode, the verse's surah otherwise.
        return d(x.surahMode ? item.number : CorpusTables::SurahOf(item.number));
    case u'ش':
        return d(CountSunLetters(t));
    case u'ص':
        return d(item.number);
    case u'ط':
        return d(CountLuminousLetters(t).count);
    case u'ع':
        return d(item.position);
    case u'ف':
        return d(x.codeValue ? x.codeValue(t) : 0);
    case u'ق':
        return d(CountMoonLetters(t, o));
    case u'ك':
        return d(CountWords(t));
    case u'ل':
        return d(item.row);
    case u'ن':
        return d(CountDots(t, o));
    case u'ي':
        // A surah's verse count, or a verse's number within its surah.
        return d(x.surahMode ? CorpusTables::VerseCount(item.number)
                             : CorpusTables::VerseInSurah(item.number));
    case u'م':
    case u'د': {
        // م asks for place '1' and د for '2', giving 1 or 0.
        const char16_t place = CorpusTables::RevelationPlace(
            item.number, x.surahMode ? RevelationUnit::Surah : RevelationUnit::Verse);
        return place == (key == u'م' ? u'1' : u'2') ? 1.0 : 0.0;
    }
    default:
        return std::nullopt;
    }
}

// A condition on ت while the repetition is hidden, or on ز outside surah mode, fails the item at
// once in either mode. A missing quantity makes a condition false. List bounds are resolved,
// ordered with min and max and inclusive, so 7..3 matches 5. With allMustHold the first false
// condition decides, otherwise the first true one; an empty list yields allMustHold.
bool EvaluateConditions(const ConditionList& list, const ConditionContext& x,
                        const ConditionItem& item) {
    const auto endsEvaluation = [&](char16_t key) {
        return (key == u'ت' && !x.repetitionShown) || (key == u'ز' && !x.surahMode);
    };
    for (const Condition& c : list.conditions) {
        if (endsEvaluation(c.key) || endsEvaluation(c.valueKey))
            return false;
        bool holds = false;
        const std::optional<double> q = ConditionQuantity(c.key, x, item);
        if (q) {
            if (c.listForm) {
                bool match = false;
                for (const auto& [a, b] : c.ranges) {
                    const double lo = resolve(a, c.base, item.totals);
                    const double hi = resolve(b, c.base, item.totals);
                    if (*q >= std::min(lo, hi) && *q <= std::max(lo, hi)) {
                        match = true;
                        break;
                    }
                }
                holds = c.excluded ? !match : match;
            } else {
                std::optional<double> v;
                if (c.valueKey != 0)
                    v = ConditionQuantity(c.valueKey, x, item);
                else
                    v = resolve(c.value, c.base, item.totals);
                holds = v && compare(c.op, *q, *v);
            }
        }
        if (x.allMustHold && !holds)
            return false;
        if (!x.allMustHold && holds)
            return true;
    }
    return x.allMustHold;
}

// Returns the start and length of each maximal run of letters, Marks9 marks and '/'.
std::vector<std::pair<std::size_t, std::size_t>> ConditionWords(std::u16string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> words;
    std::size_t i = 0;
    const auto inWord = [](char16_t c) { return LetterChar(c) || InSet(Marks9, c) || c == u'/'; };
    while (i < text.size()) {
        if (!inWord(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && inWord(text[i]))
            ++i;
        words.emplace_back(start, i - start);
    }
    return words;
}

// Returns each letter's index and its LetterKey, found from position i + 1, skipping the small yeh
// and letters whose key is kNoLetterKey or kUncountedNabraKey.
std::vector<std::pair<std::size_t, char16_t>> ConditionLetters(std::u16string_view text,
                                                               const CountingOptions& counting) {
    std::vector<std::pair<std::size_t, char16_t>> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (!LetterChar(c) || c == kSmallYeh)
            continue;
        const char16_t key = LetterKey(text, i + 1, counting);
        if (key == kNoLetterKey || key == kUncountedNabraKey)
            continue;
        out.emplace_back(i, key);
    }
    return out;
}

} // namespace mizwar
