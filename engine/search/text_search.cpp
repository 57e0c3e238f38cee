/*
 * Runs a word search in the query language over verse or surah rows and writes the accepted rows
 * to the verse table. TextSearcher compiles the query once with the session's options into a main
 * pattern, elements and exclusions. It builds a PatternMatcher for each and derives letter sets
 * that let a row be skipped before any matching. TextSearch takes its rows from RowsToSearch, asks
 * test() about each one, numbers the accepted rows from 1 and finishes the table with
 * FinishSearchRows. When asked, it then matches once over the whole text to find hits that cross
 * verse boundaries. The exclusion checks change the shared options' effective IndependenceMode
 * while they run.
 */
#include "search/text_search.h"

#include "base/prompts.h"
#include "corpus/corpus_store.h"
#include "counting/letter_classes.h"
#include "counting/number_text.h"
#include "search/search_state.h"
#include "table/verse_table.h"

#include <algorithm>

namespace mizwar {

// A prefilter that is true only when every required set has a character in the text. With no sets,
// as for a pattern made only of symbols, every text passes. Passing does not mean a hit exists.
bool TextSearcher::RequiredLetters::mayOccur(std::u16string_view text) const {
    for (const std::u16string& set : sets) {
        const bool found = set.size() == 1 ? text.find(set[0]) != std::u16string_view::npos
                                           : text.find_first_of(set) != std::u16string_view::npos;
        if (!found)
            return false;
    }
    return true;
}

TextSearcher::RequiredLetters TextSearcher::requiredLetters(std::u16string_view pattern) const {
    RequiredLetters r;
    // Only the Arabic letters written in the pattern: every hit consumes a text character that
    // CharMatches them (symbols, classes, placeholders and marks are left to the matcher).
    for (char16_t p : pattern) {
        // Letters outside U+0620..U+06FF, non-letters and U+06E6 add no set.
        if (p < u'\u0620' || p > u'\u06FF' || !LetterChar(p) || p == u'\u06E6')
            continue;
        // The set starts with the letter and gains every other character in the two scanned ranges
        // that CharMatches pairs with it under the current options and class slots. With no
        // unification on, it stays the letter alone.
        std::u16string set(1, p);
        // The unification sets lie in the Arabic blocks; the presentation forms are looked at
        // too, so that no character that could stand for the letter is missed.
        const auto addMatching = [&](char16_t from, char16_t to) {
            // The loop stops by comparing with `to` after the test, so `to` itself is checked and
            // c never has to step past it.
            for (char16_t c = from;; ++c) {
                if (c != p && CharMatches(p, c, options_, &query_.LetterClassSets))
                    set.push_back(c);
                if (c == to)
                    break;
            }
        };
        addMatching(u'\u0600', u'\u08FF');
        addMatching(u'\uFB50', u'\uFEFF');
        // A letter written twice, or two letters with equal sets, gives one set, since mayOccur
        // only needs each set to be present.
        if (std::find(r.sets.begin(), r.sets.end(), set) == r.sets.end())
            r.sets.push_back(std::move(set));
    }
    return r;
}

TextSearcher::TextSearcher(std::u16string_view query, SearchOptions& options,
                           std::size_t mainPartLimit)
    : options_(options) {
    // A refused query gets no matchers; TextSearch checks refused() and stops before it reaches
    // nothingToSearch.
    CompileQuery(query, options_, query_, mainPartLimit);
    if (query_.Refused)
        return;
    if (!query_.Pattern.empty()) {
        main_ = std::make_unique<PatternMatcher>(query_.Pattern, options_, query_);
        mainLetters_ = requiredLetters(query_.Pattern);
    }
    for (const QueryPart& e : query_.Elements) {
        // sameAsReference marks the elements whose text equals the first element's text, and only
        // their counts are added to the row's count. Example: the elements A, B, A add the counts
        // of the first and third. An element with an empty pattern has no matcher and counts 0.
        Part p{&e, nullptr, e.Text == query_.Elements.front().Text, {}};
        if (!e.Pattern.empty()) {
            p.matcher = std::make_unique<PatternMatcher>(e.Pattern, options_, query_);
            p.matcher->useNumberRuleOf(e);
            p.letters = requiredLetters(e.Pattern);
        }
        elements_.push_back(std::move(p));
    }
    // Parts[0] is the main part; the others are exclusions. An exclusion that leaves no pattern
    // has nothing to find, so it drops no row (its count of 0 would otherwise satisfy "<N").
    for (std::size_t i = 1; i < query_.Parts.size(); ++i) {
        const QueryPart& e = query_.Parts[i];
        if (e.Pattern.empty())
            continue;
        // The third field is false, so an exclusion never adds to the row's count.
        exclusions_.push_back({&e, std::make_unique<PatternMatcher>(e.Pattern, options_, query_),
                               false, requiredLetters(e.Pattern)});
        exclusions_.back().matcher->useNumberRuleOf(e);
    }
}

TextSearcher::~TextSearcher() = default;

bool TextSearcher::nothingToSearch() const {
    return query_.Pattern.empty() && exclusions_.empty();
}

std::int64_t TextSearcher::countPart(Part& p, std::u16string_view text, MatchState& state) {
    // With no matcher, or with a required letter missing from the text, the result is 0 and no
    // matching is run.
    if (!p.matcher || !p.letters.mayOccur(text))
        return 0;
    return p.matcher->count(text, false, 1, 0, state);
}

bool TextSearcher::excluded(std::u16string_view text, MatchState& state) {
    if (exclusions_.empty())
        return false;
    // Exclusions are looked for anywhere, not as whole words, and leave no hits to colour.
    options_.IndependenceMode.effective = 0;
    // Recording is turned off so that exclusion hits do not enter the row's HitList, and it is set
    // back afterwards.
    const bool recording = state.RecordHits;
    state.RecordHits = false;
    bool drop = false;
    // The first exclusion whose condition holds drops the row, and the remaining exclusions are
    // not counted.
    for (Part& p : exclusions_) {
        if (ExclusionConditionHolds(p.part->CountOperator, p.part->CountNumber,
                                    countPart(p, text, state))) {
            drop = true;
            break;
        }
    }
    state.RecordHits = recording;
    if (!options_.ModeLock)
        options_.IndependenceMode.restore();
    return drop;
}

RowVerdict TextSearcher::test(std::u16string_view text, MatchState& state) {
    RowVerdict v;
    // HitList is cleared for each row, so after an accepted row it holds only that row's hits.
    // TextSearch copies it before the next call.
    state.HitList.clear();
    state.RecordHits = main_ != nullptr;
    if (elements_.empty()) {
        if (main_) {
            const std::int64_t c =
                mainLetters_.mayOccur(text) ? main_->count(text, false, 1, 0, state) : 0;
            v.count = c;
            v.accepted = CountConditionHolds(query_.CountOperator, query_.CountNumber, c) &&
                         (!options_.NumberSearch.effective || c > 0);
        } else {
            v.accepted = true; // a query that begins with "-": only the exclusions decide
        }
    } else if (options_.AllElementsTogether) {
        v.accepted = true;
        // Every element must hold. The loop stops at the first failing element, so a row refused
        // this way carries only a partial count.
        for (Part& p : elements_) {
            const std::int64_t c = countPart(p, text, state);
            if (p.sameAsReference)
                v.count += c;
            if (!CountConditionHolds(p.part->CountOperator, p.part->CountNumber, c)) {
                v.accepted = false;
                break;
            }
        }
    } else {
        // At least one element must hold. Every element is counted, so the count is the full sum
        // over the elements that share the reference text.
        for (Part& p : elements_) {
            const std::int64_t c = countPart(p, text, state);
            if (p.sameAsReference)
                v.count += c;
            if (CountConditionHolds(p.part->CountOperator, p.part->CountNumber, c))
                v.accepted = true;
        }
    }
    // Exclusions are checked only for rows that are already accepted.
    if (v.accepted && excluded(text, state))
        v.accepted = false;
    return v;
}

bool TextSearcher::wantsBetweenVersesPass() const {
    // Needs the between-verses option and a main pattern. Example: 'ab cd' asks for the pass. A
    // single space ' ' does not, unless spaces are ignored; with spaces ignored, any main pattern
    // does.
    if (!options_.BetweenVerses || !main_)
        return false;
    return options_.IgnoreSpaces.effective ||
           (query_.Pattern.find(u' ') != std::u16string::npos && query_.Pattern != u" ");
}

std::vector<std::pair<int, int>> TextSearcher::betweenVersesPass(const CorpusStore& corpus,
                                                                 bool surahMode) {
    const auto& ends64 = corpus.VerseEnds();
    // Copies the corpus verse ends into an int vector. lineOf fetches a verse by its 1-based
    // number.
    return betweenVersesPass(
        corpus.WholeText(), std::vector<int>(ends64.begin(), ends64.end()),
        [&corpus](int v) -> const std::u16string& { return corpus.ActiveLine(v); }, surahMode);
}

std::vector<std::pair<int, int>>
TextSearcher::betweenVersesPass(const std::vector<std::u16string>& lines, bool surahMode) {
    // Joins the lines with one space, and each end counts its separator. Example: the lines 'ab'
    // and 'cde' give 'ab cde' and the ends {0, 3, 7}. lineOf maps verse v to lines[v - 1].
    std::u16string whole;
    std::vector<int> ends(lines.size() + 1, 0);
    for (std::size_t v = 0; v < lines.size(); ++v) {
        if (v > 0)
            whole += u' ';
        whole += lines[v];
        ends[v + 1] = ends[v] + static_cast<int>(lines[v].size()) + 1;
    }
    return betweenVersesPass(
        whole, std::move(ends),
        [&lines](int v) -> const std::u16string& { return lines[static_cast<std::size_t>(v - 1)]; },
        surahMode);
}

std::vector<std::pair<int, int>>
TextSearcher::betweenVersesPass(std::u16string_view wholeText, std::vector<int> ends,
                                const std::function<const std::u16string&(int)>& lineOf,
                                bool surahMode) {
    if (!main_)
        return {};
    WholeTextPass pass;
    pass.VerseEnds = ends;
    pass.SurahMode = surahMode;
    // Two verse numbers are in the same surah when SurahOf gives the same surah for both.
    pass.SameSurah = [](int l, int h) {
        return CorpusTables::SurahOf(l) == CorpusTables::SurahOf(h);
    };
    // inner is shared by every exclusion test in this pass. The callback refers to it and to
    // lineOf, which both stay alive until count returns.
    MatchState inner;
    if (!exclusions_.empty()) {
        pass.Excluded = [&](int l, int h) {
            // A span of verses l..h is excluded as soon as any exclusion finds at least one hit in
            // any of its verses; CountOperator is not read here. The mode is set to 0 for each
            // verse and restored after it unless ModeLock is set.
            for (int v = l; v <= h; ++v) {
                const std::u16string& line = lineOf(v);
                options_.IndependenceMode.effective = 0;
                for (Part& p : exclusions_) {
                    if (countPart(p, line, inner) > 0) {
                        if (!options_.ModeLock)
                            options_.IndependenceMode.restore();
                        return true;
                    }
                }
                if (!options_.ModeLock)
                    options_.IndependenceMode.restore();
            }
            return false;
        };
    }
    MatchState state;
    state.WholeTextMode = true;
    // The matcher collects the verse pairs in pass.Rows during this count. state is local and is
    // dropped afterwards.
    main_->count(wholeText, false, 1, 0, state, &pass);
    return std::move(pass.Rows);
}

std::vector<RowToSearch> RowsToSearch(const SearchContext& session, bool inTable) {
    const CorpusStore& corpus = session.corpus;
    const VerseTable& table = session.table;
    // Which column holds the number depends on the table mode. Verse rows keep the text shown in
    // the table, while surah rows take the corpus surah text.
    const bool verses = table.mode() == TableMode::Verses;
    std::vector<RowToSearch> rows;
    if (inTable) {
        // An empty table gives no rows, so TextSearch ends up with the no-result state.
        if (table.isEmpty())
            return rows;
        rows.reserve(static_cast<std::size_t>(table.rowCount()));
        for (const ResultRow& r : table.rows()) {
            // Rows whose number does not parse into 1..kVerseTotal or 1..kSurahTotal are skipped.
            const auto n = DigitsToInt(r[numberColumn(table.mode())]);
            if (verses) {
                if (n >= 1 && n <= kVerseTotal)
                    rows.push_back({static_cast<int>(n), r[col::Text]});
            } else if (n >= 1 && n <= kSurahTotal) {
                rows.push_back(
                    {static_cast<int>(n), corpus.SurahTexts()[static_cast<std::size_t>(n - 1)]});
            }
        }
        return rows;
    }
    if (verses) {
        rows.reserve(kVerseTotal);
        for (int v = 1; v <= kVerseTotal; ++v)
            rows.push_back({v, corpus.ActiveLine(v)});
    } else {
        for (int s = 1; s <= kSurahTotal; ++s)
            rows.push_back({s, corpus.SurahTexts()[static_cast<std::size_t>(s - 1)]});
    }
    return rows;
}

void FinishSearchRows(VerseTable& table, int n, bool countWritten, bool archive) {
    // With hits, the repetition column is shown only when some row got a count, and then the first
    // n rows are kept. With no hits the table shows its no-result state. finishFill runs in both
    // cases.
    if (n > 0) {
        if (countWritten)
            table.showRepetitionColumn();
        else
            table.hideRepetitionColumn();
        table.keepRows(n, true);
    } else {
        table.showNoResult();
    }
    table.finishFill(n, archive);
}

TextSearchResult TextSearch(SearchContext session, std::u16string_view query, bool inTable,
                            bool queryFromBox, bool archive, std::size_t mainPartLimit) {
    TextSearchResult result;
    SearchState& st = session.state;
    VerseTable& table = session.table;
    Prompts& prompts = session.prompts;

    // Set before compiling, so a refused query is still recorded.
    st.lastSearchText = queryFromBox ? st.searchBoxText : std::u16string(query);
    TextSearcher searcher(query, session.options, mainPartLimit);
    // A notice from compiling is shown even when the query is then refused.
    if (!searcher.notice().empty())
        prompts.showNotice(searcher.notice());
    if (searcher.refused()) {
        result.focusSearchBox = true;
        return result;
    }

    // The table is marked as a word-search result before the empty-query check, so a query with
    // nothing to search still changes these flags.
    st.wordSearchResult = true;
    table.options().rootSearchResult = false;
    if (searcher.nothingToSearch()) {
        prompts.showNotice(std::u16string(kWriteTextToSearch));
        result.focusSearchBox = true;
        return result;
    }

    const std::vector<RowToSearch> rows = RowsToSearch(session, inTable);
    const bool verses = table.mode() == TableMode::Verses;
    MatchState state;
    int n = 0;
    // Accepted rows are numbered from 1 in the order that RowsToSearch returned them.
    for (const RowToSearch& row : rows) {
        const RowVerdict v = searcher.test(row.text, state);
        if (!v.accepted)
            continue;
        ++n;
        if (verses)
            table.setVerseRow(n, row.number, row.text);
        else
            table.setSurahRow(n, row.number);
        // A row accepted with count 0, for example one decided by exclusions alone, gets no
        // repetition and no hit list.
        if (v.count > 0) {
            table.setRepetition(n, v.count);
            table.setHitList(n, state.HitList);
            result.countWritten = true;
        }
    }
    result.searched = true;
    result.rowsAdded = n;
    FinishSearchRows(table, n, result.countWritten, archive);

    // Runs after the table is finished, in surah mode when the table lists surahs.
    // result.betweenVerses is the number of pairs found.
    if (searcher.wantsBetweenVersesPass()) {
        const auto pairs = searcher.betweenVersesPass(session.corpus, !verses);
        st.betweenVerses.rows = BetweenVersesRows(session.corpus, pairs);
        result.betweenVerses = static_cast<int>(pairs.size());
    }
    return result;
}

} // namespace mizwar
