/*
 * Turns the panel's two boxes and two switches into a stretch request, and keeps the statistics
 * list in step with the boxes. Any change to a box empties `lines`, so the list never outlives the
 * numbers it was made from. A box can change by typing, by being entered from a selection, or by
 * being rewritten while it is read. Both commands go through readRequest: the listing command
 * reports a bad number, while the statistics command only clears the list. showStatistics refills
 * the list and copiedText joins it.
 */
#include "sorting/stretch_panel.h"

#include "counting/number_text.h"

#include <utility>

namespace mizwar {

std::u16string StretchPanel::caption() const {
    return std::u16string(wordsMode ? u"الفرز بين كلمتين في " : u"الفرز بين حرفين في ") +
           (wholeText ? u"المصحف" : u"الجدول");
}

std::u16string StretchPanel::placeholder(StretchBox which) const {
    return std::u16string(u"رقم ") + (wordsMode ? u"كلمة" : u"حرف") +
           (which == StretchBox::First ? u" البداية" : u" النهاية");
}

void StretchPanel::setBox(StretchBox which, std::u16string text) {
    box(which) = std::move(text);
    lines.clear();
}

std::optional<StretchRequest> StretchPanel::readRequest() {
    // The boxes are snapshotted because ReadStretchBounds can write them back, such as a 0 turned
    // into 1. The '|' keeps "1"+"23" and "12"+"3" from comparing equal.
    const std::u16string before = firstBox + u'|' + secondBox;
    const std::optional<StretchBounds> bounds = ReadStretchBounds(firstBox, secondBox);
    if (!bounds)
        return std::nullopt;
    if (firstBox + u'|' + secondBox != before)
        lines.clear(); // a 0 written back as 1 is a change of its box
    return StretchRequest{*bounds, unit(), wholeText};
}

std::optional<StretchRequest> StretchPanel::listingRequest(Prompts& prompts) {
    std::optional<StretchRequest> request = readRequest();
    if (!request)
        prompts.showNotice(std::u16string(kBadStretchNumbers));
    return request;
}

std::optional<StretchRequest> StretchPanel::statisticsRequest() {
    std::optional<StretchRequest> request = readRequest();
    if (!request)
        lines.clear();
    return request;
}

void StretchPanel::showStatistics(const std::vector<StretchLine>& statistics) {
    lines.clear();
    lines.reserve(statistics.size());
    for (const StretchLine& line : statistics)
        lines.push_back(line.text());
}

bool StretchPanel::enterBox(StretchBox which,
                            const std::optional<SelectionEndPositions>& selection) {
    if (!selection)
        return false;
    // The two switches pick one of four positions; for example, letters mode with wholeText on
    // takes letterInText.
    const std::int64_t n = wordsMode
                               ? (wholeText ? selection->wordInText : selection->wordInTable)
                               : (wholeText ? selection->letterInText : selection->letterInTable);
    std::u16string text = DecimalText(n);
    // An unchanged number returns false without touching the list, so entering a box again keeps
    // the statistics shown.
    if (text == box(which))
        return false;
    setBox(which, std::move(text));
    return true;
}

std::u16string StretchPanel::copiedText() const {
    std::u16string out;
    // A break is added only once `out` holds text, so there is no trailing break and an empty list
    // copies as an empty text.
    for (const std::u16string& line : lines) {
        if (!out.empty())
            out += u'\n';
        out += line;
    }
    return out;
}

} // namespace mizwar
