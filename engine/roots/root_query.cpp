/*
 * Parses root queries. normalised puts marks in stored order and reduces spaces. ParseRootQuery
 * then splits the query at spaces and reads each token as one exclusion or as several root items,
 * with leadingCount taking each one's digits.
 */
#include "roots/root_query.h"

#include "base/mark_order.h"
#include "counting/letter_classes.h"

#include <algorithm>

namespace mizwar {

namespace {

bool asciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The marks an item may carry: the Arabic vowel and Quranic marks and the dagger alef.
bool rootMark(char16_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED);
}

bool itemChar(char16_t c) {
    return LetterChar(c) || rootMark(c) || asciiDigit(c) || c == u'.' || c == u'-' || c == u'/' ||
           c == u'\u061F' || c == u'*';
}

// The leading ASCII digits of `s` as a count (saturating), and how many there were.
std::int64_t leadingCount(std::u16string_view s, std::size_t& digits) {
    std::int64_t n = 0;
    digits = 0;
    // Digits past a billion are consumed but no longer added, so the count stays bounded. "12رحم"
    // gives 12, with digits 2.
    while (digits < s.size() && asciiDigit(s[digits])) {
        if (n < 1'000'000'000)
            n = n * 10 + (s[digits] - u'0');
        ++digits;
    }
    return n;
}

std::u16string normalised(std::u16string_view query) {
    std::u16string out;
    // A shadda typed after its vowel is read as the text writes it.
    for (char16_t c : marksInStoredOrder(query)) {
        // This makes "- رحم" into "-رحم", which is still one exclusion.
        if (c == u' ' && !out.empty() && (out.back() == u' ' || out.back() == u'-'))
            continue;
        out.push_back(c);
    }
    const bool hasLetter =
        std::any_of(out.begin(), out.end(), [](char16_t c) { return LetterChar(c); });
    // A query without letters, such as "*", keeps its end spaces. The empty tokens they leave are
    // skipped.
    if (hasLetter) {
        if (!out.empty() && out.front() == u' ')
            out.erase(out.begin());
        if (!out.empty() && out.back() == u' ')
            out.pop_back();
    }
    return out;
}

} // namespace

bool RootQuery::hasCountPrefix() const {
    return std::any_of(items.begin(), items.end(),
                       [](const RootItem& i) { return i.countPrefix != kNoRootCount; });
}

RootQuery ParseRootQuery(std::u16string_view query, bool keepRepeats) {
    RootQuery q;
    q.text = normalised(query);
    std::u16string_view rest = q.text;
    while (!rest.empty()) {
        const std::size_t space = rest.find(u' ');
        const std::u16string_view token = rest.substr(0, space);
        rest = space == std::u16string_view::npos ? std::u16string_view{} : rest.substr(space + 1);
        if (token.empty())
            continue;
        // Both "0رحم" (no count) and "-2رحم" (count 2) exclude رحم.
        const bool exclusion =
            token[0] == u'-' || (token[0] == u'0' && token.size() > 1 &&
                                 (LetterChar(token[1]) || token[1] == u'\u061F'));
        if (exclusion) {
            std::size_t digits = 0;
            const std::u16string_view after = token.substr(1);
            const std::int64_t n = leadingCount(after, digits);
            RootExclusion e;
            e.count = digits > 0 ? n : kNoRootCount;
            // Only what an item may hold: anything else could never match a word.
            for (char16_t c : after.substr(digits))
                if (itemChar(c))
                    e.text.push_back(c);
            if (!e.text.empty())
                q.exclusions.push_back(std::move(e));
            continue;
        }
        std::size_t i = 0;
        // A character outside the item set splits the token, so "3رحم!علم" gives 3رحم with count 3
        // and علم.
        while (i < token.size()) {
            while (i < token.size() && !itemChar(token[i]))
                ++i;
            std::size_t end = i;
            while (end < token.size() && itemChar(token[end]))
                ++end;
            if (end == i)
                break;
            const std::u16string_view run = token.substr(i, end - i);
            i = end;
            std::size_t digits = 0;
            const std::int64_t n = leadingCount(run, digits);
            RootItem item;
            item.countPrefix = digits > 0 ? n : kNoRootCount;
            item.text = std::u16string(run.substr(digits));
            item.spelt = std::u16string(run);
            if (item.text.empty())
                continue;
            // Comparison includes count and spelling, so "2رحم" after "رحم" is kept.
            if (!keepRepeats && std::find(q.items.begin(), q.items.end(), item) != q.items.end())
                continue;
            q.items.push_back(std::move(item));
        }
    }
    return q;
}

} // namespace mizwar
