/*
 * Fills the sorting window from the whole text, the verse table's rows or selection, or a display
 * box selection. Most commands build a source text with rowsSource, choose an ElementSource with
 * sourceOf, and pass both with the measure to a filler. On success, showFilled hides the
 * element-search button and shows the table under its caption, and the source is then stored on
 * the window. When the filler fails, the command returns false and nothing is shown.
 * SortDistinguishingWords builds its rows itself: the selected rows' elements that occur nowhere
 * else in the table.
 */
#include "sorting/sorting_commands.h"

#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/number_text.h"
#include "roots/root_listing.h"
#include "roots/root_search.h"
#include "sorting/element_fill.h"
#include "sorting/element_sources.h"
#include "sorting/sorting_window_model.h"
#include "table/verse_table.h"

#include <algorithm>
#include <unordered_set>

namespace mizwar {

namespace {

// Verse and surah totals of the corpus; row counts are compared with them to choose the captions
// that say "all".
constexpr int kAllVerses = 6236;
constexpr int kAllSurahs = 114;

// The kind word of the captions: «كلمات», or «جذور» in the root state.
std::u16string kindWord(const SortingContext& ctx) {
    return ctx.rootState() ? u"جذور" : u"كلمات";
}

ElementMeasure measureOf(const SortingContext& ctx) {
    return {ctx.search.corpus.countingOptions(), ctx.codeValue};
}

void noResults(const SortingContext& ctx) {
    ctx.search.prompts.showNotice(std::u16string(kNoSortingResults));
}

int numberOfRow(const VerseTable& table, int r) {
    // Reads the row's number column as digits. It is the surah number in surah mode and the verse
    // number in verse mode.
    return static_cast<int>(DigitsToInt(table.cell(r, numberColumn(table.mode()))));
}

// What rows top..bottom (1-based) of the verse table give the window, joined by single spaces:
// the verse texts (the surah texts in surah mode), or with `wordData` their roots (statistics
// kind «جذور») or their tag strings.
std::u16string rowsSource(SortingContext& ctx, int top, int bottom, bool wordData) {
    VerseTable& table = ctx.search.table;
    const CorpusStore& corpus = ctx.search.corpus;
    // This follows the argument, not ctx.rootState(), so callers such as the segment command can
    // read the texts even in the root state.
    const bool rootState = wordData;
    const bool roots = ctx.roots.statisticsKind == 1;
    const bool verses = table.mode() == TableMode::Verses;
    // In verse mode the word-data column holds roots or tags, depending on the statistics kind,
    // and it is filled before being read. In surah mode the data comes from the corpus instead.
    if (rootState && verses)
        table.FillWordDataColumn(roots);
    std::u16string out;
    for (int r = top; r <= bottom; ++r) {
        // The single space keeps the last word of one row from running into the first word of the
        // next.
        if (r > top)
            out.push_back(u' ');
        if (verses) {
            out += table.cell(r, rootState ? col::WordData : col::Text);
            continue;
        }
        const SurahNo s = numberOfRow(table, r);
        // A row whose number falls outside 1..114 adds nothing, although the space before it has
        // already been written.
        if (s < 1 || s > kAllSurahs)
            continue;
        if (!rootState)
            out += corpus.SurahTexts()[static_cast<std::size_t>(s - 1)];
        else
            out += roots ? corpus.RootsOfSurah(s) : corpus.TagsOfSurah(s);
    }
    return out;
}

// What the commands read from their text: words, or in the root state the root entries or the
// tag items of the statistics kind.
ElementSource sourceOf(const SortingContext& ctx) {
    if (!ctx.rootState())
        return ElementSource::words();
    // A statistics kind that the lookup does not recognise falls back to Roots.
    return ElementSource::rootStatistics(
        statisticsKindOf(ctx.roots.statisticsKind).value_or(StatisticsKind::Roots),
        ctx.window.specialList);
}

// Shows what a filler wrote into the window's table (the fillers reset the table as
// ResetForFilling does;
// the element-search button is the window's part of that reset).
void showFilled(SortingContext& ctx, std::u16string caption) {
    ctx.window.controls.elementSearchButtonShown = false;
    ShowFilledTable(ctx.window, std::move(caption));
}

bool fillAndShow(SortingContext& ctx, std::u16string_view text, const ElementSource& source,
                 FillMode fill, std::u16string caption) {
    if (!FillFromSource(ctx.window.table, text, 0, source, fill, measureOf(ctx),
                        ctx.search.prompts))
        return false;
    showFilled(ctx, std::move(caption));
    // The source is recorded only after a successful fill, so it always describes the table that
    // is shown.
    ctx.window.source = source;
    return true;
}

// The selected rows of the verse table, 1-based and inside the table.
std::pair<int, int> selectedRows(const VerseTable& table) {
    const int n = table.rowCount();
    // The callers check isEmpty first, so n is at least 1 and clamp gets ordered bounds. A
    // reversed or out-of-range selection still yields a valid 1-based range.
    int top = std::clamp(table.selectionTop(), 1, n);
    int bottom = std::clamp(table.selectionBottom(), 1, n);
    if (top > bottom)
        std::swap(top, bottom);
    return {top, bottom};
}

// The caption of a filling of every row of the table (F11, Shift+F11).
std::u16string tableRowsCaption(const VerseTable& table, std::u16string_view kind) {
    const std::u16string head = u"فرز " + std::u16string(kind) + u" وحروف ";
    const int n = table.rowCount();
    // With 6,236 rows in verse mode the caption says all verses. With 10 rows it gives the count
    // phrase followed by "التي في الجدول".
    if (table.mode() == TableMode::Verses)
        return n == kAllVerses ? head + u"كل آيات القرآن الكريم"
                               : head + CountPhrase(n, CountedNoun::Verse) + u" التي في الجدول";
    return n == kAllSurahs ? head + u"كل سُور القرآن الكريم"
                           : head + CountPhrase(n, CountedNoun::Surah) + u" التي في الجدول";
}

// The caption of a filling of the selected rows (F12, Shift+F12, and the segments).
std::u16string selectedRowsCaption(const VerseTable& table, int top, int bottom,
                                   std::u16string_view kind) {
    const std::u16string head = u"فرز " + std::u16string(kind) + u" وحروف ";
    const int k = bottom - top + 1;
    if (table.mode() == TableMode::Verses) {
        if (k == 1) {
            // A single verse is named by its number within the surah and by its surah, which is
            // found from the row's verse number.
            const VerseNo v = numberOfRow(table, top);
            return head + u"الآية رقم " + table.cell(top, col::VerseInSurah) + u" من سورة " +
                   std::u16string(CorpusTables::surahName(CorpusTables::SurahOf(v)));
        }
        // Only a selection of all 6,236 verses counts as all verses, whereas 113 or 114 surahs
        // both count as all surahs.
        if (k > kAllVerses - 1)
            return head + u"كل آيات القرآن الكريم   ";
        return head + u"الآيات المحددة من القرآن الكريم   " + CountPhrase(k, CountedNoun::Verse);
    }
    if (k == 1)
        return head + u"سورة " + std::u16string(CorpusTables::surahName(numberOfRow(table, top)));
    if (k > kAllSurahs - 2)
        return head + u"كل سُور القرآن الكريم   ";
    return head + u"السُور المحددة من القرآن الكريم   " + CountPhrase(k, CountedNoun::Surah);
}

} // namespace

std::vector<DistinctElement> DistinctWords(std::u16string_view text) {
    // The views point into `text`, which must outlive the result.
    return CountDistinct(WordTokens(text));
}

std::u16string_view WordAroundCaret(std::u16string_view text, std::size_t caret) {
    // The caret is clamped to the text's end, and the scans reach out both ways over word
    // characters. In "ab cd", caret 2 (just after "b") gives "ab", and a caret with no word
    // character on either side gives an empty view.
    caret = std::min(caret, text.size());
    std::size_t from = caret, to = caret;
    while (from > 0 && WordTokenChar(text[from - 1]))
        --from;
    while (to < text.size() && WordTokenChar(text[to]))
        ++to;
    return text.substr(from, to - from);
}

bool SortWholeText(SortingContext ctx) {
    ElementTable& t = ctx.window.table;
    // The whole text is always read as words, even in the root state, and always as a summary.
    if (!FillSummary(t, ctx.search.corpus.WholeText(), 0, measureOf(ctx), ctx.search.prompts))
        return false;
    showFilled(ctx, u"فرز كلمات وحروف كل آيات القرآن الكريم");
    ctx.window.source = ElementSource::words();
    return true;
}

bool SortTableRows(SortingContext ctx, FillMode fill) {
    VerseTable& table = ctx.search.table;
    if (table.isEmpty()) {
        noResults(ctx);
        return false;
    }
    const std::u16string text = rowsSource(ctx, 1, table.rowCount(), ctx.rootState());
    return fillAndShow(ctx, text, sourceOf(ctx), fill, tableRowsCaption(table, kindWord(ctx)));
}

bool SortSelectedRows(SortingContext ctx, FillMode fill) {
    VerseTable& table = ctx.search.table;
    if (table.isEmpty()) {
        noResults(ctx);
        return false;
    }
    const auto [top, bottom] = selectedRows(table);
    const std::u16string text = rowsSource(ctx, top, bottom, ctx.rootState());
    return fillAndShow(ctx, text, sourceOf(ctx), fill,
                       selectedRowsCaption(table, top, bottom, kindWord(ctx)));
}

bool SortSelectedSegments(SortingContext ctx, FillMode fill) {
    VerseTable& table = ctx.search.table;
    if (table.isEmpty()) {
        noResults(ctx);
        return false;
    }
    // Segments are pieces of the written words, so they are read from the text in either state.
    const auto [top, bottom] = selectedRows(table);
    const std::u16string text = rowsSource(ctx, top, bottom, false);
    return fillAndShow(ctx, text, ElementSource::segments(ctx.codes.scheme.name()), fill,
                       selectedRowsCaption(table, top, bottom, u"تجزئات"));
}

bool SortDisplayWord(SortingContext ctx, const DisplayBoxSelection& box) {
    std::u16string source;
    if (!ctx.rootState()) {
        // Outside the root state this is the word at the caret. In the root state it is the roots
        // of the selection within the current row.
        source = WordAroundCaret(box.text, box.caret);
    } else {
        source = RootsOfCurrentRowSelection(ctx.search.corpus, ctx.search.table, box.text,
                                            box.start, box.length, ctx.roots.statisticsKind == 1);
    }
    return fillAndShow(ctx, source, sourceOf(ctx), FillMode::Summary,
                       u"فرز " + kindWord(ctx) + u" وحروف النص المحدد من القرآن الكريم   ");
}

bool SortDisplayLetters(SortingContext ctx, const DisplayBoxSelection& box) {
    // The start is clamped so substr cannot throw; substr itself trims a length that runs past the
    // end.
    const std::size_t start = std::min(box.start, box.text.size());
    const std::u16string_view selected = box.text.substr(start, box.length);
    if (!FillTextLetters(ctx.window.table, selected, measureOf(ctx), ctx.search.prompts))
        return false;
    showFilled(ctx, u"فرز مفصل لحروف النص المحدد من القرآن الكريم   ");
    return true;
}

bool SortDistinguishingWords(SortingContext ctx) {
    VerseTable& table = ctx.search.table;
    if (table.isEmpty()) {
        noResults(ctx);
        return false;
    }
    const auto [top, bottom] = selectedRows(table);
    const bool wordData = ctx.rootState();
    const std::u16string selected = rowsSource(ctx, top, bottom, wordData);
    std::u16string others;
    // The other rows are those above and below the selection, joined by a space. When every row is
    // selected, `others` stays empty and every selected element is kept.
    if (top > 1)
        others = rowsSource(ctx, 1, top - 1, wordData);
    if (bottom < table.rowCount())
        others += u' ' + rowsSource(ctx, bottom + 1, table.rowCount(), wordData);
    const ElementSource source = sourceOf(ctx);
    const ElementSequence otherElements = ElementsOf(others, 0, source);
    // The set holds views into otherElements, which lives until the loop ends. Views compare by
    // content, so equal texts from different rows match.
    const std::unordered_set<std::u16string_view> elsewhere(otherElements.items.begin(),
                                                            otherElements.items.end());
    const ElementSequence selectedElements = ElementsOf(selected, 0, source);

    const ElementMeasure measure = measureOf(ctx);
    ListedRows listed;
    std::int64_t kept = 0, occurrences = 0;
    std::int64_t weighted = 0;
    // Elements are taken in order of their first appearance in the selection, and `kept` numbers
    // the survivors from 1.
    for (const DistinctElement& d : CountDistinct(selectedElements.items)) {
        if (elsewhere.contains(d.element))
            continue;
        const std::int64_t m = measure.of(d.element);
        listed.rows.push_back(ElementRow::filled(++kept, d.element, m, d.count));
        occurrences += d.count;
        // For example, elements with measure 3 occurring twice and measure 5 occurring once give
        // occurrences 3, kept 2 and weighted 11.
        weighted += m * d.count;
    }
    listed.rootMode = ctx.rootState();
    listed.tagKind = source.tagKind();
    // The elements are single words or root entries (never phrases): the plural of the bar and
    // the caption is «الجذور» in the root state, else «الكلمات».
    const std::u16string plural = listed.rootMode ? u"الجذور" : u"الكلمات";
    listed.infoBar = plural + u" " + ElementNumberText(occurrences) + u"    النوع " +
                     ElementNumberText(kept) + u"    " +
                     std::u16string(measureCaptions(measure.counting.columnMeasure).shortCaption) +
                     u" " + ElementNumberText(weighted);
    return ShowListedRows(ctx.window, std::move(listed),
                          u"فرز " + plural + u" التي تتميز بها الآيات المحددة عن باقي آيات الجدول",
                          ctx.search.prompts);
}

} // namespace mizwar
