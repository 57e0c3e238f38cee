/*
 * Parses answers of the go-to-line box into either a row number or a surah.verse place with an
 * optional signed offset, builds the box's prompts, and runs the box for the grids of other
 * windows. parseNumber trims the text and accepts digits only, returning nothing on overflow, and
 * parseGoToAnswer applies it to each part. goToGridLine calls parseGoToAnswer with mainTable
 * false, so only plain row numbers pass there.
 */
#include "table/go_to_line.h"

#include "base/ascii_text.h"
#include "counting/letter_classes.h"

#include <limits>

namespace mizwar {

namespace {

// A non-negative decimal number, or nothing. Too many digits for 64 bits is not a number.
std::optional<std::int64_t> parseNumber(std::u16string_view s) {
    s = trimSpacesAndTabs(s);
    if (s.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char16_t c : s) {
        const int d = DigitValue(c);
        // value*10 + d stays within int64 exactly when value ≤ (max − d)/10; a non-digit, a sign
        // or an inner space also returns nothing.
        if (d < 0 || value > (std::numeric_limits<std::int64_t>::max() - d) / 10)
            return std::nullopt;
        value = value * 10 + d;
    }
    return value;
}

bool isPoint(char16_t c) {
    return c == u'.' || c == 0x066B;
} // "." or the Arabic decimal point

} // namespace

GoToAnswer parseGoToAnswer(std::u16string_view answer, bool mainTable, TableMode mode) {
    GoToAnswer result;
    std::u16string text(trimSpacesAndTabs(answer));
    std::size_t point = std::u16string::npos;
    // Only the first point splits the surah from the verse; a second point ends up in the verse
    // part and makes it invalid.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isPoint(text[i])) {
            point = i;
            break;
        }
    // Without a point, or in another grid, the whole text must be a row number, so "42.5" there is
    // Invalid.
    if (point == std::u16string::npos || !mainTable) {
        if (const auto k = parseNumber(text)) {
            result.kind = GoToAnswer::Kind::Row;
            result.row = *k;
        }
        return result;
    }
    // In surah mode "42." becomes "42.0", so endsWithPoint comes out false.
    if (mode == TableMode::Surahs && isPoint(text.back()))
        text += u'0';
    result.endsWithPoint = isPoint(text.back());

    // The sign found last in the text counts; what stands after it is N.
    std::u16string_view place = text;
    const std::size_t sign = text.find_last_of(u"+-");
    // For "2.5+3" the offset is 3 and the place is "2.5"; "2.5+" fails because nothing follows the
    // sign.
    if (sign != std::u16string::npos && sign > point) {
        const auto n = parseNumber(std::u16string_view(text).substr(sign + 1));
        if (!n)
            return result;
        result.offset = text[sign] == u'+' ? *n : -*n;
        place = std::u16string_view(text).substr(0, sign);
    } else if (sign != std::u16string::npos) {
        return result; // a sign before the point: the surah part is not a number
    }
    const auto s = parseNumber(place.substr(0, point));
    if (!s)
        return result;
    const std::u16string_view after = trimSpacesAndTabs(place.substr(point + 1));
    // An empty verse part means verse 1: "42." in verse mode gives surah 42, verse 1 and
    // endsWithPoint true.
    std::int64_t v = 1;
    if (!after.empty()) {
        const auto parsed = parseNumber(after);
        if (!parsed)
            return result;
        v = *parsed;
    }
    result.kind = GoToAnswer::Kind::Place;
    result.surah = *s;
    result.verse = v;
    return result;
}

std::u16string goToPrompt(bool mainTable, TableMode mode) {
    if (!mainTable)
        return u"أدخل رقم السطر الذي تريد تحديده";
    if (mode == TableMode::Verses)
        return u"مثال: 42 هذا رقم السطر أما 42.20 أي الآية 20 من السورة 42"
               u"\r"
               u"42.0 أي الآية الأخيرة من السورة 42";
    return u"مثال: 42 هذا رقم السطر أما 42.0 أي السورة 42 أما 0.42 أي السورة 42 بترتيب النزول";
}

std::optional<int> goToGridLine(Prompts& prompts, int rows, bool reverseCounting) {
    if (rows < 2)
        return std::nullopt;
    const auto answer = prompts.askNumber(goToPrompt(false, TableMode::Verses));
    if (!answer || answer->empty())
        return std::nullopt;
    const GoToAnswer parsed = parseGoToAnswer(*answer, false, TableMode::Verses);
    if (parsed.kind != GoToAnswer::Kind::Row) {
        prompts.showNotice(u"كتابة غير صحيحة");
        return std::nullopt;
    }
    std::int64_t k = parsed.row;
    // Reverse counting counts from the end: with 10 rows, an answer of 3 becomes row 8.
    if (reverseCounting)
        k = static_cast<std::int64_t>(rows) + 1 - k;
    // Zero, a negative row after reversal, or anything past the last row gets the notice.
    if (k < 1 || k > rows) {
        prompts.showNotice(u"لا يوجد هذا السطر في الجدول");
        return std::nullopt;
    }
    return static_cast<int>(k);
}

} // namespace mizwar
