/*
 * Turns a selection in the display box into a statement. SelectionStatementOf measures the
 * selected span and builds the information line and the search query. When lines are wanted, it
 * adds blocks giving the number of the selection's last word and last letter in the whole text,
 * the table, the surah and the unit. It then runs the search matcher over every verse or surah to
 * report how often the query occurs and which occurrence the selection is. In the exact mode with
 * a rendering without marks, the query and the counting move to the marked texts, matched word for
 * word. SelectionEndPositionsOf and MarkedWordAt use the same counting without the matcher.
 */
#include "statements/selection_statement.h"

#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"
#include "letter_codes/code_value.h"
#include "letter_codes/numeric_order.h"
#include "search/search_options.h"
#include "search/text_search.h"
#include "table/verse_table.h"

#include <algorithm>
#include <vector>

namespace mizwar {

namespace {

std::int64_t number(const ResultRow& row, int column) {
    return DigitsToInt(row[column]);
}

// The search option that reads digits as letters cannot apply to a selected text: the digits are
// gone from the query, and without a "1" the query would be refused. It is off while the
// repetition lines count.
class NumberSearchOff {
public:
    // Saves the effective flag and clears it; the destructor restores it, so the option comes back
    // on every return path of the counting.
    explicit NumberSearchOff(SearchOptions& options)
        : options_(options), was_(options.NumberSearch.effective) {
        options_.NumberSearch.effective = false;
    }
    ~NumberSearchOff() { options_.NumberSearch.effective = was_; }
    // A copy would restore the flag a second time, so the guard cannot be copied.
    NumberSearchOff(const NumberSearchOff&) = delete;
    NumberSearchOff& operator=(const NumberSearchOff&) = delete;

private:
    SearchOptions& options_;
    bool was_;
};

// Where a number stands among all of a kind: before it (first line) and after it (reverse).
void addPositionPair(StatementLines& lines, std::u16string label, std::int64_t before,
                     std::int64_t after, std::int64_t inDisplay, std::int64_t inDisplayTotal) {
    // The forward number adds the position inside the display text to what lies before it; the
    // reverse counts from the end. With 100 after, 20 in the display and the selection ending at
    // 5, the reverse is 100+20-5+1 = 116.
    addNumber(lines, std::move(label), before + inDisplay);
    addNumber(lines, u"     العكس ", after + inDisplayTotal - inDisplay + 1);
}

struct UnitCounts {
    std::int64_t before = 0; // of the verses (or surahs) before the row's
    std::int64_t after = 0;  // after it
};

// Words and letters of the verses (surahs) before and after the unit a, from the corpus counts.
UnitCounts wordsAround(const CorpusStore& corpus, bool verses, int a) {
    // a is a 1-based verse or surah number; the callers check its range before calling.
    const auto i = static_cast<std::size_t>(a - 1);
    if (verses) {
        const auto& run = corpus.RunningCounts().verses;
        const std::int64_t upTo = run[i].wordsUpTo;
        // wordsUpTo is the running total through unit a. Less the unit's own words it gives the
        // words before a, and the last total less it gives the words after. With 50 through a, 10
        // in a and 1000 in all, that is 40 before and 950 after.
        return {upTo - corpus.CorpusCounts().verses[i].words, run.back().wordsUpTo - upTo};
    }
    const auto& run = corpus.RunningCounts().surahs;
    const std::int64_t upTo = run[i].wordsUpTo;
    return {upTo - corpus.CorpusCounts().surahs[i].words, run.back().wordsUpTo - upTo};
}

// Same arithmetic as wordsAround, on the letter totals.
UnitCounts lettersAround(const CorpusStore& corpus, bool verses, int a) {
    const auto i = static_cast<std::size_t>(a - 1);
    if (verses) {
        const auto& run = corpus.RunningCounts().verses;
        const std::int64_t upTo = run[i].lettersUpTo;
        return {upTo - corpus.CorpusCounts().verses[i].letters, run.back().lettersUpTo - upTo};
    }
    const auto& run = corpus.RunningCounts().surahs;
    const std::int64_t upTo = run[i].lettersUpTo;
    return {upTo - corpus.CorpusCounts().surahs[i].letters, run.back().lettersUpTo - upTo};
}

// The unit (VerseNo or SurahNo) of each table row.
int unitOfRow(const ResultRow& row, bool verses) {
    return static_cast<int>(number(row, verses ? col::VerseNo : col::SurahNo));
}

// Unit numbers outside the corpus counts give zero letters instead of indexing past the vectors.
std::int64_t unitLetters(const CorpusStore& corpus, bool verses, int unit) {
    if (unit < 1)
        return 0;
    const auto i = static_cast<std::size_t>(unit - 1);
    if (verses)
        return i < corpus.CorpusCounts().verses.size() ? corpus.CorpusCounts().verses[i].letters
                                                       : 0;
    return i < corpus.CorpusCounts().surahs.size() ? corpus.CorpusCounts().surahs[i].letters : 0;
}

// The texts the repetition and order lines count in: the active texts, or, in the exact mode of a
// rendering without marks, the same verses as the marked text writes them, so that the marks of
// the query can be told apart.
struct RepetitionTexts {
    const std::vector<std::u16string>* verses = nullptr; // the 6,236 lines
    const std::vector<std::u16string>* surahs = nullptr; // the 114 surah texts
    std::u16string_view display;                         // the text of the row's unit
    std::size_t selectionStart = 0;                      // where the selection begins in it
    // Once set, verses, surahs and display point at the marked copies below. The struct owns those
    // copies, so it must stay where it is while the pointers are used.
    bool marked = false;
    std::vector<std::u16string> markedVerses, markedSurahs;
    std::u16string markedDisplay;
};

// Where the words `first`..`last` (1-based, counted as CountWords counts: digit runs are not
// words) stand in `text`: [begin, end). An empty span when the text has fewer words.
std::pair<std::size_t, std::size_t> wordSpan(std::u16string_view text, std::int64_t first,
                                             std::int64_t last) {
    // Only spaces, line breaks and tabs split words; every other character belongs to a word.
    const auto separator = [](char16_t c) {
        return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t';
    };
    std::int64_t word = 0;
    std::size_t begin = 0;
    bool found = false;
    for (std::size_t k = 0; k < text.size();) {
        while (k < text.size() && separator(text[k]))
            ++k;
        const std::size_t start = k;
        bool digitsOnly = true;
        while (k < text.size() && !separator(text[k])) {
            digitsOnly = digitsOnly && DigitChar(text[k]);
            ++k;
        }
        // Empty runs and runs of digits only do not count as words, so the word numbers agree with
        // CountWords.
        if (start == k || digitsOnly)
            continue;
        ++word;
        if (word == first) {
            begin = start;
            found = true;
        }
        // found keeps a last word that comes before first from returning. With first 3 and last 4,
        // the span runs from the start of word 3 to the end of word 4.
        if (word == last && found)
            return {begin, k};
    }
    // Running out of words gives the empty span, which makes the query empty.
    return {0, 0};
}

// Counts the occurrences of q in the whole text, in the table, in the surah (verse mode) and in
// the displayed unit, and the order of the selected occurrence among each; a is the row's unit and
// r the row.
void addRepetitionAndOrder(StatementLines& lines, const StatementContext& ctx,
                           const RepetitionTexts& texts, int r, int a, const std::u16string& q) {
    const VerseTable& table = ctx.table;
    const bool verses = table.mode() == TableMode::Verses;
    // The guard is made before the searcher, so the searcher is built with digit search off; the
    // flag is restored when this function returns.
    NumberSearchOff numbersOff(ctx.search);
    TextSearcher searcher(q, ctx.search);
    // A refused query, or one without a main pattern, adds no repetition lines at all.
    if (searcher.refused() || !searcher.hasMainPattern())
        return;
    MatchState state;
    // One MatchState serves every call; an empty text is not tested and counts zero.
    const auto countIn = [&](std::u16string_view text) {
        return text.empty() ? std::int64_t{0} : searcher.test(text, state).count;
    };

    // Every verse (surah) once: the whole text and, by unit, the table rows.
    const std::vector<std::u16string>& units = verses ? *texts.verses : *texts.surahs;
    // perUnit is indexed by the 1-based unit number, with slot 0 unused, so table rows can read it
    // by their unit.
    std::vector<std::int64_t> perUnit(units.size() + 1, 0);
    std::int64_t mushaf = 0, mushafBefore = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        perUnit[i + 1] = countIn(units[i]);
        mushaf += perUnit[i + 1];
        // mushafBefore sums the units before a: the occurrences that come earlier in the whole
        // text.
        if (static_cast<int>(i + 1) < a)
            mushafBefore += perUnit[i + 1];
    }
    // With `BetweenVerses`, the occurrences that run across a verse (surah) end count in the whole
    // text, and those that begin before the row's unit count before the selection.
    if (ctx.search.BetweenVerses && q.find(u' ') != std::u16string::npos) {
        // The pass runs over the marked verses when the marked texts are in use, otherwise over
        // the corpus. Each result's first verse, mapped to its surah in surah mode, decides
        // whether the occurrence falls before a.
        const auto across = texts.marked ? searcher.betweenVersesPass(*texts.verses, !verses)
                                         : searcher.betweenVersesPass(ctx.corpus, !verses);
        for (const auto& [first, last] : across) {
            ++mushaf;
            if ((verses ? first : CorpusTables::SurahOf(first)) < a)
                ++mushafBefore;
        }
    }

    // Each row adds its unit's count from perUnit, so a unit shown on two rows counts twice; rows
    // above r also go to tableBefore.
    std::int64_t inTable = 0, tableBefore = 0;
    for (int row = 1; row <= table.rowCount(); ++row) {
        const int unit = unitOfRow(table.row(row), verses);
        const std::int64_t c =
            unit >= 1 && static_cast<std::size_t>(unit) < perUnit.size() ? perUnit[unit] : 0;
        inTable += c;
        if (row < r)
            tableBefore += c;
    }

    const std::u16string_view display = texts.display;
    const std::u16string_view beforeSelection = display.substr(0, texts.selectionStart);
    // inDisplayBefore counts the occurrences wholly before the selection in the unit, so the
    // selected occurrence is number inDisplayBefore+1 there.
    const std::int64_t inDisplay = countIn(display);
    const std::int64_t inDisplayBefore = countIn(beforeSelection);

    std::int64_t inSurah = 0, surahOrder = 0;
    if (verses) {
        const SurahNo f = CorpusTables::SurahOf(a);
        inSurah = countIn((*texts.surahs)[static_cast<std::size_t>(f - 1)]);
        std::u16string before;
        // Rebuilds the surah's text up to the selection from the verses before a, each followed by
        // a space, and the display text before the selection; its matches plus one give the order
        // in the surah.
        for (VerseNo v = CorpusTables::FirstVerseOf(f); v < a; ++v) {
            before += (*texts.verses)[static_cast<std::size_t>(v - 1)];
            before += u' ';
        }
        before += beforeSelection;
        surahOrder = countIn(before) + 1;
    }

    const std::u16string_view unitLabel = verses ? u"الآية " : u"السورة ";
    addText(lines, u"--- تكرار ( " + q + u" ) " + u"---");
    addNumber(lines, u"المصحف ", mushaf);
    addNumber(lines, u"الجدول ", inTable);
    if (verses)
        addNumber(lines, u"السورة ", inSurah);
    addNumber(lines, std::u16string(unitLabel), inDisplay);
    addText(lines, u"");

    // Order from the end: the 3rd of 7 occurrences is 7+1-3 = 5th.
    const auto addOrder = [&lines](std::u16string label, std::int64_t order,
                                   std::int64_t repetition) {
        addNumber(lines, std::move(label), order);
        addNumber(lines, u"     العكس ", repetition + 1 - order);
    };
    addText(lines, u"--- ترتيب ( " + q + u" ) بين مثيلاتها " + u"---");
    // The whole-text order adds the occurrences of earlier units to those before the selection in
    // its own unit; the table order uses the rows above r instead.
    addOrder(u"المصحف ", inDisplayBefore + mushafBefore + 1, mushaf);
    addOrder(u"الجدول ", inDisplayBefore + tableBefore + 1, inTable);
    if (verses)
        addOrder(u"السورة ", surahOrder, inSurah);
    addOrder(std::u16string(unitLabel), inDisplayBefore + 1, inDisplay);
}

} // namespace

// Digits are dropped, and line breaks, tabs and paragraph separators become spaces. A space is
// kept only after a non-space, so leading spaces and runs of spaces vanish: "3 قل  هو\n" gives "قل
// هو".
std::u16string SelectionQuery(std::u16string_view selected) {
    std::u16string q;
    q.reserve(selected.size());
    for (char16_t c : selected) {
        if (DigitChar(c))
            continue;
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'\u2029')
            c = u' ';
        if (c == u' ' && (q.empty() || q.back() == u' '))
            continue;
        q += c;
    }
    // A trailing separator leaves one space at the end, which is removed here.
    while (!q.empty() && q.back() == u' ')
        q.pop_back();
    return q;
}

std::optional<SelectionStatement> SelectionStatementOf(const StatementContext& ctx,
                                                       std::u16string_view display,
                                                       std::size_t start, std::size_t end, int r,
                                                       bool withLines) {
    const VerseTable& table = ctx.table;
    const CorpusStore& corpus = ctx.corpus;
    // r must name a table row; the selection is clipped to the display text and must not be empty.
    if (table.isEmpty() || r < 1 || r > table.rowCount())
        return std::nullopt;
    end = std::min(end, display.size());
    if (start >= end)
        return std::nullopt;
    const std::u16string_view s = display.substr(start, end - start);
    // A selection without any letter or mark, such as digits and spaces only, gives no statement.
    if (!HasLetterOrDiacritic(s))
        return std::nullopt;

    const CountingOptions& o = corpus.countingOptions();
    SelectionStatement st;
    st.selected = std::u16string(s);

    // The information line.
    std::u16string line = u"الكلمات " + DecimalText(CountWords(s)) + u"    الحروف " +
                          DecimalText(o.columnMeasure == ColumnMeasureChoice::DistinctLetters
                                          ? CountDistinctLetters(s, o)
                                          : CountLetters(s, o));
    // The marks count is shown only for renderings '3' and '5' of the counting options.
    if (o.rendering == u'3' || o.rendering == u'5')
        line += u"    الحركات " + DecimalText(CountDiacritics(s, o));
    line += u"    النقط " + DecimalText(CountDots(s, o));
    if (ctx.codes.featureOn) {
        if (ctx.codes.numericOrder) {
            // With numeric order on, the line is replaced rather than extended: the word, letter,
            // mark and dot counts give way to the numeric order.
            line = u"    الترتيب الرقمي " + NumericOrder(s, ctx.codes.table);
        } else {
            const LongInteger value =
                CodeValue(s, ctx.codes.table, ctx.codes.scheme, {ctx.codes.distinctOnly, o});
            // The value before "=" comes from CodeValue as a LongInteger, while the factors are
            // those of the 64-bit value from statementCodeValue.
            line += u"    الشيفرة " + value.toU16String() + u"=" +
                    PrimeFactorString(statementCodeValue(ctx, s));
        }
    }
    st.infoLine = std::move(line);

    const std::u16string_view upToEnd = display.substr(0, end);
    // wU is the selection's last word number in the unit's text and wD the unit's total words;
    // both feed the word block.
    const std::int64_t wU = CountWords(upToEnd);
    const std::int64_t wD = CountWords(display);
    st.wordNumber = wU;

    const bool verses = table.mode() == TableMode::Verses;
    const ResultRow& row = table.row(r);
    const int a = unitOfRow(row, verses);
    const int unitTotal = verses ? kVerseTotal : kSurahTotal;
    // unitKnown gates the marked-text switch and the panel lines; an unknown unit still gives the
    // information line and the query.
    const bool unitKnown = a >= 1 && a <= unitTotal;

    RepetitionTexts texts;
    texts.verses = &corpus.ActiveLines();
    texts.surahs = &corpus.SurahTexts();
    texts.display = display;
    texts.selectionStart = start;

    // In the exact mode the query is the whole words the selection touches, as the text writes
    // them with their marks. A rendering without marks takes them from the marked text of the
    // same verse (surah), word for word, and counts in the marked texts.
    std::size_t qStart = start, qEnd = end;
    std::u16string_view queryText = display;
    if (ctx.search.Exact.effective) {
        // The bounds are first trimmed of spaces, then widened to the nearest space or line break
        // on each side, so a selection inside a word takes the whole word.
        while (qStart < qEnd && display[qStart] == u' ')
            ++qStart;
        while (qEnd > qStart && display[qEnd - 1] == u' ')
            --qEnd;
        while (qStart > 0 && display[qStart - 1] != u' ' && display[qStart - 1] != u'\n')
            --qStart;
        while (qEnd < display.size() && display[qEnd] != u' ' && display[qEnd] != u'\n')
            ++qEnd;
        const TextRendering rendering = corpus.options().rendering;
        // Only renderings other than Uthmani and Standard switch to the marked texts.
        if (unitKnown && rendering != TextRendering::Uthmani &&
            rendering != TextRendering::Standard) {
            texts.marked = true;
            // The marked lines are copied into texts, so the pointers set below stay valid for as
            // long as texts lives.
            texts.markedVerses = corpus.MarkedLines();
            const auto bounds = CorpusTables::SurahBounds();
            texts.markedSurahs.assign(kSurahTotal, {});
            for (SurahNo f = 1; f <= kSurahTotal; ++f) {
                std::u16string& text = texts.markedSurahs[static_cast<std::size_t>(f - 1)];
                // Each surah's marked text is its verses from bounds[f-1] up to bounds[f], joined
                // by single spaces, as MarkedWordAt joins them.
                for (std::size_t i = bounds[f - 1]; i < bounds[f]; ++i) {
                    if (i > bounds[f - 1])
                        text += u' ';
                    text += texts.markedVerses[i];
                }
            }
            texts.markedDisplay = verses ? texts.markedVerses[static_cast<std::size_t>(a - 1)]
                                         : texts.markedSurahs[static_cast<std::size_t>(a - 1)];
            texts.verses = &texts.markedVerses;
            texts.surahs = &texts.markedSurahs;
            texts.display = texts.markedDisplay;
            // The selection's words are numbered in the shown text and the same numbers are found
            // in the marked unit. With 4 words before qStart and 6 through qEnd, that is words
            // 5..6.
            const std::int64_t firstWord = CountWords(display.substr(0, qStart)) + 1;
            const std::int64_t lastWord = CountWords(display.substr(0, qEnd));
            const auto [b, e] = wordSpan(texts.markedDisplay, firstWord, lastWord);
            queryText = texts.markedDisplay;
            qStart = b;
            qEnd = e;
            // The selection start moves into the marked text as well, so the order counts before
            // the selection use the same text as the query.
            texts.selectionStart = b;
        }
    }
    st.query = SelectionQuery(queryText.substr(qStart, qEnd - qStart));
    // Without lines, or with an unknown unit, the statement stops at the information line, the
    // word number and the query.
    if (!withLines || !unitKnown)
        return st;

    StatementLines& lines = st.lines;
    addText(lines, u"        --- بيانات النص المحدد ---");
    addNumber(lines, u"الكلمات ", CountWords(s));
    addTextCounts(lines, ctx, s, u"الحروف  ");
    addText(lines, u"");

    // Rows above and below the row the display box shows.
    std::int64_t tableWordsAbove = 0, tableWordsBelow = 0, tableLettersAbove = 0,
                 tableLettersBelow = 0;
    // Each other row adds the words of its Words cell and its unit's letters from the corpus,
    // above or below r depending on where it stands.
    for (int i = 1; i <= table.rowCount(); ++i) {
        if (i == r)
            continue;
        const ResultRow& other = table.row(i);
        const std::int64_t w = number(other, col::Words);
        const std::int64_t l = unitLetters(corpus, verses, unitOfRow(other, verses));
        (i < r ? tableWordsAbove : tableWordsBelow) += w;
        (i < r ? tableLettersAbove : tableLettersBelow) += l;
    }

    const std::u16string unitLabel = verses ? u"الآية " : u"السورة ";
    const auto positionBlock = [&](std::u16string heading, UnitCounts mushaf,
                                   std::int64_t tableAbove, std::int64_t tableBelow,
                                   UnitCounts surah, std::int64_t inU, std::int64_t inD) {
        addText(lines, std::move(heading));
        addPositionPair(lines, u"المصحف ", mushaf.before, mushaf.after, inU, inD);
        addPositionPair(lines, u"الجدول ", tableAbove, tableBelow, inU, inD);
        if (verses)
            addPositionPair(lines, u"السورة ", surah.before, surah.after, inU, inD);
        // Within the unit nothing lies before or after it, so the pair is only the position in the
        // display text and its reverse.
        addPositionPair(lines, unitLabel, 0, 0, inU, inD);
        addText(lines, u"");
    };

    UnitCounts surahWords, surahLetters;
    if (verses) {
        const auto i = static_cast<std::size_t>(a - 1);
        const SurahNo f = CorpusTables::SurahOf(a);
        const auto& run = corpus.RunningCounts().verses[i];
        const auto& own = corpus.CorpusCounts().verses[i];
        const auto& whole = corpus.CorpusCounts().surahs[static_cast<std::size_t>(f - 1)];
        // Within the surah, the words before are the running count before verse a, and the words
        // after are the surah total less those and the verse's own. A surah of 200 words with 30
        // before and 12 in the verse gives 30 and 158.
        surahWords = {run.wordsInSurahBefore, whole.words - run.wordsInSurahBefore - own.words};
        surahLetters = {run.lettersInSurahBefore,
                        whole.letters - run.lettersInSurahBefore - own.letters};
    }
    positionBlock(u"--- رقم آخر كلمة محددة ---", wordsAround(corpus, verses, a), tableWordsAbove,
                  tableWordsBelow, surahWords, wU, wD);
    // The letter positions count the letters of the display up to the selection end and of the
    // whole display, under the corpus counting options.
    positionBlock(u"--- رقم آخر حرف محدد ---", lettersAround(corpus, verses, a), tableLettersAbove,
                  tableLettersBelow, surahLetters, CountLetters(upToEnd, o),
                  CountLetters(display, o));

    // An empty query, as when the word span was not found in the marked text, adds no repetition
    // lines.
    if (!st.query.empty())
        addRepetitionAndOrder(lines, ctx, texts, r, a, st.query);
    return st;
}

std::optional<SelectionEndPositions> SelectionEndPositionsOf(const StatementContext& ctx,
                                                             std::u16string_view display,
                                                             std::size_t start, std::size_t end,
                                                             int r) {
    const VerseTable& table = ctx.table;
    const CorpusStore& corpus = ctx.corpus;
    end = std::min(end, display.size());
    if (table.isEmpty() || r < 1 || r > table.rowCount() || start >= end)
        return std::nullopt;
    const bool verses = table.mode() == TableMode::Verses;
    const int a = unitOfRow(table.row(r), verses);
    // Only the unit's number is needed: positions come from the corpus counts, without building
    // marked texts or running the matcher.
    if (a < 1 || a > (verses ? kVerseTotal : kSurahTotal))
        return std::nullopt;
    const std::u16string_view upToEnd = display.substr(0, end);
    const std::int64_t words = CountWords(upToEnd);
    const std::int64_t letters = CountLetters(upToEnd, corpus.countingOptions());
    SelectionEndPositions at;
    at.wordInText = wordsAround(corpus, verses, a).before + words;
    at.letterInText = lettersAround(corpus, verses, a).before + letters;
    at.wordInTable = words;
    at.letterInTable = letters;
    // Rows above r add their Words cells and their units' letters; the selection's own counts
    // stand for row r.
    for (int i = 1; i < r; ++i) {
        const ResultRow& above = table.row(i);
        at.wordInTable += number(above, col::Words);
        at.letterInTable += unitLetters(corpus, verses, unitOfRow(above, verses));
    }
    return at;
}

std::optional<SelectionEndPositions>
DisplaySelectionEndPositions(const StatementContext& ctx, std::size_t start, std::size_t end) {
    const VerseTable& t = ctx.table;
    // With a single selected row the current row is the one shown; with several, the bottom row
    // is.
    const int r = t.selectionTop() == t.selectionBottom() ? t.currentRow() : t.selectionBottom();
    return SelectionEndPositionsOf(ctx, t.display().text, start, end, r);
}

std::u16string MarkedWordAt(const StatementContext& ctx, std::u16string_view display,
                            std::size_t caret, int r) {
    const VerseTable& table = ctx.table;
    if (table.isEmpty() || r < 1 || r > table.rowCount())
        return {};
    caret = std::min(caret, display.size());
    // k is the number of words up to the caret, so a caret inside or just after a word names that
    // word; 0 means the caret is before every word.
    const std::int64_t k = CountWords(display.substr(0, caret));
    if (k < 1)
        return {};
    const CorpusStore& corpus = ctx.corpus;
    const TextRendering rendering = corpus.options().rendering;
    std::u16string marked;
    // These renderings take the word straight from the display. The others take word k from the
    // unit's marked verse, or from its marked verses joined by spaces in surah mode.
    if (rendering == TextRendering::Uthmani || rendering == TextRendering::Standard) {
        marked = std::u16string(display);
    } else {
        const bool verses = table.mode() == TableMode::Verses;
        const int a = unitOfRow(table.row(r), verses);
        if (a < 1 || a > (verses ? kVerseTotal : kSurahTotal))
            return {};
        const std::vector<std::u16string> lines = corpus.MarkedLines();
        if (verses) {
            marked = lines[static_cast<std::size_t>(a - 1)];
        } else {
            const auto bounds = CorpusTables::SurahBounds();
            for (std::size_t i = bounds[a - 1]; i < bounds[a]; ++i) {
                if (i > bounds[a - 1])
                    marked += u' ';
                marked += lines[i];
            }
        }
    }
    const auto [b, e] = wordSpan(marked, k, k);
    // When the marked text has fewer than k words the span is empty, and so is the result.
    return marked.substr(b, e - b);
}

} // namespace mizwar
