/*
 * Runs the row filter ("=") and the word and letter condition searches ("==", "===") over either
 * the table's current rows or every verse or surah of the corpus. Each entry point refuses a bad
 * query before touching the table and builds its `ConditionContext` with `contextFor`. Inside the
 * runner's work it collects the rows with `conditionRows`, evaluates each row or item, and records
 * only the indices of kept rows. The table is rewritten through `writeRow` and `FinishSearchRows`
 * only after the work ran to its end without being stopped.
 */
#include "conditions/attribute_search.h"

#include "base/prompts.h"
#include "corpus/corpus_store.h"
#include "search/search_options.h"
#include "search/search_state.h"
#include "search/text_search.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <string>
#include <vector>

namespace mizwar {

namespace {

// The rows gone over between two looks at whether the work was given up.
constexpr std::size_t kRowsBetweenChecks = 16;

// A row to search, with what the table's own row held (for the table's rows).
struct ConditionRow {
    int number = 0;
    std::u16string text;
    // The table's own repetition, hit list and percentage cells as written; rows taken from the
    // corpus leave all three empty.
    std::u16string repetition;
    std::u16string hits;
    std::u16string percentage;
};

// In table mode each row's number is read from the mode's number column, and rows whose number
// falls outside 1..kVerseTotal (or 1..kSurahTotal) are skipped, so a row numbered 0 never reaches
// the evaluator. Otherwise every verse's active line, or every surah's text, is listed in order.
std::vector<ConditionRow> conditionRows(const SearchContext& s, bool inTable) {
    const CorpusStore& corpus = s.corpus;
    const VerseTable& table = s.table;
    const bool verses = table.mode() == TableMode::Verses;
    std::vector<ConditionRow> rows;
    if (inTable) {
        rows.reserve(static_cast<std::size_t>(table.rowCount()));
        for (const ResultRow& r : table.rows()) {
            const auto n = static_cast<int>(DigitsToInt(r[numberColumn(table.mode())]));
            if (verses ? (n < 1 || n > kVerseTotal) : (n < 1 || n > kSurahTotal))
                continue;
            // Verse rows search the table's text cell, but surah rows always search the corpus's
            // full surah text, indexed n - 1 (surah 1 is SurahTexts()[0]).
            rows.push_back(
                {n, verses ? r[col::Text] : corpus.SurahTexts()[static_cast<std::size_t>(n - 1)],
                 r[col::Repetition], r[col::Hits], r[col::Percentage]});
        }
        return rows;
    }
    if (verses) {
        rows.reserve(kVerseTotal);
        for (int v = 1; v <= kVerseTotal; ++v)
            rows.push_back({v, corpus.ActiveLine(v), {}, {}, {}});
    } else {
        for (int su = 1; su <= kSurahTotal; ++su)
            rows.push_back({su, corpus.SurahTexts()[static_cast<std::size_t>(su - 1)], {}, {}, {}});
    }
    return rows;
}

// `repetitionShown` is only true when the table's rows are searched, so "ت" cannot be read from
// corpus rows, and the percentage column counts as a words-to-measure ratio only when the table's
// percentage kind is WordsToLetters.
ConditionContext contextFor(SearchContext& s, ConditionScope scope, bool inTable) {
    VerseTable& table = s.table;
    ConditionContext x{s.corpus, s.corpus.countingOptions(), table.hooks().codeValue};
    x.scope = scope;
    x.surahMode = table.mode() == TableMode::Surahs;
    x.allMustHold = s.options.AllElementsTogether;
    x.repetitionShown = inTable && table.repetitionShown();
    x.tableRows = inTable;
    x.wordsToMeasureRatio = table.options().percentageKind == PercentageKind::WordsToLetters;
    return x;
}

// `n` is the 1-based output row; surah rows are given only their number, verse rows their number
// and searched text.
void writeRow(VerseTable& table, bool verses, int n, const ConditionRow& row) {
    if (verses)
        table.setVerseRow(n, row.number, row.text);
    else
        table.setSurahRow(n, row.number);
}

} // namespace

TextSearchResult AttributeFilter(SearchContext s, std::u16string_view conditions, bool inTable,
                                 const LongWorkRunner& runner) {
    TextSearchResult result;
    VerseTable& table = s.table;
    // Checks run in this order: length, compilation, repetition, empty table; each returns before
    // the table changes.
    if (ConditionsTooLong(conditions)) {
        s.prompts.showNotice(std::u16string(kConditionsTooLong));
        result.focusSearchBox = true;
        return result;
    }
    const auto list = CompileConditions(conditions, ConditionScope::Rows);
    if (!list) {
        s.prompts.showNotice(std::u16string(kConditionsIncorrect));
        result.focusSearchBox = true;
        return result;
    }
    if (list->usesRepetition) {
        if (!table.repetitionShown()) {
            s.prompts.showNotice(std::u16string(kNoRepetitionToSearch));
            result.focusSearchBox = true;
            return result;
        }
        // Repetition values exist only in the table's cells, so a "ت" condition forces the table's
        // rows to be searched.
        inTable = true;
    }
    if (inTable && table.isEmpty()) {
        s.prompts.showNotice(std::u16string(kNoRowsToSearch));
        return result;
    }

    // Old counts and hit lists can be carried over only when they came from the table with its
    // repetition column visible.
    const bool keepCounts = inTable && table.repetitionShown();
    const ConditionContext x = contextFor(s, ConditionScope::Rows, inTable);
    std::vector<ConditionRow> rows;
    std::vector<std::size_t> kept;
    bool stopped = false;
    // `ranToEnd` is false when the runner gave up the work; `stopped` marks a cancellation seen
    // inside the loop. Either one leaves the table untouched below.
    const bool ranToEnd = runner([&](Progress& progress) {
        rows = conditionRows(s, inTable);
        progress.start(static_cast<long long>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Cancellation and progress are looked at on rows 0, 16, 32 and so on, not on every
            // row.
            if (i % kRowsBetweenChecks == 0) {
                if (progress.cancelled()) {
                    stopped = true;
                    return;
                }
                progress.step(static_cast<long long>(i));
            }
            const ConditionRow& row = rows[i];
            ConditionItem item;
            item.text = row.text;
            item.row = static_cast<int>(i) + 1;
            item.number = row.number;
            item.repetition = DigitsToInt(row.repetition);
            item.percentageCell = row.percentage;
            if (EvaluateConditions(*list, x, item))
                kept.push_back(i);
        }
        progress.finish();
    });
    // Returning here, before `lastSearchText` or any row is written, keeps a stopped search from
    // leaving a half-filled table.
    if (!ranToEnd || stopped)
        return result;

    s.state.lastSearchText = s.state.searchBoxText;
    const bool verses = table.mode() == TableMode::Verses;
    int n = 0;
    for (std::size_t i : kept) {
        const ConditionRow& row = rows[i];
        writeRow(table, verses, ++n, row);
        if (keepCounts) {
            // The kept row gets the repetition and hit list its source row held before the filter.
            table.setRepetition(n, DigitsToInt(row.repetition));
            table.setHitList(n, row.hits);
        }
    }
    result.searched = true;
    result.rowsAdded = n;
    result.countWritten = keepCounts && n > 0;
    FinishSearchRows(table, n, keepCounts, false);
    return result;
}

TextSearchResult ConditionSearch(SearchContext s, std::u16string_view conditions, bool inTable,
                                 ConditionScope scope, const LongWorkRunner& runner) {
    TextSearchResult result;
    VerseTable& table = s.table;
    // Unlike `AttributeFilter`, the empty-table check comes before the length and compile checks.
    if (inTable && table.isEmpty()) {
        s.prompts.showNotice(std::u16string(kNoRowsToSearch));
        return result;
    }
    if (ConditionsTooLong(conditions)) {
        s.prompts.showNotice(std::u16string(kConditionsTooLong));
        result.focusSearchBox = true;
        return result;
    }
    const auto list = CompileConditions(conditions, scope);
    if (!list) {
        s.prompts.showNotice(std::u16string(kWordConditionsIncorrect));
        result.focusSearchBox = true;
        return result;
    }
    const bool letters = scope == ConditionScope::Letters;
    // In the root state a word condition is tried on each root entry of the row.
    const bool rootState = !letters && s.options.rootSearchState();

    const ConditionContext x = contextFor(s, scope, inTable);
    const bool verses = table.mode() == TableMode::Verses;
    const CorpusStore& corpus = s.corpus;
    const RunningCountTable& running = corpus.RunningCounts();
    const CorpusCountTable& counts = corpus.CorpusCounts();

    RelativeTotals totals;
    // T for "-N" with the text base is the cumulative count at the last verse, in letters or words
    // depending on the scope.
    if (!running.verses.empty())
        totals.text = letters ? running.verses.back().lettersUpTo : running.verses.back().wordsUpTo;

    // A row kept: its index among the rows searched, its count and its hit list.
    struct KeptRow {
        std::size_t index = 0;
        std::int64_t count = 0;
        std::u16string hits;
    };
    std::vector<ConditionRow> rows;
    std::vector<KeptRow> kept;
    bool stopped = false;
    const bool ranToEnd = runner([&](Progress& progress) {
        rows = conditionRows(s, inTable);
        progress.start(static_cast<long long>(rows.size()));
        std::u16string hits;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i % kRowsBetweenChecks == 0) {
                if (progress.cancelled()) {
                    stopped = true;
                    return;
                }
                progress.step(static_cast<long long>(i));
            }
            const ConditionRow& row = rows[i];
            // Verse rows are mapped to their surah for the surah base; a surah outside the count
            // table leaves `totals.surah` at 0.
            const int surah = verses ? CorpusTables::SurahOf(row.number) : row.number;
            totals.surah = 0;
            if (surah >= 1 && static_cast<std::size_t>(surah) <= counts.surahs.size()) {
                const auto& c = counts.surahs[static_cast<std::size_t>(surah - 1)];
                totals.surah = letters ? c.letters : c.words;
            }
            ConditionItem item;
            item.row = static_cast<int>(i) + 1;
            item.number = row.number;
            item.repetition = DigitsToInt(row.repetition);
            item.percentageCell = row.percentage;
            std::int64_t count = 0;
            hits.clear();
            // Each matching item adds "length.offset." to the row's hit list, so a word at offset
            // 12 of length 5 adds "5.12.".
            const auto accept = [&](std::size_t offset, std::size_t length) {
                ++count;
                hits += cells::dec(static_cast<std::int64_t>(length));
                hits += u'.';
                hits += cells::dec(static_cast<std::int64_t>(offset));
                hits += u'.';
            };
            if (letters) {
                const auto items = ConditionLetters(row.text, x.counting);
                item.totals = totals;
                // T for "-N" with the row base is the number of letters in the row: with 10
                // letters, "-3" picks max(0, 10 - 3 + 1) = 8, the eighth letter.
                item.totals.row = static_cast<std::int64_t>(items.size());
                for (std::size_t k = 0; k < items.size(); ++k) {
                    const char16_t key = items[k].second;
                    // The item is a one-character view of the letter's key, not of the letter as
                    // written; it points at `key`, which lives only for this iteration, while the
                    // evaluation runs.
                    item.text = std::u16string_view(&key, 1);
                    // Positions are 1-based, in the same order as the items counted in
                    // `totals.row`.
                    item.position = static_cast<std::int64_t>(k) + 1;
                    if (EvaluateConditions(*list, x, item))
                        accept(items[k].first, 1);
                }
            } else {
                const auto items =
                    ConditionWordItems(corpus, rootState, verses, row.number, row.text);
                item.totals = totals;
                item.totals.row = static_cast<std::int64_t>(items.size());
                for (std::size_t k = 0; k < items.size(); ++k) {
                    item.text = items[k].text;
                    item.position = static_cast<std::int64_t>(k) + 1;
                    if (!EvaluateConditions(*list, x, item))
                        continue;
                    if (rootState) {
                        // Root hits are written as the root search writes them: the word index
                        // followed by the colour letter of the first item.
                        ++count;
                        hits += cells::dec(static_cast<std::int64_t>(items[k].place));
                        hits += u'a';
                    } else {
                        accept(items[k].place, items[k].length);
                    }
                }
            }
            // A row is kept only when at least one of its items matched.
            if (count > 0)
                kept.push_back({i, count, hits});
        }
        progress.finish();
    });
    if (!ranToEnd || stopped)
        return result;

    s.state.lastSearchText = s.state.searchBoxText;
    // Which kind of hit list the rows now hold is recorded, so later steps read the hits as word
    // places or as root entries.
    s.state.wordSearchResult = !rootState;
    table.options().rootSearchResult = rootState;
    int n = 0;
    for (const KeptRow& k : kept) {
        writeRow(table, verses, ++n, rows[k.index]);
        // The repetition written is the number of matching items in the row, not the table's old
        // count.
        table.setRepetition(n, k.count);
        // Surah rows get no hit list; only verse rows store item places.
        if (verses)
            table.setHitList(n, k.hits);
    }
    result.searched = true;
    result.rowsAdded = n;
    result.countWritten = n > 0;
    FinishSearchRows(table, n, true, true);
    return result;
}

} // namespace mizwar
