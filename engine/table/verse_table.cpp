#include "table/verse_table.h"

#include "corpus/corpus_store.h"
#include "counting/counting_options.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "table/go_to_line.h"

#include <algorithm>
#include <bitset>

namespace mizwar {

namespace {

// n in decimal digits. (Written here rather than through a stream: a full table writes some
// 40,000 numbers.)
std::u16string dec(std::int64_t n) {
    char16_t buffer[24];
    char16_t* end = buffer + 24;
    char16_t* p = end;
    const bool negative = n < 0;
    std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    do {
        *--p = static_cast<char16_t>(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative)
        *--p = u'-';
    return std::u16string(p, end);
}

// A whole decimal number of a cell, with its sign (the measure column may hold negative code
// values); other characters are skipped as DigitsToInt does.
std::int64_t signedCellValue(std::u16string_view cell) {
    const std::int64_t magnitude = DigitsToInt(cell);
    const auto first = cell.find_first_not_of(u' ');
    return first != std::u16string_view::npos && cell[first] == u'-' ? -magnitude : magnitude;
}

// "042": a surah number in three digits, as the first characters of a SurahLabel.
std::u16string threeDigits(std::int64_t n) {
    std::u16string d = dec(n);
    if (d.size() < 3)
        d.insert(0, 3 - d.size(), u'0');
    return d;
}

constexpr std::u16string_view kNoResults = u"لا يوجد نتائج";

// The repetition of a row without a count. (A named string rather than a literal: GCC 12 warns
// wrongly about assigning the literal when optimising.)
const std::u16string kZero = u"0";

} // namespace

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
    if (rows_.empty())
        return true;
    return mode_ == TableMode::Verses ? rows_[0][col::Text].empty()
                                      : rows_[0][col::SurahNo].empty();
}

void VerseTable::setColumnWidth(int column, int width) {
    if (column < 0 || column >= kTableColumns)
        return;
    widths_[static_cast<std::size_t>(column)] = std::max(0, width);
}

int VerseTable::verseTextColumnWidth() const {
    return mode_ == TableMode::Verses ? widths_[col::Text] : savedVerseTextWidth_;
}

void VerseTable::setVerseTextColumnWidth(int width) {
    if (width <= 0)
        width = 300;
    if (mode_ == TableMode::Verses)
        widths_[col::Text] = width;
    else
        savedVerseTextWidth_ = width;
}

std::u16string_view VerseTable::sortLabel() const {
    return mizwar::sortLabel(mode_, sort_.column);
}

void VerseTable::setSelection(int top, int bottom) {
    if (rows_.empty())
        return;
    if (top > bottom)
        std::swap(top, bottom);
    selectionTop_ = std::clamp(top, 1, rowCount());
    selectionBottom_ = std::clamp(bottom, 1, rowCount());
}

const std::u16string& VerseTable::selectionInfoLine() {
    if (selectionTop_ == selectionBottom_ || !hooks_.rowsSummary)
        infoLabel_ = rowInfoLine_;
    else
        infoLabel_ = hooks_.rowsSummary(selectionTop_, selectionBottom_);
    return infoLabel_;
}

std::optional<int> VerseTable::currentRowNumber() const {
    if (isEmpty() || currentRow_ < 1 || currentRow_ > rowCount())
        return std::nullopt;
    return static_cast<int>(DigitsToInt(cell(currentRow_, numberColumn(mode_))));
}

int VerseTable::distinctSurahs() const {
    std::bitset<1000> seen;
    for (const ResultRow& r : rows_) {
        const std::int64_t s = mode_ == TableMode::Verses
                                   ? DigitsToInt(std::u16string_view(r[col::Label]).substr(0, 3))
                                   : DigitsToInt(r[col::SurahNo]);
        if (s > 0 && s < 1000)
            seen.set(static_cast<std::size_t>(s));
    }
    return static_cast<int>(seen.count());
}

// ---- Row helpers ------------------------------------------------------------------------------

void VerseTable::ensureRows(int r) {
    const int pos = positionColumn(mode_);
    while (rowCount() < r) {
        rows_.emplace_back();
        rows_.back()[pos] = dec(rowCount());
    }
}

void VerseTable::Celula(int r, int verseNo, std::u16string text) {
    if (r < 1)
        return;
    ensureRows(r);
    ResultRow& row = rows_[static_cast<std::size_t>(r - 1)];
    const auto& counts = corpus_.CorpusCounts().verses;
    row[col::VerseNo] = dec(verseNo);
    if (verseNo >= 1 && static_cast<std::size_t>(verseNo) <= counts.size()) {
        const auto& c = counts[static_cast<std::size_t>(verseNo - 1)];
        row[col::Label] = c.surahLabel;
        row[col::VerseInSurah] = dec(c.verseInSurah);
        row[col::Words] = dec(c.words);
    } else {
        row[col::Label] = CorpusTables::SurahLabel(verseNo);
        row[col::VerseInSurah] = dec(CorpusTables::VerseInSurah(verseNo));
        row[col::Words] = dec(CountWords(text));
    }
    // The letters of an active line are already counted in CorpusCounts, under the same options.
    if (corpus_.countingOptions().columnMeasure == ColumnMeasureChoice::Letters && verseNo >= 1 &&
        static_cast<std::size_t>(verseNo) <= counts.size() && text == corpus_.ActiveLine(verseNo))
        row[col::Measure] = dec(counts[static_cast<std::size_t>(verseNo - 1)].letters);
    else
        row[col::Measure] = measureOf(text);
    row[col::Text] = std::move(text);
    row[col::Percentage].clear();
    row[col::Repetition] = kZero;
    row[col::Spare].clear();
    row[col::WordData].clear();
    row[col::Hits].clear();
}

void VerseTable::Celulb(int r, int surahNo) {
    if (r < 1)
        return;
    ensureRows(r);
    ResultRow& row = rows_[static_cast<std::size_t>(r - 1)];
    row[col::SurahNo] = dec(surahNo);
    row[col::Label] = std::u16string(CorpusTables::surahName(surahNo));
    row[col::VerseInSurah] = dec(CorpusTables::tanzil(surahNo));
    row[col::Text] = dec(CorpusTables::VerseCount(surahNo));
    const auto& counts = corpus_.CorpusCounts().surahs;
    const auto& texts = corpus_.SurahTexts();
    const bool known = surahNo >= 1 && static_cast<std::size_t>(surahNo) <= counts.size() &&
                       static_cast<std::size_t>(surahNo) <= texts.size();
    row[col::Words] = known ? dec(counts[static_cast<std::size_t>(surahNo - 1)].words) : kZero;
    if (!known)
        row[col::Measure] = kZero;
    else if (corpus_.countingOptions().columnMeasure == ColumnMeasureChoice::Letters)
        row[col::Measure] = dec(counts[static_cast<std::size_t>(surahNo - 1)].letters);
    else
        row[col::Measure] = measureOf(texts[static_cast<std::size_t>(surahNo - 1)]);
    row[col::Percentage].clear();
    row[col::Repetition] = kZero;
    row[col::Spare].clear();
    row[col::WordData].clear();
    row[col::Hits].clear();
}

void VerseTable::setRepetition(int r, std::int64_t count) {
    setCell(r, col::Repetition, dec(count));
}

void VerseTable::setHitList(int r, std::u16string hits) {
    setCell(r, col::Hits, std::move(hits));
}

void VerseTable::setCell(int r, int column, std::u16string text) {
    if (r < 1 || column < 0 || column >= kTableColumns)
        return;
    ensureRows(r);
    // The position cell belongs to the grid row, not to the content.
    if (column == positionColumn(mode_))
        return;
    rows_[static_cast<std::size_t>(r - 1)][column] = std::move(text);
}

void VerseTable::setHeader(int column, std::u16string text) {
    if (column >= 0 && column < kTableColumns)
        headers_[static_cast<std::size_t>(column)] = std::move(text);
}

void VerseTable::addd() {
    repetitionShown_ = true;
}

void VerseTable::dell() {
    repetitionShown_ = false;
    controls_.smallDisplayBoxShown = false;
    if (!rows_.empty())
        rows_[0][col::Repetition] = kZero;
    for (ResultRow& r : rows_)
        r[col::Hits].clear();
    display_.hits.clear();
}

std::u16string VerseTable::zee(int n, bool resetSort) {
    if (n <= 0) {
        nigatif();
        return rowInfoLine_;
    }
    ensureRows(n);
    rows_.resize(static_cast<std::size_t>(n));
    currentRow_ = 1;
    selectionTop_ = selectionBottom_ = 1;
    if (resetSort) {
        sort_ = SortState::mushafOrder(mode_);
        endingsClickPending_ = false;
    }
    std::u16string line = TableInfoLine();
    ShowRow(1);
    rowInfoLine_ = line;
    return line;
}

void VerseTable::nigatif() {
    rows_.resize(1);
    rows_[0] = ResultRow{};
    rows_[0][positionColumn(mode_)] = u"1";
    display_ = {};
    controls_.smallDisplayBoxShown = false;
    call(hooks_.clearLetterBox);
    call(hooks_.clearStatement);
    rowInfoLine_ = std::u16string(kNoResults);
    currentRow_ = 1;
    selectionTop_ = selectionBottom_ = 1;
}

void VerseTable::bit(int n, bool archive) {
    if (archive && n > 0 && !options_.manualArchive)
        call(hooks_.offerToArchive);
    call(hooks_.resetGauges);
    infoLabel_ = rowInfoLine_;
    updateSearchInTableMenus();
    controls_.showAllSurahsEnabled = mode_ == TableMode::Verses || rowCount() != kSurahTotal;
    controls_.goToEnabled = n > 0;
    controls_.showAllVersesEnabled = true;
    call(hooks_.focusTable);
    call(hooks_.refreshChart);
}

void VerseTable::updateSearchInTableMenus() {
    const bool enabled = !(options_.searchInTable && isEmpty());
    controls_.verseStatisticsEnabled = enabled;
    controls_.wordStatisticsEnabled = enabled;
}

// ---- Show all ----------------------------------------------------------------------------------

void VerseTable::setVerseModeLayout() {
    widths_ = {};
    widths_[0] = 0;
    widths_[1] = 63;
    widths_[2] = 130;
    widths_[3] = 70;
    widths_[4] = savedVerseTextWidth_;
    widths_[5] = 64;
    widths_[6] = 90;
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
    const bool firstFill = rows_.empty();
    if (const auto n = currentRowNumber())
        (mode_ == TableMode::Verses ? rememberedVerse_ : rememberedSurah_) = *n;
    dell();
    if (!firstFill)
        controls_.tableHint = u"هذا جدول الآيات : لتفحص الخيارات اضغط زر الفأرة الأيمن";
    controls_.searchInTableHint = u"تفعيل البحث في آيات الجدول فقط";
    controls_.goToCaption = u"الانتقال لآية\nF5";
    controls_.goToHint = u"الذهاب إلى آية معينة في جدول الآيات";
    controls_.showAllSurahsEnabled = true;
    controls_.showAllVersesEnabled = false;

    int keepVerse = 1;
    if (mode_ == TableMode::Verses && !isEmpty())
        keepVerse = static_cast<int>(DigitsToInt(cell(selectionTop_, col::VerseNo)));
    if (mode_ == TableMode::Surahs) {
        mode_ = TableMode::Verses;
        setVerseModeLayout();
    }
    mode_ = TableMode::Verses;

    const auto& lines = corpus_.ActiveLines();
    rows_.resize(static_cast<std::size_t>(kVerseTotal));
    for (int v = 1; v <= kVerseTotal; ++v) {
        Celula(v, v,
               static_cast<std::size_t>(v) <= lines.size() ? lines[static_cast<std::size_t>(v - 1)]
                                                           : std::u16string());
        rows_[static_cast<std::size_t>(v - 1)][1] = dec(v);
    }
    resetModeState();
    keepVerse = std::clamp(keepVerse, 1, kVerseTotal);
    currentRow_ = keepVerse;
    selectionTop_ = selectionBottom_ = keepVerse;

    const std::u16string words = ColumnSum(col::Words);
    rowInfoLine_ = u"الآيات 6236    السور 114    الكلمات " + words +
                   std::u16string(MeasureLabel(corpus_.countingOptions().columnMeasure)) +
                   ColumnSum(col::Measure);
    call(hooks_.refreshChoiceLists);
    ShowRow(currentRow_);
    infoLabel_ = rowInfoLine_;
}

void VerseTable::ShowAllSurahs() {
    if (const auto n = currentRowNumber())
        (mode_ == TableMode::Verses ? rememberedVerse_ : rememberedSurah_) = *n;
    dell();
    controls_.tableHint = u"هذا جدول السور : لتفحص الخيارات اضغط زر الفأرة الأيمن";
    controls_.searchInTableHint = u"تفعيل البحث في سُور الجدول فقط والإحصاء في السورة المحددة فقط";
    controls_.goToCaption = u"الانتقال لسُورة\nF5";
    controls_.goToHint = u"الذهاب إلى سُورة معينة في جدول السور";
    if (mode_ == TableMode::Verses)
        savedVerseTextWidth_ = widths_[col::Text];
    mode_ = TableMode::Surahs;
    resetModeState();
    controls_.showAllVersesEnabled = true;
    controls_.showAllSurahsEnabled = false;
    setSurahModeLayout();

    rows_.assign(static_cast<std::size_t>(kSurahTotal), ResultRow{});
    for (int s = 1; s <= kSurahTotal; ++s) {
        rows_[static_cast<std::size_t>(s - 1)][0] = dec(s);
        Celulb(s, s);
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
    if (isEmpty()) {
        if (mode_ == TableMode::Verses)
            ShowAllVerses();
        else
            ShowAllSurahs();
        return;
    }
    const int keep = currentRow_;
    dell();
    const std::u16string_view label = MeasureLabel(corpus_.countingOptions().columnMeasure);
    if (mode_ == TableMode::Verses) {
        for (ResultRow& r : rows_) {
            const auto v = static_cast<VerseNo>(DigitsToInt(r[col::VerseNo]));
            r[col::Text] = corpus_.ActiveLine(v);
            r[col::Words] = dec(CountWords(r[col::Text]));
            r[col::Measure] = measureOf(r[col::Text]);
            r[col::Repetition] = kZero;
            r[col::Hits].clear();
        }
        const std::u16string words = ColumnSum(col::Words);
        rowInfoLine_ = u"الآيات " + dec(rowCount()) + u"    السور " + dec(distinctSurahs()) +
                       u"    الكلمات " + words + std::u16string(label) + ColumnSum(col::Measure);
    } else {
        for (ResultRow& r : rows_) {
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
    ShowRow(std::clamp(keep, 1, rowCount()));
    infoLabel_ = rowInfoLine_;
    // An order by a column that depends on the text no longer holds.
    const int first = mode_ == TableMode::Verses ? col::Text : col::Words;
    if (sort_.column == kVerseEndingsSort || sort_.column >= first)
        sort_.column = kNoSort;
}

// ---- The current row ---------------------------------------------------------------------------

std::u16string VerseTable::rowText(const ResultRow& row) const {
    if (mode_ == TableMode::Verses)
        return row[col::Text];
    const auto s = DigitsToInt(row[col::SurahNo]);
    const auto& texts = corpus_.SurahTexts();
    if (s < 1 || static_cast<std::size_t>(s) > texts.size())
        return {};
    return texts[static_cast<std::size_t>(s - 1)];
}

void VerseTable::updateDisplay(int r) {
    display_ = {};
    const ResultRow& row = rows_[static_cast<std::size_t>(r - 1)];
    if (mode_ == TableMode::Verses) {
        display_.text = row[col::Text];
        display_.hits = row[col::Hits];
        display_.rootColours = options_.rootSearchResult;
        return;
    }
    if (!options_.surahInDisplayBox)
        return;
    const auto s = DigitsToInt(row[col::SurahNo]);
    const auto& texts =
        options_.verseNumbersInDisplayBox ? corpus_.SurahTextsNumbered() : corpus_.SurahTexts();
    if (s >= 1 && static_cast<std::size_t>(s) <= texts.size())
        display_.text = texts[static_cast<std::size_t>(s - 1)];
    if (options_.rootSearchResult) {
        display_.hits = row[col::Hits];
        display_.rootColours = true;
    }
}

void VerseTable::ShowRow(int r) {
    if (r < 1 || r > rowCount())
        return;
    currentRow_ = r;
    const ResultRow& row = rows_[static_cast<std::size_t>(r - 1)];
    std::u16string t;
    if (mode_ == TableMode::Verses) {
        t = row[col::Text];
    } else {
        const auto s = DigitsToInt(row[col::SurahNo]);
        const auto& texts =
            options_.verseNumbersInDisplayBox ? corpus_.SurahTextsNumbered() : corpus_.SurahTexts();
        if (s >= 1 && static_cast<std::size_t>(s) <= texts.size())
            t = texts[static_cast<std::size_t>(s - 1)];
    }
    if (t.empty())
        return;
    if (hooks_.fillLetterBox)
        hooks_.fillLetterBox(t);
    updateDisplay(r);
    call(hooks_.rowShown);
}

void VerseTable::setCurrentRow(int r) {
    if (r >= 1 && r <= rowCount())
        currentRow_ = r;
}

void VerseTable::setSurahDisplay(bool surahInDisplayBox, bool verseNumbers) {
    options_.surahInDisplayBox = surahInDisplayBox;
    options_.verseNumbersInDisplayBox = verseNumbers;
    if (mode_ == TableMode::Surahs && !isEmpty() && currentRow_ >= 1 && currentRow_ <= rowCount())
        updateDisplay(currentRow_);
}

std::optional<std::u16string> VerseTable::edgeMessage(int fromRow, bool forward) const {
    if (isEmpty())
        return std::nullopt;
    if (forward && fromRow >= rowCount())
        return u"لا يوجد سطر بعده";
    if (!forward && fromRow <= 1)
        return u"لا يوجد سطر قبله";
    return std::nullopt;
}

// ---- Go to a line ------------------------------------------------------------------------------

void VerseTable::GoToLine(Prompts& prompts, bool reverseCounting) {
    if (rowCount() < 2)
        return;
    const auto answer = prompts.askText(goToPrompt(true, mode_));
    if (!answer || answer->empty())
        return;
    const GoToAnswer a = parseGoToAnswer(*answer, true, mode_);
    const int rows = rowCount();
    auto select = [&](int r) {
        ShowRow(r);
        selectionTop_ = selectionBottom_ = r;
        call(hooks_.focusTable);
    };

    if (a.kind == GoToAnswer::Kind::Invalid) {
        prompts.showNotice(u"كتابة غير صحيحة");
        return;
    }
    if (a.kind == GoToAnswer::Kind::Row) {
        std::int64_t k = a.row;
        if (reverseCounting)
            k = static_cast<std::int64_t>(rows) + 1 - k;
        if (k >= 1 && k <= rows)
            select(static_cast<int>(k));
        else
            prompts.showNotice(u"لا يوجد هذا السطر في الجدول");
        return;
    }

    std::int64_t s = a.surah;
    std::int64_t v = a.verse;
    if (reverseCounting) {
        if (mode_ == TableMode::Surahs && s == 0) {
            v = (kSurahTotal + 1) - v; // the revelation order counted from the end
        } else {
            s = (kSurahTotal + 1) - s;
            // Verse V from the end of surah S; "S.0" (the last verse) becomes its first verse.
            if (v >= 1 && s >= 1 && s <= kSurahTotal)
                v = CorpusTables::VerseCount(static_cast<SurahNo>(s)) - v + 1;
            else if (v == 0 && mode_ == TableMode::Verses)
                v = 1;
        }
    }

    int found = 0;
    if (mode_ == TableMode::Verses) {
        if (a.endsWithPoint) {
            const std::u16string prefix = threeDigits(s);
            auto matches = [&](int r) {
                return std::u16string_view(cell(r, col::Label)).starts_with(prefix);
            };
            if (reverseCounting) {
                for (int r = rows; r >= 1 && found == 0; --r)
                    if (matches(r))
                        found = r;
            } else {
                for (int r = 1; r <= rows && found == 0; ++r)
                    if (matches(r))
                        found = r;
            }
        } else if (s >= 1) {
            const auto bounds = CorpusTables::SurahBounds();
            std::int64_t target = kVerseTotal;
            if (s <= kSurahTotal)
                target = v >= 1 ? bounds[static_cast<std::size_t>(s - 1)] + v
                                : bounds[static_cast<std::size_t>(s)];
            target += a.offset;
            const std::u16string wanted = dec(target);
            for (int r = 1; r <= rows && found == 0; ++r)
                if (cell(r, col::VerseNo) == wanted)
                    found = r;
        }
    } else {
        const int column = s != 0 ? col::SurahNo : col::VerseInSurah;
        const std::u16string wanted = dec((s != 0 ? s : v) + a.offset);
        for (int r = 1; r <= rows && found == 0; ++r)
            if (cell(r, column) == wanted)
                found = r;
    }
    if (found == 0) {
        prompts.showNotice(std::u16string(u"لا وجود لهذه ") +
                           (mode_ == TableMode::Verses ? u"الآية" : u"السورة") + u" في الجدول");
        return;
    }
    select(found);
    if (mode_ == TableMode::Surahs && v >= 1 && s > 0 && options_.verseNumbersInDisplayBox &&
        options_.surahInDisplayBox) {
        const std::u16string number = ArabicIndicDigits(dec(v));
        const auto at = display_.text.find(number);
        if (at != std::u16string::npos) {
            display_.selectionStart = at;
            display_.selectionLength = number.size();
        }
    }
}

void VerseTable::showLastRowOfPreviousRun(Prompts& prompts, std::u16string_view storedVerse,
                                          std::u16string_view storedSurah) {
    const bool verses = mode_ == TableMode::Verses;
    const std::u16string wanted = dec(DigitsToInt(verses ? storedVerse : storedSurah));
    if (!isEmpty()) {
        for (int r = 1; r <= rowCount(); ++r) {
            if (cell(r, numberColumn(mode_)) == wanted) {
                ShowRow(r);
                selectionTop_ = selectionBottom_ = r;
                call(hooks_.focusTable);
                return;
            }
        }
    }
    prompts.showNotice(verses ? u"لا يوجد هذه الآية في الآيات المعروضة"
                              : u"لا يوجد هذه السُورة في السُور المعروضة");
}

// ---- Sorting
// -------------------------------------------------------------------------------------

void VerseTable::HeaderClick(int column, bool statisticsRequest, Prompts& prompts) {
    if (rowCount() < 3 || isEmpty() || column < 0 || column >= kTableColumns)
        return;
    if (!statisticsRequest) {
        endingsClickPending_ = false;
        if (column == sort_.column)
            ReverseTable();
        else
            SortTable(column);
        return;
    }
    const bool verses = mode_ == TableMode::Verses;
    if ((!verses && column == col::Label) || column == col::Percentage) {
        prompts.showNotice(u"هذا العمود غير مناسب للإحصاء الرقمي");
        call(hooks_.focusSearchBox);
        return;
    }
    if (verses && column == col::Text) {
        if (!endingsClickPending_) {
            SortTable(kVerseEndingsSort);
            endingsClickPending_ = true;
        } else {
            ReverseTable();
        }
        return;
    }
    const bool isSort = column == sort_.column;
    int target = column;
    if (verses && column == col::Label) {
        headers_[col::Spare] = u"رقم السورة";
        for (ResultRow& r : rows_)
            r[col::Spare] = dec(DigitsToInt(std::u16string_view(r[col::Label]).substr(0, 3)));
        target = col::Spare;
    }
    if (hooks_.columnRepetition)
        hooks_.columnRepetition(target, isSort, isSort && sort_.descending);
}

void VerseTable::SortTable(int column) {
    if (rows_.empty() || isEmpty())
        return;
    const bool measureIsCode = corpus_.countingOptions().columnMeasure == ColumnMeasureChoice::Code;
    const bool descending = column != kVerseEndingsSort && sortsByNumericDirection(mode_, column) &&
                            options_.numericDescending;
    const std::vector<std::u16string> keys = buildSortKeys(mode_, column, rows_, measureIsCode);
    applyOrder(sortedOrder(keys, descending));
    sort_ = {column, descending};
    afterReorder();
    infoLabel_ = rowInfoLine_;
}

void VerseTable::ReverseTable() {
    if (rows_.empty() || isEmpty())
        return;
    std::vector<std::size_t> order(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = order.size() - 1 - i;
    applyOrder(order);
    sort_.descending = !sort_.descending;
    afterReorder();
}

void VerseTable::applyOrder(const std::vector<std::size_t>& order) {
    const int pos = positionColumn(mode_);
    std::vector<ResultRow> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(rows_[order[i]]));
        // The position cell stays with the grid row.
        sorted.back()[pos] = dec(static_cast<std::int64_t>(i + 1));
    }
    rows_ = std::move(sorted);
}

void VerseTable::afterReorder() {
    currentRow_ = 1;
    selectionTop_ = selectionBottom_ = 1;
    ShowRow(1);
    call(hooks_.focusTable);
}

// ---- Sums and the information line
// ---------------------------------------------------------------

std::int64_t VerseTable::lettersOfRow(const ResultRow& row) const {
    if (corpus_.countingOptions().columnMeasure == ColumnMeasureChoice::Letters)
        return signedCellValue(row[col::Measure]);
    return CountLetters(rowText(row), corpus_.countingOptions());
}

std::u16string VerseTable::measureOf(std::u16string_view text) const {
    return dec(ColumnMeasure(text, corpus_.countingOptions(), hooks_.codeValue));
}

std::u16string VerseTable::ColumnSum(int column) {
    std::int64_t sum = 0;
    if (column >= 0 && column < kTableColumns)
        for (const ResultRow& r : rows_)
            sum += column == col::Measure ? signedCellValue(r[column]) : DigitsToInt(r[column]);
    if (column == col::Words)
        recomputePercentages();
    return dec(sum);
}

void VerseTable::recomputePercentages() {
    const PercentageKind kind = options_.percentageKind;
    for (ResultRow& r : rows_) {
        if (r[numberColumn(mode_)].empty())
            continue;
        double value = 0;
        if (kind == PercentageKind::WordsToLetters || repetitionShown_) {
            const auto words = DigitsToInt(r[col::Words]);
            const auto repetition = DigitsToInt(r[col::Repetition]);
            std::int64_t part = kind == PercentageKind::WordsToLetters ? words : repetition;
            std::int64_t whole =
                kind == PercentageKind::RepetitionToWords ? words : lettersOfRow(r);
            value = whole > 0 ? static_cast<double>(part) * 100.0 / static_cast<double>(whole) : 0;
        }
        r[col::Percentage] = percentageCell(value);
    }
    widths_[col::Percentage] = options_.percentageShown ? 110 : 0;
}

std::u16string VerseTable::TableInfoLine() {
    const std::u16string label(MeasureLabel(corpus_.countingOptions().columnMeasure));
    std::u16string line;
    if (mode_ == TableMode::Verses) {
        line =
            u"الآيات " + dec(rowCount()) + u"    السور " + dec(distinctSurahs()) + u"    الكلمات ";
        line += ColumnSum(col::Words);
    } else {
        line =
            u"السور " + dec(rowCount()) + u"    الآيات " + ColumnSum(col::Text) + u"    الكلمات ";
        line += ColumnSum(col::Words);
    }
    line += label + ColumnSum(col::Measure);
    if (repetitionShown_)
        line = u"النتائج " + ColumnSum(col::Repetition) + u"    " + line;
    return line;
}

void VerseTable::MeasureChange() {
    headers_[col::Measure] =
        std::u16string(measureCaptions(corpus_.countingOptions().columnMeasure).shortCaption);
    if (isEmpty()) {
        if (!rows_.empty())
            rows_[0][col::Measure].clear();
    } else {
        for (ResultRow& r : rows_)
            r[col::Measure] = measureOf(rowText(r));
        rowInfoLine_ = TableInfoLine();
        infoLabel_ = rowInfoLine_;
    }
    if (sort_.column == col::Measure)
        sort_.column = kNoSort;
}

void VerseTable::PercentageKindChange(PercentageKind kind) {
    if (kind == options_.percentageKind)
        return;
    options_.percentageKind = kind;
    if (!isEmpty()) {
        for (ResultRow& r : rows_) {
            const auto words = DigitsToInt(r[col::Words]);
            const auto repetition = DigitsToInt(r[col::Repetition]);
            const std::int64_t part = kind == PercentageKind::WordsToLetters ? words : repetition;
            const std::int64_t whole =
                kind == PercentageKind::RepetitionToWords ? words : lettersOfRow(r);
            r[col::Percentage] = percentageCell(
                whole > 0 ? static_cast<double>(part) * 100.0 / static_cast<double>(whole) : 0);
        }
    }
    if (sort_.column == col::Percentage)
        sort_.column = kNoSort;
}

void VerseTable::setPercentageShown(bool shown) {
    options_.percentageShown = shown;
    widths_[col::Percentage] = shown ? 110 : 0;
}

void VerseTable::setSearchInTable(bool on) {
    options_.searchInTable = on;
    updateSearchInTableMenus();
}

// ---- Texts for other commands
// ----------------------------------------------------------------------

void VerseTable::FillWordDataColumn(bool roots) {
    if (isEmpty() || mode_ != TableMode::Verses)
        return;
    headers_[col::WordData] = headers_[col::Text];
    for (ResultRow& r : rows_) {
        const auto v = static_cast<VerseNo>(DigitsToInt(r[col::VerseNo]));
        r[col::WordData] = roots ? corpus_.RootsOfVerse(v) : corpus_.TagsOfVerse(v);
    }
}

std::u16string VerseTable::TableText(bool wordData) {
    std::u16string out;
    if (isEmpty())
        return out;
    auto append = [&out](std::u16string_view part) {
        if (!out.empty())
            out += u' ';
        out += part;
    };
    if (mode_ == TableMode::Verses) {
        if (wordData)
            FillWordDataColumn(true);
        for (const ResultRow& r : rows_)
            append(r[wordData ? col::WordData : col::Text]);
    } else {
        for (const ResultRow& r : rows_) {
            const auto s = static_cast<SurahNo>(DigitsToInt(r[col::SurahNo]));
            append(wordData ? std::u16string_view(corpus_.RootsOfSurah(s))
                            : std::u16string_view(rowText(r)));
        }
    }
    return out;
}

std::vector<std::u16string> VerseTable::ScopeText(WordData wordData, bool showGauge) {
    if (hooks_.showGauge)
        hooks_.showGauge(showGauge);
    std::vector<std::u16string> lines;
    const bool roots = wordData == WordData::Roots;
    if (options_.searchInTable) {
        if (isEmpty())
            return lines;
        if (mode_ == TableMode::Verses) {
            if (wordData != WordData::None)
                FillWordDataColumn(roots);
            lines.reserve(rows_.size() + 1);
            lines.emplace_back(); // the header cell is left out
            for (const ResultRow& r : rows_)
                lines.push_back(r[wordData != WordData::None ? col::WordData : col::Text]);
        } else {
            const ResultRow& r = row(std::clamp(selectionTop_, 1, rowCount()));
            const auto s = static_cast<SurahNo>(DigitsToInt(r[col::SurahNo]));
            if (wordData == WordData::None)
                lines.push_back(rowText(r));
            else
                lines.push_back(roots ? corpus_.RootsOfSurah(s) : corpus_.TagsOfSurah(s));
        }
        return lines;
    }
    if (mode_ == TableMode::Surahs && wordData == WordData::None)
        return corpus_.SurahTexts();
    if (wordData == WordData::None)
        return corpus_.ActiveLines();
    lines.reserve(static_cast<std::size_t>(kVerseTotal));
    for (VerseNo v = 1; v <= kVerseTotal; ++v)
        lines.push_back(roots ? corpus_.RootsOfVerse(v) : corpus_.TagsOfVerse(v));
    return lines;
}

} // namespace mizwar
