/*
 * Lists the elements of the verse table's scope text that the sorting window's table lacks. The
 * element source is taken from the window: the source recorded at fill time, or else words or root
 * statistics by the table's flags. The scope text is read with the matching word data and joined
 * into one text. DistinctElementsOf cuts that text into elements, and those missing from the table
 * become rows. ShowComplementRows shows those rows under a caption that names the scope.
 */
#include "sorting/text_complement.h"

#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/number_text.h"
#include "sorting/element_table_operations.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>
#include <unordered_set>

namespace mizwar {

namespace {

constexpr int kAllVerses = 6236;

// What the table's elements were read with; for a table whose filling did not say, words or the
// root state's statistics kind by its flags.
ElementSource sourceOfTable(const SortingContext& ctx) {
    const SortingWindowState& w = ctx.window;
    // A recorded source wins. Otherwise a non-root table is words, and a root table uses the roots
    // kind unless tagKind asks for the root state's statistics kind, falling back to All when that
    // kind does not map.
    if (w.source)
        return *w.source;
    if (!w.table.rootMode)
        return ElementSource::words();
    return ElementSource::rootStatistics(
        w.table.tagKind ? statisticsKindOf(ctx.roots.statisticsKind).value_or(StatisticsKind::All)
                        : StatisticsKind::Roots,
        w.specialList);
}

std::u16string captionOf(const VerseTable& table, std::u16string_view plural) {
    const std::u16string head = u"إحصاء كل " + std::u16string(plural) + u" المكمِّلة ";
    // With search-in-table off, or with a verse table holding all kAllVerses rows, the caption
    // names the whole text. A partial verse table names its row count. Any other mode reads the
    // surah of the selected row, clamped into 1..rowCount, and leaves the name empty when the
    // surah number is out of range.
    if (!table.options().searchInTable ||
        (table.mode() == TableMode::Verses && table.rowCount() == kAllVerses))
        return u"إحصاء كل " + std::u16string(plural) + u" المكمِّلة في القرآن الكريم كله ";
    if (table.mode() == TableMode::Verses)
        return head + u"  في " + cells::dec(table.rowCount()) + u"  آية المعروضة في جدول الآيات";
    const int row = std::clamp(table.selectionTop(), 1, table.rowCount());
    const auto s = static_cast<SurahNo>(DigitsToInt(table.cell(row, col::SurahNo)));
    return head + u"  في سورة " +
           std::u16string(s >= 1 && s <= kSurahTotal ? CorpusTables::surahName(s) : u"");
}

} // namespace

// Only the first row is tested: a space in its element marks a phrase table.
bool TextComplementAvailable(const ElementTable& table) {
    return !table.empty() && !table.lettersMode &&
           table.rows.front().element.find(u' ') == std::u16string::npos;
}

int ComplementInText(SortingContext ctx) {
    SortingWindowState& w = ctx.window;
    VerseTable& verses = ctx.search.table;
    const ElementSource source = sourceOfTable(ctx);
    const WordData data = !source.rootMode()                          ? WordData::None
                          : source.kind == ElementSource::Kind::Roots ? WordData::Roots
                                                                      : WordData::Tags;
    std::u16string text;
    // The scope lines are joined by line breaks into one text before cutting, with start index 0.
    for (const std::u16string& line : verses.ScopeText(data, false)) {
        if (!text.empty())
            text.push_back(u'\n');
        text += line;
    }
    const std::u16string plural = w.table.elementPlural();
    std::unordered_set<std::u16string_view> inTable;
    for (const ElementRow& r : w.table.rows)
        inTable.insert(r.element);
    const DistinctSequence found = DistinctElementsOf(text, 0, source);
    const ElementMeasure measure{ctx.search.corpus.countingOptions(), ctx.codeValue};
    std::vector<ElementRow> rows;
    for (const DistinctElement& d : found.distinct)
        if (!inTable.contains(d.element))
            rows.push_back(ElementRow::filled(0, d.element, measure.of(d.element), d.count));
    inTable.clear();
    ShowComplementRows(w, std::move(rows), captionOf(verses, plural), plural, measure);
    return w.table.rowCount();
}

} // namespace mizwar
