/*
 * Keeps the letter box's lines and display state between commands. fill and refill rebuild the
 * lines through BuildLetterBoxLines from the remembered text, width and chosen order, while
 * reverse flips only the entry block. Every change of lines calls the optional changed callback.
 * Other methods read the entry block back for clicks, typed characters, highlights and the search,
 * sum and element boxes, or write chosen letters into the corpus options.
 */
#include "letterbox/letter_box_state.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"
#include "output/clipboard_text.h"
#include "statements/rows_summary.h"
#include "table/verse_table.h"

namespace mizwar {

namespace {

// Lines of the wide box per column.
constexpr std::size_t kWideBoxRows = 6;

// Puts the separator only between characters: "ابت" with '.' gives "ا.ب.ت", and an empty input
// gives an empty text.
std::u16string joined(std::u16string_view characters, char16_t separator) {
    std::u16string out;
    for (char16_t c : characters) {
        if (!out.empty())
            out += separator;
        out += c;
    }
    return out;
}

} // namespace

// Several rows pad to 5 digits, or 6 for marks; a single row pads to 3 in verse mode and 4
// otherwise.
int letterBoxWidth(TableMode mode, bool marksMode, bool severalRows) {
    if (severalRows)
        return marksMode ? 6 : 5;
    return mode == TableMode::Verses ? 3 : 4;
}

int LetterBoxState::columns() const {
    if (belowDisplay_)
        return static_cast<int>(
            std::max<std::size_t>(1, (lines_.size() + kWideBoxRows - 1) / kWideBoxRows));
    return oneColumn_ ? 1 : verticalColumns_;
}

void LetterBoxState::restore(LetterOrder order, bool belowDisplay) {
    order_ = order;
    belowDisplay_ = belowDisplay;
}

void LetterBoxState::setLines(LetterBoxLines lines) {
    lines_ = std::move(lines);
    // New lines are always in the chosen order, so the reversed flag that LetterBoxCommand checks
    // is reset.
    reversed_ = false;
    if (changed)
        changed();
}

void LetterBoxState::fill(std::u16string_view text, const CountingOptions& options, int width) {
    // An empty text leaves both the lines and the remembered text untouched, so a later refill
    // still uses the previous text.
    if (text.empty())
        return;
    lastText_.assign(text);
    lastWidth_ = width;
    setLines(BuildLetterBoxLines(text, options, order_, width));
}

void LetterBoxState::clear() {
    lastText_.clear();
    setLines({});
}

void LetterBoxState::refill(const CountingOptions& options) {
    if (lastText_.empty())
        return;
    // A count over several rows keeps their wider padding, which differs for marks.
    if (lastWidth_ >= 5)
        lastWidth_ = options.marksInLetterBox ? 6 : 5;
    setLines(BuildLetterBoxLines(lastText_, options, order_, lastWidth_));
}

void LetterBoxState::countTableRows(const StatementContext& ctx) {
    const VerseTable& t = ctx.table;
    if (t.isEmpty())
        return;
    const bool several = t.selectionTop() != t.selectionBottom();
    // A single selected row counts as no selection, and the whole table, rows 1 to rowCount, is
    // counted instead.
    const int top = several ? t.selectionTop() : 1;
    const int bottom = several ? t.selectionBottom() : t.rowCount();
    const CountingOptions& o = ctx.corpus.countingOptions();
    fill(RowsText(ctx, top, bottom), o, letterBoxWidth(t.mode(), o.marksInLetterBox, true));
}

LetterBoxMenuState LetterBoxState::menuState(const StatementContext& ctx) const {
    LetterBoxMenuState s;
    s.tableHasRows = !ctx.table.isEmpty();
    s.marksMode = ctx.corpus.countingOptions().marksInLetterBox;
    s.oneColumnShown = !belowDisplay_;
    const bool verses = ctx.table.mode() == TableMode::Verses;
    s.countAllCaption = verses ? u"إحصاء حروف كل الآيات الموجودة في الجدول"
                               : u"إحصاء حروف كل السُور الموجودة في الجدول";
    s.placementCaption = belowDisplay_ ? u"إرجاع مربع الحروف إلى الوضعية العمودية"
                         : verses ? u"جعل مربع الحروف أفقيا فوق جدول الآيات"
                                  : u"جعل مربع الحروف أفقيا فوق جدول السُور";
    return s;
}

void LetterBoxState::chooseOrder(LetterOrder order, const CountingOptions& options) {
    // A new order rebuilds from the remembered text, which also drops any reversal; with nothing
    // counted yet, only the order is kept.
    order_ = order;
    refill(options);
}

void LetterBoxState::reverse() {
    reverseEntries(lines_);
    reversed_ = !reversed_;
    if (changed)
        changed();
}

void LetterBoxState::setOneColumn(bool on) {
    oneColumn_ = on;
    // Leaving one-column mode starts again at two columns until measureChanged sets another count.
    if (!on)
        verticalColumns_ = 2;
}

void LetterBoxState::measureChanged(ColumnMeasureChoice choice) {
    const int columns = measureCaptions(choice).letterBoxColumns;
    // A measure without a positive column count keeps the current count, and so does one-column
    // mode.
    if (!oneColumn_ && columns > 0)
        verticalColumns_ = columns;
}

std::u16string LetterBoxState::copyText() const {
    return ClipboardText(lines_);
}

std::u16string LetterBoxState::lettersForSearchBox(bool marksMode) const {
    return joined(entryCharacters(lines_, marksMode), u'.');
}

std::u16string LetterBoxState::lettersForSumBox(bool marksMode) const {
    return joined(entryCharacters(lines_, marksMode), u' ');
}

std::vector<std::u16string> LetterBoxState::lettersForElementList(bool marksMode) const {
    std::vector<std::u16string> out;
    for (char16_t c : entryCharacters(lines_, marksMode))
        out.emplace_back(1, c);
    return out;
}

void LetterBoxState::clickLine(const StatementContext& ctx, std::size_t index) {
    VerseTable& t = ctx.table;
    const auto [first, last] = entryBlock(lines_);
    // Only entry lines give a number. A count of 0, or any other line, shows the row's information
    // line instead of the prime factors.
    const std::int64_t n = index >= first && index < last ? DigitsToInt(lines_[index]) : 0;
    t.setInfoLabel(n == 0 ? t.rowInfoLine() : PrimeFactorString(n) + u" = " + DecimalText(n));
}

std::optional<std::size_t> LetterBoxState::lineOfTypedCharacter(char16_t c) const {
    // Starts at 2 to pass the heading and the line after it. The first line holding both an '='
    // and the character wins, and this may be a "0 = " absent line.
    for (std::size_t i = 2; i < lines_.size(); ++i) {
        const std::u16string& line = lines_[i];
        if (line.find(u'=') != std::u16string::npos && line.find(c) != std::u16string::npos)
            return i;
    }
    return std::nullopt;
}

std::vector<HitRange> LetterBoxState::letterHits(std::size_t index, std::u16string_view text,
                                                 const CountingOptions& options) const {
    const auto [first, last] = entryBlock(lines_);
    if (index < first || index >= last)
        return {};
    const std::u16string_view name = entryName(lines_[index]);
    char16_t key = 0;
    if (options.marksInLetterBox) {
        std::u16string compact(name);
        std::erase(compact, u' ');
        key = DiacriticFromName(compact);
        if (key == u'0')
            return {};
    } else if (name.size() == 1) {
        key = name[0];
    } else {
        return {};
    }
    std::vector<HitRange> hits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Marks match as the raw character, and letters through LetterKey with the position i + 1.
        // Each hit is one character long.
        const char16_t k = options.marksInLetterBox ? text[i] : LetterKey(text, i + 1, options);
        if (k == key)
            hits.push_back({static_cast<int>(i), 1});
    }
    return hits;
}

bool LetterBoxState::setChosenLetters(CorpusStore& corpus, VerseTable& table,
                                      std::u16string_view text) {
    CountingOptions next = corpus.countingOptions();
    if (next.chosenLetters == text)
        return false;
    next.chosenLetters.assign(text);
    corpus.SetCountingOptions(next);
    // The table re-measures, and true is returned, only when its column measure is the chosen
    // letters sum.
    if (next.columnMeasure != ColumnMeasureChoice::ChosenLettersSum)
        return false;
    table.MeasureChange();
    return true;
}

LettersSumResult LetterBoxState::lettersSum(const StatementContext& ctx) {
    const CountingOptions& o = ctx.corpus.countingOptions();
    LettersSumResult r = LettersSum(o.chosenLetters, lines_, o, resultOnly_);
    VerseTable& t = ctx.table;
    // A Nothing result puts back the row's information line instead of a sum label.
    t.setInfoLabel(r.kind == LettersSumResult::Kind::Nothing ? t.rowInfoLine() : r.label);
    return r;
}

} // namespace mizwar
