/*
 * Finds the hit of the search-box phrase whose number the user types, counted over the whole table
 * text (from the last hit when ReverseCount is set), and reports its row and its place as letter
 * and word percentages. FindNthOccurrence first counts hits in the joined table text to check the
 * number. It then walks the rows adding up per-row hit counts to find the row that holds the hit,
 * and reruns the matcher on that row with per-hit recording to get the hit's range. Letters and
 * words of the rows above, plus those of that row up to the hit's end, give the position written
 * to the info label.
 */
#include "search/nth_occurrence.h"

#include "base/prompts.h"
#include "corpus/corpus_store.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "search/compiled_query.h"
#include "search/pattern_matcher.h"
#include "search/search_state.h"
#include "table/verse_table.h"

#include <optional>

namespace mizwar {

namespace {

// The row's text: the verse in verse mode, the surah's text in surah mode.
std::u16string rowText(const SearchContext& session, int r) {
    const VerseTable& t = session.table;
    if (t.mode() == TableMode::Verses)
        return t.cell(r, col::Text);
    // In surah mode the surah-number cell picks the text from the corpus; a number outside 1 to
    // the count of surah texts gives an empty text, which holds no hits.
    const auto s = DigitsToInt(t.cell(r, col::SurahNo));
    const auto& texts = session.corpus.SurahTexts();
    if (s < 1 || static_cast<std::size_t>(s) > texts.size())
        return {};
    return texts[static_cast<std::size_t>(s - 1)];
}

} // namespace

NthOccurrence FindNthOccurrence(SearchContext session) {
    NthOccurrence result;
    Prompts& prompts = session.prompts;
    VerseTable& table = session.table;
    const SearchOptions& options = session.options;
    const CountingOptions& counting = session.corpus.countingOptions();

    // The count condition and the exclusions are read off; classes and elements are not.
    const std::u16string_view box = session.state.searchBoxText;
    // Only the text before the first '-' is compiled, so the exclusions after it never reach the
    // pattern; with no '-', find gives npos and the whole box is kept.
    const QueryPart part = CompilePart(box.substr(0, box.find(u'-')), options);
    if (part.Pattern.empty()) {
        prompts.showNotice(std::u16string(kWritePhrase));
        result.focusSearchBox = true;
        return result;
    }
    const auto answer = prompts.askText(std::u16string(kAskPhraseNumber));
    // A cancelled or empty answer returns the default result without a notice.
    if (!answer || answer->empty())
        return result;
    const auto a = ReadWholeNumber(*answer);
    if (!a) {
        prompts.showNotice(std::u16string(kNotANumber));
        return result;
    }

    CompiledQuery query;
    PatternMatcher matcher(part.Pattern, options, query);
    matcher.useNumberRuleOf(part);
    MatchState state;
    const std::u16string all = table.TableText(false);
    // An empty table counts as no hits, so any number is then out of range.
    const std::int64_t b = table.isEmpty() ? 0 : matcher.count(all, false, 1, 0, state);
    if (*a > b || *a <= 0) {
        prompts.showNotice(std::u16string(kBeyondPhrases));
        return result;
    }
    // With ReverseCount the number counts back from the last hit: 10 hits and number 3 give t = 8.
    const std::int64_t t = options.ReverseCount ? b - *a + 1 : *a;

    // Walk the rows adding up their hits until the t-th is reached.
    std::int64_t before = 0;
    std::int64_t lettersAbove = 0;
    std::int64_t wordsAbove = 0;
    int row = 0;
    std::u16string text;
    for (int r = 1; r <= table.rowCount(); ++r) {
        text = rowText(session, r);
        const std::int64_t n = matcher.count(text, false, 1, 0, state);
        // Example: row hit counts 4, 3, 5 and t = 8 stop at row 3 with before = 7, so c = 1 below.
        if (before + n >= t) {
            row = r;
            break;
        }
        before += n;
        // Letters are counted from the row text under the counting options, while words are read
        // from the row's Words cell.
        lettersAbove += CountLetters(text, counting);
        wordsAbove += DigitsToInt(table.cell(r, col::Words));
    }
    // Hits that run across two rows are in the joined text but in no row.
    if (row == 0) {
        prompts.showNotice(std::u16string(kBeyondPhrases));
        return result;
    }
    const std::int64_t c = t - before;
    // The state is cleared and set to record one list per hit, so entry c - 1 is the wanted hit of
    // this row.
    state = {};
    state.RecordHits = true;
    state.RecordPerHit = true;
    matcher.count(text, false, 1, 0, state);
    const auto ranges = ParseHitList(state.PerHitList[static_cast<std::size_t>(c - 1)],
                                     static_cast<int>(text.size()));
    if (ranges.empty())
        return result;
    // Only the first range of that hit's list is taken as its place.
    result.hit = ranges.front();
    const std::u16string_view upToHit = std::u16string_view(text).substr(
        0, static_cast<std::size_t>(result.hit.offset + result.hit.length));
    const std::int64_t gL = CountLetters(upToHit, counting);
    const std::int64_t gW = CountWords(upToHit);
    const std::int64_t hL =
        CountLetters(std::u16string_view(text).substr(static_cast<std::size_t>(result.hit.offset),
                                                      static_cast<std::size_t>(result.hit.length)),
                     counting);

    const std::int64_t eL = CountLetters(all, counting);
    std::int64_t eW = 0;
    for (int r = 1; r <= table.rowCount(); ++r)
        eW += DigitsToInt(table.cell(r, col::Words));
    std::int64_t L = lettersAbove + gL;
    std::int64_t W = wordsAbove + gW;
    // Forward, L and W run from the table's start through the hit's end. Reversed, they run from
    // the hit to the table's end: the hit's own letters are added back, and one word is kept for
    // the word where the hit ends.
    if (options.ReverseCount) {
        L = eL - lettersAbove - gL + hL;
        W = eW - wordsAbove - gW + 1;
    }
    table.ShowRow(row);
    result.found = true;
    result.row = row;
    // The label holds the pattern, the number as typed with its prime factors, and both
    // percentages against the whole table's letters and words.
    result.label = u"عبارة  '" + part.Pattern + u"'  ذات الرقم  " + *answer + u"=" +
                   PrimeFactorString(*a) + u"  موقعها  " + PercentageText(L, eL) +
                   u" بعدد الحروف   و " + PercentageText(W, eW) + u" بعدد الكلمات";
    table.setInfoLabel(result.label);
    return result;
}

} // namespace mizwar
