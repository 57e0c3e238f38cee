/*
 * Gathers the words, roots or letters of the verse table's rows that satisfy compiled attribute
 * conditions into a list with a heading and a totals line. ConditionStatistics reads the «==» or
 * «===» prefix, and PlaceList turns a place-box entry into conditions through
 * PlaceEntryConditions; both hand the work to gather. gather checks the table and the query,
 * compiles the conditions, then walks every row and evaluates each item with its position and with
 * the row, surah and whole-text totals. Matching items are merged by text in order of first
 * occurrence or, in the one-by-one form, kept once per occurrence.
 */
#include "conditions/condition_lists.h"

#include "base/prompts.h"
#include "corpus/corpus_store.h"
#include "search/search_options.h"
#include "search/text_search.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <unordered_map>

namespace mizwar {

namespace {

// Builds the heading from the item kind (letters, roots in root state, otherwise words), the
// conditions as shown, and whether the table covers the whole corpus. A row count equal to
// kVerseTotal in verse mode, or kSurahTotal in surah mode, is taken as the whole text; otherwise
// the table wording is used and the count follows in parentheses, so 12 verse rows end in «( 12
// )».
std::u16string headingOf(const VerseTable& table, bool letters, bool rootState,
                         std::u16string_view conditions) {
    const bool verses = table.mode() == TableMode::Verses;
    const int n = table.rowCount();
    std::u16string h = u"فرز ";
    h += letters ? u"الحرف" : rootState ? u"الجذر" : u"الكلمة";
    h += u" رقم ";
    h += conditions;
    const bool whole = n == (verses ? kVerseTotal : kSurahTotal);
    if (whole) {
        h += verses ? u" من كل آية من آيات القرآن الكريم " : u" من كل سُورة من سُور القرآن الكريم ";
    } else {
        h += verses ? u" من كل آية من آيات الجدول  " : u" من كل سُورة من سُور الجدول ";
        h += u"( " + cells::dec(n) + u" )";
    }
    return h;
}

// Any failure shows one notice and returns nullopt without building a list. The checks run in this
// order: empty table, then the length of `shown`, then compilation, so a query that is both too
// long and unreadable is reported as too long.
std::optional<ConditionElementList> gather(SearchContext s, std::u16string_view conditions,
                                           std::u16string_view shown, ConditionScope scope,
                                           ConditionListForm form) {
    VerseTable& table = s.table;
    if (table.isEmpty()) {
        s.prompts.showNotice(std::u16string(kNoRowsToSearch));
        return std::nullopt;
    }
    // What the user wrote is bounded as a condition query is.
    if (ConditionsTooLong(shown)) {
        s.prompts.showNotice(std::u16string(kConditionsTooLong));
        return std::nullopt;
    }
    // `conditions` is compiled while `shown` is only bounded and printed; for place lists they
    // differ, since `conditions` carries the prefix PlaceEntryConditions adds.
    const auto list = CompileConditions(conditions, scope);
    if (!list) {
        s.prompts.showNotice(std::u16string(kWordConditionsIncorrect));
        return std::nullopt;
    }
    const bool letters = scope == ConditionScope::Letters;
    // In the root state the words are the root entries of each row.
    const bool rootState = !letters && s.options.rootSearchState();
    const bool verses = table.mode() == TableMode::Verses;
    const CorpusStore& corpus = s.corpus;
    const CountingOptions& counting = corpus.countingOptions();
    const CodeValueFunction codeValue = table.hooks().codeValue;
    // One context shared by every evaluation and filled once before the loop: surah mode when the
    // table lists surahs, whether all elements must hold together, and whether percentages compare
    // words to letters.
    ConditionContext x{corpus, counting, codeValue};
    x.scope = scope;
    x.surahMode = !verses;
    x.allMustHold = s.options.AllElementsTogether;
    x.repetitionShown = table.repetitionShown();
    x.tableRows = true;
    x.wordsToMeasureRatio = table.options().percentageKind == PercentageKind::WordsToLetters;

    const RunningCountTable& running = corpus.RunningCounts();
    const CorpusCountTable& counts = corpus.CorpusCounts();
    // The text total is the last verse's running count, which is the whole corpus's letters or
    // words; it stays at zero when the running table is empty.
    RelativeTotals totals;
    if (!running.verses.empty())
        totals.text = letters ? running.verses.back().lettersUpTo : running.verses.back().wordsUpTo;

    ConditionElementList out;
    out.heading = headingOf(table, letters, rootState, shown);
    // Maps each item's text to the index of its first entry, so that in the summarised form a
    // repeat raises that entry's count instead of adding a new entry.
    std::unordered_map<std::u16string, std::size_t> seen;
    std::int64_t distinct = 0;
    std::int64_t measureSum = 0;
    // Every match adds to out.occurrences and measureSum whatever the form, while distinct counts
    // only first sightings. Example: the items «ب», «ا», «ب» give occurrences 3 and distinct 2,
    // and then either summarised entries «ب»×2 and «ا»×1, or three entries of 1 in the one-by-one
    // form.
    const auto add = [&](std::u16string_view item) {
        ++out.occurrences;
        const auto [at, fresh] = seen.try_emplace(std::u16string(item), out.entries.size());
        const std::int64_t measure = ColumnMeasureB(item, counting, codeValue);
        measureSum += measure;
        if (fresh)
            ++distinct;
        if (fresh || form == ConditionListForm::OneByOne)
            out.entries.push_back({std::u16string(item), 1, measure});
        else
            ++out.entries[at->second].occurrences;
    };

    // Rows are numbered from 1. A row whose number cell does not give a valid verse or surah
    // number is skipped entirely.
    for (int r = 1; r <= table.rowCount(); ++r) {
        const ResultRow& row = table.row(r);
        const int number = static_cast<int>(DigitsToInt(row[numberColumn(table.mode())]));
        if (number < 1 || number > (verses ? kVerseTotal : kSurahTotal))
            continue;
        // In verse mode the row's own text cell is searched; in surah mode the surah's text is
        // taken from the corpus by its number.
        const std::u16string& text =
            verses ? row[col::Text] : corpus.SurahTexts()[static_cast<std::size_t>(number - 1)];
        const int surah = verses ? CorpusTables::SurahOf(number) : number;
        // Reset for each row, so that a surah outside the count table leaves the surah total at
        // zero rather than keeping the previous row's value.
        totals.surah = 0;
        if (surah >= 1 && static_cast<std::size_t>(surah) <= counts.surahs.size()) {
            const auto& c = counts.surahs[static_cast<std::size_t>(surah - 1)];
            totals.surah = letters ? c.letters : c.words;
        }
        ConditionItem item;
        item.row = r;
        item.number = number;
        item.repetition = DigitsToInt(row[col::Repetition]);
        item.percentageCell = row[col::Percentage];
        // Each letter is evaluated as a one-unit view of the local `key`, valid only within its
        // iteration; add copies the text into the map and the entry before the view goes stale.
        if (letters) {
            const auto items = ConditionLetters(text, counting);
            item.totals = totals;
            // The row total is the number of letters found, and positions run from 1 up to that
            // total.
            item.totals.row = static_cast<std::int64_t>(items.size());
            for (std::size_t k = 0; k < items.size(); ++k) {
                const char16_t key = items[k].second;
                item.text = std::u16string_view(&key, 1);
                item.position = static_cast<std::int64_t>(k) + 1;
                if (EvaluateConditions(*list, x, item))
                    add(item.text);
            }
        } else {
            // Word items, or root entries in root state, are fetched from the corpus for the row's
            // number and text.
            const auto items = ConditionWordItems(corpus, rootState, verses, number, text);
            item.totals = totals;
            item.totals.row = static_cast<std::int64_t>(items.size());
            for (std::size_t k = 0; k < items.size(); ++k) {
                item.text = items[k].text;
                item.position = static_cast<std::int64_t>(k) + 1;
                if (EvaluateConditions(*list, x, item))
                    add(item.text);
            }
        }
    }

    const std::u16string gap = u"    ";
    const ColumnMeasureChoice measure = counting.columnMeasure;
    // The totals line gives the occurrence count, four spaces, then the distinct count. For words
    // and roots, and for letters measured by code or diacritics, the measure label and measureSum
    // follow.
    out.totals = (letters     ? u"الحروف "
                  : rootState ? u"الجذور "
                              : u"الكلمات ") +
                 cells::dec(out.occurrences) + gap + u"النوع " + cells::dec(distinct);
    if (!letters || measure == ColumnMeasureChoice::Code ||
        measure == ColumnMeasureChoice::Diacritics)
        // The label carries its own four leading spaces and its trailing one.
        out.totals += std::u16string(MeasureLabel(measure)) + cells::dec(measureSum);
    return out;
}

} // namespace

std::optional<ConditionElementList> ConditionStatistics(SearchContext s, std::u16string_view query,
                                                        ConditionListForm form) {
    // The three-sign prefix is tested first because a «===» query also starts with «==»; so «===ب»
    // is read as letters with conditions «ب», never as words with «=ب».
    if (query.starts_with(u"==="))
        return gather(s, query.substr(3), query.substr(3), ConditionScope::Letters, form);
    if (query.starts_with(u"=="))
        return gather(s, query.substr(2), query.substr(2), ConditionScope::Words, form);
    s.prompts.showNotice(std::u16string(kWordConditionsIncorrect));
    return std::nullopt;
}

std::u16string PlaceEntryConditions(std::u16string_view entry) {
    // Traced: «ب» becomes «ع÷1.ب», «ع3» stays as it is, «3» becomes «ع3», and an empty entry
    // becomes «ع» alone.
    if (!entry.empty() && LetterChar(entry.front()))
        return entry.front() == u'ع' ? std::u16string(entry) : u"ع÷1." + std::u16string(entry);
    return u"ع" + std::u16string(entry);
}

std::optional<ConditionElementList> PlaceList(SearchContext s, std::u16string_view entry,
                                              ConditionScope scope, ConditionListForm form) {
    // The user's entry, not the expanded conditions, is length-checked and printed in the heading.
    return gather(s, PlaceEntryConditions(entry), entry, scope, form);
}

} // namespace mizwar
