/*
 * Holds the verse table's state queries and the show-all and refresh commands that switch the grid
 * between verse mode and surah mode. ShowAllVerses and ShowAllSurahs rebuild rows_ from the
 * corpus, set the column layout and mode_, and call resetModeState. They then reset the current
 * row and selection, build rowInfoLine_ from column sums, and show the current row through
 * ShowRow. RefreshTexts re-reads the texts of the rows already present and falls back to a
 * show-all when the table is empty. Hooks go through call(), which skips any hook left empty.
 */
#include "table/verse_table.h"

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "table/go_to_line.h"
#include "table/table_cells.h"

#include <algorithm>
#include <bitset>

namespace mizwar {

using namespace cells;

// The verse layout is applied first. The measure column's header then takes the short caption of
// the counting options' column measure, and the sort starts in mushaf order for verse mode,
// mode_'s initial value.
VerseTable::VerseTable(const CorpusStore& corpus, TableHooks hooks)
    : corpus_(corpus), hooks_(std::move(hooks)) {
    setVerseModeLayout();
    headers_[col::Measure] =
        std::u16string(measureCaptions(corpus_.countingOptions().columnMeasure).shortCaption);
    sort_ = SortState::mushafOrder(mode_);
    controls_.tableHint = u"هذا جدول الآيات : لتفحص الخيارات الممكنة اضغط زر الفأرة الأيمن";
    controls_.goToCaption = u"الانتقال لآية\nF5";
    controls_.verseStatisticsCaption = u"إحصاء الآيات  ";
}

// ---- State ------------------------------------------------------------------------------------

bool VerseTable::isEmpty() const {
    // rows_ is empty only before the first fill. After showNoResult it keeps one blank row, so
    // emptiness is judged by row 1's Text cell in verse mode or its SurahNo cell in surah mode.
    if (rows_.empty())
        return true;
    return mode_ == TableMode::Verses ? rows_[0][col::Text].empty()
                                      : rows_[0][col::SurahNo].empty();
}

void VerseTable::setColumnWidth(int column, int width) {
    // Out-of-range columns are ignored, and a negative width becomes 0, so -5 is stored as 0.
    if (column < 0 || column >= kTableColumns)
        return;
    widths_[static_cast<std::size_t>(column)] = std::max(0, width);
}

int VerseTable::verseTextColumnWidth() const {
    // Outside verse mode the grid's Text column holds other data, so the verse-text width is kept
    // in savedVerseTextWidth_ until setVerseModeLayout puts it back into widths_.
    return mode_ == TableMode::Verses ? widths_[col::Text] : savedVerseTextWidth_;
}

void VerseTable::setVerseTextColumnWidth(int width) {
    // A width of zero or less falls back to 300, the same value savedVerseTextWidth_ starts with.
    if (width <= 0)
        width = 300;
    if (mode_ == TableMode::Verses)
        widths_[col::Text] = width;
    else
        savedVerseTextWidth_ = width;
}

std::u16string_view VerseTable::sortLabel() const {
    // Qualified with the namespace because the member function has the same name as the free
    // function it calls.
    return mizwar::sortLabel(mode_, sort_.column);
}

void VerseTable::setSelection(int top, int bottom) {
    // With no rows the selection is left as it was.
    if (rows_.empty())
        return;
    // Reversed bounds are swapped and then each is clamped to 1..rowCount. For example, (10, 3) on
    // a 5-row table gives top 3 and bottom 5.
    if (top > bottom)
        std::swap(top, bottom);
    selectionTop_ = std::clamp(top, 1, rowCount());
    selectionBottom_ = std::clamp(bottom, 1, rowCount());
}

const std::u16string& VerseTable::selectionInfoLine() {
    // A single-row selection, or a missing rowsSummary hook, shows rowInfoLine_. Either way the
    // result is also stored in infoLabel_, so infoLabel() returns it afterwards.
    if (selectionTop_ == selectionBottom_ || !hooks_.rowsSummary)
        infoLabel_ = rowInfoLine_;
    else
        infoLabel_ = hooks_.rowsSummary(selectionTop_, selectionBottom_);
    return infoLabel_;
}

std::optional<int> VerseTable::currentRowNumber() const {
    // The number is read from the current row's cell in numberColumn(mode_). An empty table or an
    // out-of-range current row gives nullopt.
    if (isEmpty() || currentRow_ < 1 || currentRow_ > rowCount())
        return std::nullopt;
    return static_cast<int>(DigitsToInt(cell(currentRow_, numberColumn(mode_))));
}

int VerseTable::distinctSurahs() const {
    // The bitset holds surah numbers 1..999. Values outside that range, including 0 from a blank
    // cell, are skipped, and repeated surahs count once.
    std::bitset<1000> seen;
    for (const ResultRow& r : rows_) {
        // In verse mode the surah number comes from the first three characters of the Label cell.
        // For example, a label starting "002" counts surah 2.
        const std::int64_t s = mode_ == TableMode::Verses
                                   ? DigitsToInt(std::u16string_view(r[col::Label]).substr(0, 3))
                                   : DigitsToInt(r[col::SurahNo]);
        if (s > 0 && s < 1000)
            seen.set(static_cast<std::size_t>(s));
    }
    return static_cast<int>(seen.count());
}

// ---- Show all ----------------------------------------------------------------------------------

void VerseTable::setVerseModeLayout() {
    // All widths are zeroed first. Column 0 stays hidden (width 0) in verse mode, and header 6 is
    // not written here.
    widths_ = {};
    widths_[0] = 0;
    widths_[1] = 63;
    widths_[2] = 130;
    widths_[3] = 70;
    widths_[4] = savedVerseTextWidth_;
    widths_[5] = 64;
    widths_[6] = 90;
    // The percentage column takes width only while options_.percentageShown is set.
    widths_[7] = options_.percentageShown ? 110 : 0;
    widths_[8] = 64;
    headers_[0] = u"التسلسل";
    headers_[1] = u"التسلسل";
    headers_[2] = u"اسم السورة";
    headers_[3] = u"رقم الآية";
    headers_[4] = u"نص الآية الكريمة";
    headers_[5] = u"الكلمات";
    headers_[7] = u"النسبة المئوية";
    headers_[8] = u"التكرار";
}

void VerseTable::setSurahModeLayout() {
    widths_ = {};
    widths_[0] = 63;
    widths_[1] = 88;
    widths_[2] = 130;
    widths_[3] = 90;
    widths_[4] = 90;
    widths_[5] = 64;
    widths_[6] = 90;
    widths_[7] = options_.percentageShown ? 110 : 0;
    widths_[8] = 64;
    headers_[0] = u"التسلسل";
    headers_[1] = u"رقم السورة";
    headers_[2] = u"اسم السورة";
    headers_[3] = u"ترتيب النزول";
    headers_[4] = u"عدد الآيات";
    headers_[5] = u"الكلمات";
    headers_[7] = u"النسبة المئوية";
    headers_[8] = u"التكرار";
}

// Reads mode_ for the sort order and the statistics caption, so callers set mode_ before calling
// it.
void VerseTable::resetModeState() {
    rowInfoLine_.clear();
    infoLabel_.clear();
    call(hooks_.clearLetterBox);
    controls_.goToEnabled = true;
    sort_ = SortState::mushafOrder(mode_);
    endingsClickPending_ = false;
    controls_.verseStatisticsEnabled = true;
    controls_.wordStatisticsEnabled = true;
    controls_.verseStatisticsCaption =
        mode_ == TableMode::Verses ? u"إحصاء الآيات  " : u"إحصاء السور  ";
    call(hooks_.modeChanged);
    call(hooks_.focusTable);
}

void VerseTable::ShowAllVerses() {
    // On the very first fill the table hint set by the constructor is kept.
    const bool firstFill = rows_.empty();
    // The number of the current row is remembered for the mode being left, before the rows are
    // replaced.
    if (const auto n = currentRowNumber())
        (mode_ == TableMode::Verses ? rememberedVerse_ : rememberedSurah_) = *n;
    hideRepetitionColumn();
    if (!firstFill)
        controls_.tableHint = u"هذا جدول الآيات : لتفحص الخيارات اضغط زر الفأرة الأيمن";
    controls_.searchInTableHint = u"تفعيل البحث في آيات الجدول فقط";
    controls_.goToCaption = u"الانتقال لآية\nF5";
    controls_.goToHint = u"الذهاب إلى آية معينة في جدول الآيات";
    controls_.showAllSurahsEnabled = true;
    controls_.showAllVersesEnabled = false;

    // When already in verse mode, the verse number of the top selected row is kept, so a refill
    // returns to the same verse. Coming from surah mode it starts at verse 1.
    int keepVerse = 1;
    if (mode_ == TableMode::Verses && !isEmpty())
        keepVerse = static_cast<int>(DigitsToInt(cell(selectionTop_, col::VerseNo)));
    // The verse layout is applied only when coming from surah mode, so the widths a user set in
    // verse mode survive a refill.
    if (mode_ == TableMode::Surahs) {
        mode_ = TableMode::Verses;
        setVerseModeLayout();
    }
    mode_ = TableMode::Verses;

    const auto& lines = corpus_.ActiveLines();
    // The resize reuses existing rows, and setVerseRow overwrites their content cells. Cell 1 is
    // written explicitly because ensureRows adds no position cell to rows that already exist.
    rows_.resize(static_cast<std::size_t>(kVerseTotal));
    for (int v = 1; v <= kVerseTotal; ++v) {
        setVerseRow(v, v,
                    static_cast<std::size_t>(v) <= lines.size()
                        ? lines[static_cast<std::size_t>(v - 1)]
                        : std::u16string());
        rows_[static_cast<std::size_t>(v - 1)][1] = dec(v);
    }
    // Runs after mode_ is Verses, so the sort and captions follow verse mode.
    resetModeState();
    keepVerse = std::clamp(keepVerse, 1, kVerseTotal);
    currentRow_ = keepVerse;
    selectionTop_ = selectionBottom_ = keepVerse;

    const std::u16string words = ColumnSum(col::Words);
    rowInfoLine_ = u"الآيات 6236    السور 114    الكلمات " + words +
                   std::u16string(MeasureLabel(corpus_.countingOptions().columnMeasure)) +
                   ColumnSum(col::Measure);
    call(hooks_.refreshChoiceLists);
    // ShowRow sets currentRow_ again and fills the display box. The info label is written after
    // it.
    ShowRow(currentRow_);
    infoLabel_ = rowInfoLine_;
}

void VerseTable::ShowAllSurahs() {
    if (const auto n = currentRowNumber())
        (mode_ == TableMode::Verses ? rememberedVerse_ : rememberedSurah_) = *n;
    hideRepetitionColumn();
    controls_.tableHint = u"هذا جدول السور : لتفحص الخيارات اضغط زر الفأرة الأيمن";
    controls_.searchInTableHint = u"تفعيل البحث في سُور الجدول فقط والإحصاء في السورة المحددة فقط";
    controls_.goToCaption = u"الانتقال لسُورة\nF5";
    controls_.goToHint = u"الذهاب إلى سُورة معينة في جدول السور";
    // The verse-text width is saved before setSurahModeLayout overwrites widths_.
    if (mode_ == TableMode::Verses)
        savedVerseTextWidth_ = widths_[col::Text];
    mode_ = TableMode::Surahs;
    resetModeState();
    controls_.showAllVersesEnabled = true;
    controls_.showAllSurahsEnabled = false;
    setSurahModeLayout();

    // assign replaces every row, so no verse cells survive into surah mode. Cell 0 holds each
    // row's position.
    rows_.assign(static_cast<std::size_t>(kSurahTotal), ResultRow{});
    for (int s = 1; s <= kSurahTotal; ++s) {
        rows_[static_cast<std::size_t>(s - 1)][0] = dec(s);
        setSurahRow(s, s);
    }
    currentRow_ = 1;
    selectionTop_ = selectionBottom_ = 1;
    ShowRow(1);
    const std::u16string words = ColumnSum(col::Words);
    rowInfoLine_ = u"السور 114    الآيات 6236    الكلمات " + words +
                   std::u16string(MeasureLabel(corpus_.countingOptions().columnMeasure)) +
                   ColumnSum(col::Measure);
    infoLabel_ = rowInfoLine_;
    call(hooks_.refreshChoiceLists);
}

void VerseTable::RefreshTexts() {
    // An empty table has nothing to re-read in place, so the full table of the current mode is
    // rebuilt.
    if (isEmpty()) {
        if (mode_ == TableMode::Verses)
            ShowAllVerses();
        else
            ShowAllSurahs();
        return;
    }
    const int keep = currentRow_;
    hideRepetitionColumn();
    const std::u16string_view label = MeasureLabel(corpus_.countingOptions().columnMeasure);
    if (mode_ == TableMode::Verses) {
        for (ResultRow& r : rows_) {
            // Each row's verse number selects its new active line. Repetition is reset and hits
            // are cleared because they refer to the old text.
            const auto v = static_cast<VerseNo>(DigitsToInt(r[col::VerseNo]));
            r[col::Text] = corpus_.ActiveLine(v);
            r[col::Words] = dec(CountWords(r[col::Text]));
            r[col::Measure] = measureOf(r[col::Text]);
            r[col::Repetition] = kZero;
            r[col::Hits].clear();
        }
        const std::u16string words = ColumnSum(col::Words);
        // The counts come from rowCount and distinctSurahs, because the table may hold only a
        // subset of the verses.
        rowInfoLine_ = u"الآيات " + dec(rowCount()) + u"    السور " + dec(distinctSurahs()) +
                       u"    الكلمات " + words + std::u16string(label) + ColumnSum(col::Measure);
    } else {
        for (ResultRow& r : rows_) {
            // rowText looks up the surah's text by the SurahNo cell. In surah mode the Text cell
            // holds the verse count, which is why the verse total is ColumnSum(col::Text).
            const std::u16string text = rowText(r);
            r[col::Words] = dec(CountWords(text));
            r[col::Measure] = measureOf(text);
            r[col::Repetition] = kZero;
            r[col::Hits].clear();
        }
        const std::u16string verses = ColumnSum(col::Text);
        const std::u16string words = ColumnSum(col::Words);
        rowInfoLine_ = u"السور " + dec(rowCount()) + u"    الآيات " + verses + u"      الكلمات " +
                       words + std::u16string(label) + ColumnSum(col::Measure);
    }
    // The earlier current row is clamped in case it is past the end.
    ShowRow(std::clamp(keep, 1, rowCount()));
    infoLabel_ = rowInfoLine_;
    // An order by a column that depends on the text no longer holds.
    const int first = mode_ == TableMode::Verses ? col::Text : col::Words;
    // The text-dependent columns start at Text in verse mode and at Words in surah mode.
    if (sort_.column == kVerseEndingsSort || sort_.column >= first)
        sort_.column = kNoSort;
}

} // namespace mizwar
