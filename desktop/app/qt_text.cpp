#include "app/qt_text.h"

#include <QChar>
#include <vector>

namespace mizwar::desktop {

namespace {

constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kPopDirectionalIsolate = 0x2069;
constexpr char16_t kNoBreakSpace = 0x00A0;

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isDigit(char16_t c) {
    return isAsciiDigit(c) || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// A separator that stays inside a number when a digit stands on each side of it. The plus and
// minus signs join only ASCII digits: between Arabic-Indic digits the reading order treats them
// as two numbers, and so must this.
bool joinsDigits(char16_t before, char16_t c, char16_t after) {
    switch (c) {
    case u'.':
    case u',':
    case u':':
    case u'/':
    case 0x066B: // Arabic decimal separator
    case 0x066C: // Arabic thousands separator
        return true;
    case u'-':
    case u'+':
        return isAsciiDigit(before) && isAsciiDigit(after);
    default:
        return false;
    }
}

bool isPercentSign(char16_t c) {
    return c == u'%' || c == 0x066A || c == 0x2030;
}

bool isGroupSpace(char16_t c) {
    return c == u' ' || c == kNoBreakSpace;
}

bool touchesWord(char16_t c) {
    const QChar q(c);
    return q.isLetter() || q.isMark();
}

} // namespace

QString shownSentence(std::u16string_view s) {
    QString out;
    out.reserve(static_cast<qsizetype>(s.size()) + 8);
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        if (!isDigit(s[i])) {
            out.append(QChar(s[i]));
            ++i;
            continue;
        }
        // The groups of the number, each as [start, end) in s.
        std::vector<std::pair<std::size_t, std::size_t>> groups;
        std::size_t at = i;
        while (true) {
            const std::size_t start = at;
            while (at < n) {
                if (isDigit(s[at]))
                    ++at;
                else if (at + 1 < n && isDigit(s[at + 1]) && at > start &&
                         joinsDigits(s[at - 1], s[at], s[at + 1]))
                    ++at;
                else
                    break;
            }
            groups.emplace_back(start, at);
            if (at + 1 < n && isGroupSpace(s[at]) && isDigit(s[at + 1]))
                ++at;
            else
                break;
        }
        const std::size_t begin = i;
        std::size_t end = at;
        const char16_t before = begin > 0 ? s[begin - 1] : u' ';
        const char16_t after = end < n ? s[end] : u' ';
        // A percent sign that touches the number reads with it (it was copied already when it
        // stands before).
        const bool signBefore = isPercentSign(before);
        const bool signAfter = isPercentSign(after);
        if (touchesWord(before) || touchesWord(after)) {
            // Part of a word: written as it is.
            out.append(qs(s.substr(begin, end - begin)));
            i = end;
            continue;
        }
        // The sign before the number belongs to its first group, the sign after it to its last;
        // the groups are written in the order they are seen, the last one first.
        QString sign;
        if (signBefore) {
            sign = out.back();
            out.chop(1);
        }
        out.append(QChar(kLeftToRightIsolate));
        for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
            if (g != groups.rbegin())
                out.append(QChar(kNoBreakSpace));
            if (g == groups.rend() - 1)
                out.append(sign);
            out.append(qs(s.substr(g->first, g->second - g->first)));
            if (g == groups.rbegin() && signAfter)
                out.append(QChar(s[end]));
        }
        if (signAfter)
            ++end;
        out.append(QChar(kPopDirectionalIsolate));
        i = end;
    }
    return out;
}

} // namespace mizwar::desktop
