/*
 * Builds the word listings of the sorting window. Each command compiles its query, shows any
 * notice, and on a refusal asks for focus back in the search box. It then builds a caption and
 * passes a per-word test either to listTested or, for a containment query with a main pattern, to
 * a scan of hits over the joined scope. WordVerdicts makes each test run once per distinct word,
 * returning the hit text that showWords carries into the row after a summary fill.
 * WordStatisticsMenuState derives the menu's captions and enabled items from the search box's
 * text.
 */
#include "sorting/word_listings.h"

#include "corpus/corpus_store.h"
#include "corpus/corpus_tables.h"
#include "counting/counting_primitives.h"
#include "counting/number_text.h"
#include "search/char_flags.h"
#include "search/hit_list.h"
#include "sorting/element_fill.h"
#include "sorting/element_sources.h"
#include "sorting/sorting_window_model.h"
#include "table/table_cells.h"
#include "table/verse_table.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

namespace mizwar {

std::u16string WordEdgeQuestion(bool rootState, EdgeMode which) {
    return std::u16string(which == EdgeMode::Ends ? u"اكتب نهاية " : u"اكتب بداية ") +
           (rootState ? u"الجذر" : u"الكلمة");
}

std::u16string WordLengthQuestion() {
    return u"أدخل عدد حروف الكلمة";
}

namespace {

// Where a listing searched, as its caption names it: the whole text, the number of the table's
// verses, or the surah of the selected row of a surah table.
std::u16string scopeName(const SearchContext& search) {
    const VerseTable& table = search.table;
    // The verse-table case returns only the count; the caption around it supplies the words. An
    // empty table is handled before std::clamp, whose low bound must not exceed its high one.
    if (!table.options().searchInTable)
        return u"القرآن الكريم كله";
    if (table.mode() == TableMode::Verses)
        return cells::dec(table.rowCount());
    if (table.isEmpty())
        return u"سورة ";
    const int row = std::clamp(table.selectionTop(), 1, table.rowCount());
    const auto s = static_cast<SurahNo>(DigitsToInt(table.cell(row, col::SurahNo)));
    return u"سورة " + std::u16string(s >= 1 && s <= kSurahTotal ? CorpusTables::surahName(s) : u"");
}

} // namespace

std::u16string WordListingSuffix(const SearchContext& search) {
    return u" في " + scopeName(search);
}

namespace {

// The words a listing reads: the lines of the search's scope and their words (root entries in the
// root state), in order. The views point into `lines`.
struct WordSource {
    // `lines` owns the text and `words` are views into it, so `lines` must not change once `words`
    // is built.
    std::vector<std::u16string> lines;
    std::vector<std::u16string_view> words;
    bool rootState = false;
};

// The words of a text of the user's: runs of letters and marks.
WordSource typedWordSource(std::u16string_view text) {
    WordSource source;
    // The typed text is copied into `lines` so the views do not depend on the caller's buffer.
    source.lines.emplace_back(text);
    source.words = WordTokens(source.lines.front());
    return source;
}

WordSource wordSourceOf(SortingContext& ctx, bool roots) {
    WordSource source;
    source.rootState = roots;
    // The root state reads root entries and cuts them as root statistics of the roots kind;
    // otherwise it reads plain words.
    source.lines =
        ctx.search.table.ScopeText(source.rootState ? WordData::Roots : WordData::None, false);
    const ElementSource kind = source.rootState
                                   ? ElementSource::rootStatistics(StatisticsKind::Roots)
                                   : ElementSource::words();
    for (const std::u16string& line : source.lines) {
        ElementSequence items = ElementsOf(line, 0, kind);
        source.words.insert(source.words.end(), items.items.begin(), items.items.end());
    }
    return source;
}

// The verdict on each distinct word, worked out once: the hits to carry when it passes.
class WordVerdicts {
public:
    // Keys are views, so every tested word must outlive the verdicts. Slot -1 records a failing
    // word, so failing words are also tested only once. For the words w1 w2 w1, `test` runs twice
    // and the second w1 reuses its slot.
    template <class Test> const std::u16string* of(std::u16string_view word, Test test) {
        auto at = index_.find(word);
        if (at == index_.end()) {
            std::optional<std::u16string> hits = test(word);
            int slot = -1;
            if (hits) {
                slot = static_cast<int>(hits_.size());
                hits_.push_back(std::move(*hits));
            }
            at = index_.emplace(word, slot).first;
        }
        return at->second < 0 ? nullptr : &hits_[static_cast<std::size_t>(at->second)];
    }

private:
    std::unordered_map<std::u16string_view, int> index_;
    std::deque<std::u16string> hits_; // grows without moving what the listing points to
};

// Lists the passing occurrences (in text order) and carries each word's hits; the caption gets
// the scope's suffix.
bool showWords(SortingContext& ctx, const std::vector<std::u16string_view>& passing,
               const std::unordered_map<std::u16string_view, const std::u16string*>& hits,
               std::u16string_view kindWord, bool rootState, std::u16string caption) {
    const ElementMeasure measure{ctx.search.corpus.countingOptions(), ctx.codeValue};
    FillingKind kind;
    kind.kindWord = kindWord;
    kind.rootMode = rootState;
    // A failed fill returns before hits are carried or the window is shown.
    if (!FillElements(ctx.window.table, passing, FillMode::Summary, kind, measure,
                      ctx.search.prompts))
        return false;
    // Rows find their hits by exact element text. A passing word whose hit text is empty still
    // sets an empty carried cell.
    for (ElementRow& row : ctx.window.table.rows) {
        const auto at = hits.find(row.element);
        if (at != hits.end() && at->second)
            row.carried = *at->second;
    }
    ctx.window.controls.elementSearchButtonShown = false;
    ShowFilledTable(ctx.window, std::move(caption));
    return true;
}

std::u16string pluralOf(bool rootState) {
    return rootState ? u"الجذور" : u"الكلمات";
}

// The sentence is shown and focus is requested back in the search box, with `filled` left at its
// default.
ListingOutcome refuse(SortingContext& ctx, std::u16string_view sentence) {
    ctx.search.prompts.showNotice(std::u16string(sentence));
    ListingOutcome out;
    out.focusSearchBox = true;
    return out;
}

// Tests every distinct word of the scope with `test` (the hits to carry, or nothing when the word
// fails) and lists those that pass; with `roots` the words are the root entries.
template <class Test>
bool listTested(SortingContext& ctx, const WordSource& source, std::u16string caption,
                std::u16string_view kindWord, Test test) {
    WordVerdicts verdicts;
    std::vector<std::u16string_view> passing;
    std::unordered_map<std::u16string_view, const std::u16string*> hits;
    // Every passing occurrence is pushed, so repeats reach the summary fill and are counted.
    // emplace keeps the first pointer per word, which is the same for each repeat anyway.
    for (std::u16string_view word : source.words) {
        const std::u16string* h = verdicts.of(word, test);
        if (!h)
            continue;
        passing.push_back(word);
        hits.emplace(word, h);
    }
    return showWords(ctx, passing, hits, kindWord, source.rootState, std::move(caption));
}

template <class Test>
bool listTested(SortingContext& ctx, std::u16string caption, std::u16string_view kindWord,
                Test test, bool roots) {
    return listTested(ctx, wordSourceOf(ctx, roots), std::move(caption), kindWord, test);
}

} // namespace

namespace {

// The caption of a typed text's listing: what was asked, then where.
constexpr std::u16string_view kTypedTextSuffix = u"  في النص المعروض";

// The begins/ends listing over the search's scope, or with `typed` over the words of that text
// under its own caption.
ListingOutcome edgeWords(SortingContext& ctx, EdgeMode mode, std::u16string_view first,
                         std::u16string_view second, std::optional<std::u16string_view> typed) {
    const bool both = mode == EdgeMode::Both;
    // Empty texts are refused before anything is compiled; Both needs both texts.
    if (first.empty() || (both && second.empty()))
        return refuse(ctx, kWriteWhatIsWanted);
    SearchOptions& options = ctx.search.options;
    // The queries compile and run in independence mode 0, and the scope object puts the chosen
    // mode back when the function returns, after the listing is shown.
    IndependenceModeScope modeZero(options, 0);
    EdgeQuery a(first, options);
    std::optional<EdgeQuery> b;
    if (both)
        b.emplace(second, options);
    // Each query's notice is shown before either refusal is checked, so a refused query still
    // shows its notice; `b` is looked at only when it exists.
    for (const EdgeQuery* q : {&a, b ? &*b : nullptr})
        if (q && !q->notice().empty())
            ctx.search.prompts.showNotice(q->notice());
    if (a.refused() || (b && b->refused())) {
        ListingOutcome out;
        out.focusSearchBox = true;
        return out;
    }
    if (a.nothingToSearch() || (b && b->nothingToSearch()))
        return refuse(ctx, kWriteWhatIsWanted);

    // A typed text is always counted as words, whatever the window's state.
    const std::u16string plural = pluralOf(!typed && ctx.rootState());
    std::u16string caption = u"إحصاء كل " + plural;
    if (typed) {
        // The typed text's captions mark only the end of the beginning of «تبدأ … وتنتهي».
        caption += mode == EdgeMode::Begins ? u" التي تبدأ بـ " + std::u16string(first)
                   : mode == EdgeMode::Ends ? u" التي تنتهي بـ " + std::u16string(first)
                                            : u" التي تبدأ بـ " + std::u16string(first) +
                                                  u"* وتنتهي بـ " + std::u16string(second);
        caption += kTypedTextSuffix;
    } else if (mode == EdgeMode::Begins) {
        caption += u" التي تبدأ بـ *" + std::u16string(first) + u"*";
    } else if (mode == EdgeMode::Ends) {
        caption += u" التي تنتهي بـ *" + std::u16string(first) + u"*";
    } else {
        caption += u" التي تبدأ بـ *" + std::u16string(first) + u"*   وتنتهي بـ *" +
                   std::u16string(second) + u"*";
    }

    // When both texts are equal, the count rule is applied only once, through `a`.
    const bool secondCounts = both && second != first;
    MatchState state;
    // `state` is shared by both queries and by every word. HitList is cleared after the edge test,
    // so the returned text holds only the hits recorded by counting this word.
    const auto test = [&](std::u16string_view word) -> std::optional<std::u16string> {
        const bool passes = mode == EdgeMode::Begins ? a.begins(word, state)
                            : mode == EdgeMode::Ends
                                ? a.ends(word, state)
                                : a.begins(word, state) && b->ends(word, state);
        if (!passes)
            return std::nullopt;
        state.HitList.clear();
        state.RecordHits = true;
        // The count rules come after the edge test; with Both, the second query's rule must hold
        // too.
        if (!a.countAccepted(a.count(word, state)))
            return std::nullopt;
        if (secondCounts && !b->countAccepted(b->count(word, state)))
            return std::nullopt;
        return state.HitList;
    };
    ListingOutcome out;
    out.filled = typed ? listTested(ctx, typedWordSource(*typed), caption, plural, test)
                       : listTested(ctx, caption + WordListingSuffix(ctx.search), plural, test,
                                    ctx.rootState());
    return out;
}

} // namespace

ListingOutcome SortEdgeWords(SortingContext ctx, EdgeMode mode, std::u16string_view first,
                             std::u16string_view second) {
    // Both entry points share edgeWords; only the typed one passes a text, which switches both the
    // word source and the caption.
    return edgeWords(ctx, mode, first, second, std::nullopt);
}

ListingOutcome SortTypedEdgeWords(SortingContext ctx, std::u16string_view text, EdgeMode mode,
                                  std::u16string_view first, std::u16string_view second) {
    return edgeWords(ctx, mode, first, second, text);
}

ListingOutcome SortElementWords(SortingContext ctx, const std::vector<std::u16string>& elements,
                                ElementMode mode, bool overlap, bool rootMode) {
    SearchOptions& options = ctx.search.options;
    IndependenceModeScope modeZero(options, 0);
    ElementSearch search(elements, mode, overlap, options, true);
    if (!search.notice().empty())
        ctx.search.prompts.showNotice(search.notice());
    // A refused or empty search returns a default outcome, with no refusal sentence and no focus
    // request set here.
    if (search.refused() || search.empty())
        return {};

    const std::u16string plural = pluralOf(rootMode);
    std::u16string caption = u"إحصاء كل " + plural;
    // The caption follows the mode the search reports; the two at-least-one modes share one
    // caption.
    switch (search.mode()) {
    case ElementMode::AllAnyOrder:
        caption += u" التي يوجد بها عناصر القائمة معا بدون مراعاة الترتيب";
        break;
    case ElementMode::AllInOrder:
        caption += u" التي يوجد بها عناصر القائمة معا مع مراعاة الترتيب";
        break;
    case ElementMode::AllInOrderAfterEach:
        caption += u" التي يوجد بها عناصر القائمة معا مع مراعاة الترتيب والسبق";
        break;
    case ElementMode::AtLeastOne:
    case ElementMode::AtLeastOneCountedOnce:
        caption += u" التي يوجد بها أحد عناصر القائمة على الأقل";
        break;
    case ElementMode::BeginsWithOne:
        caption += u" التي تبدأ بأحد عناصر القائمة";
        break;
    case ElementMode::EndsWithOne:
        caption += u" التي تنتهي بأحد عناصر القائمة";
        break;
    case ElementMode::BeginsAndEnds:
        caption += u" التي تبدأ بأحد العناصر وتنتهي بأحد العناصر";
        break;
    case ElementMode::BeginsAndEndsWithSame:
        caption += u" التي تبدأ وتنتهي بأحد عناصر القائمة";
        break;
    }
    const auto test = [&](std::u16string_view word) -> std::optional<std::u16string> {
        ElementOutcome o = search.test(word);
        if (!o.passes)
            return std::nullopt;
        return std::move(o.hits);
    };
    ListingOutcome out;
    out.filled = listTested(ctx, caption + WordListingSuffix(ctx.search), plural, test, rootMode);
    return out;
}

ListingOutcome SortWordsOfLength(SortingContext ctx, std::u16string_view entry) {
    // A whole number: digits only, spaces around them allowed.
    std::size_t from = entry.find_first_not_of(u' ');
    std::size_t to = entry.find_last_not_of(u' ');
    std::int64_t n = -1;
    if (from != std::u16string_view::npos) {
        const std::u16string_view digits = entry.substr(from, to - from + 1);
        if (digits.size() <= 9 && std::all_of(digits.begin(), digits.end(),
                                              [](char16_t c) { return c >= u'0' && c <= u'9'; }))
            n = DigitsToInt(digits);
    }
    if (n < 0) {
        ctx.search.prompts.showNotice(std::u16string(kEnterWholeNumber));
        return {};
    }
    const CountingOptions& counting = ctx.search.corpus.countingOptions();
    const std::u16string plural = pluralOf(ctx.rootState());
    const auto test = [&](std::u16string_view word) -> std::optional<std::u16string> {
        // Length is measured with the corpus's counting options, so a word can pass or fail as
        // those options change.
        if (CountLetters(word, counting) != n)
            return std::nullopt;
        // Passing words carry an empty hit text.
        return std::u16string();
    };
    ListingOutcome out;
    out.filled = listTested(ctx,
                            u"إحصاء كل " + plural + u" التي عدد حروفها " + cells::dec(n) +
                                WordListingSuffix(ctx.search),
                            plural, test, ctx.rootState());
    return out;
}

namespace {

// These characters extend a hit outward to its word's edges.
bool wordChar(char16_t c) {
    return search_chars::isLetter(c) || search_chars::isMarks9(c);
}

// The containment listing of a compiled query: `shown` is what the caption names.
// With `typed`, the words of that text are tested one by one (a phrase fits none of them) and the
// caption names the typed text.
ListingOutcome containingWords(SortingContext& ctx, std::u16string_view query,
                               std::u16string_view shown, bool phrases,
                               std::optional<std::u16string_view> typed = std::nullopt) {
    SearchOptions& options = ctx.search.options;
    CompiledQuery q;
    CompileQuery(query, options, q);
    if (!q.Notice.empty())
        ctx.search.prompts.showNotice(q.Notice);
    if (q.Refused) {
        ListingOutcome out;
        out.focusSearchBox = true;
        return out;
    }
    // A count of 0 turns the pattern into an exclusion.
    const bool zero = q.CountNumber == 0 && !q.Pattern.empty();
    std::unique_ptr<PatternMatcher> main;
    if (!q.Pattern.empty() && !zero)
        main = std::make_unique<PatternMatcher>(q.Pattern, options, q);
    struct Exclusion {
        const QueryPart* part; // nothing: the main pattern with its count of 0
        std::unique_ptr<PatternMatcher> matcher;
    };
    std::vector<Exclusion> exclusions;
    if (zero)
        exclusions.push_back({nullptr, std::make_unique<PatternMatcher>(q.Pattern, options, q)});
    // Part 0 is the main pattern. Each further part with a pattern becomes an exclusion that
    // follows its own count rule.
    for (std::size_t i = 1; i < q.Parts.size(); ++i) {
        const QueryPart& e = q.Parts[i];
        if (e.Pattern.empty())
            continue;
        exclusions.push_back({&e, std::make_unique<PatternMatcher>(e.Pattern, options, q)});
        exclusions.back().matcher->useNumberRuleOf(e);
    }
    // With nothing to search, the scope listing refuses, while a typed listing only says there are
    // no results.
    if (!main && exclusions.empty()) {
        if (!typed)
            return refuse(ctx, kWriteWhatIsWanted);
        ctx.search.prompts.showNotice(std::u16string(kNoSortingResults));
        return {};
    }

    const bool rootState = !typed && ctx.rootState();
    // A space in the shown query names phrases instead of words; the root state overrides this.
    const std::u16string plural = rootState                                  ? u"الجذور"
                                  : shown.find(u' ') != std::u16string::npos ? u"العبارات"
                                                                             : u"الكلمات";
    const std::u16string caption =
        typed ? u"إحصاء كل الكلمات التي يوجد بها *" + std::u16string(shown) + u"*" +
                    std::u16string(kTypedTextSuffix)
              : u"إحصاء كل " + plural + u" التي يوجد بها " +
                    (shown == kNabraQuery ? std::u16string(u"رمز النبرة")
                                          : u"(" + std::u16string(shown) + u")") +
                    WordListingSuffix(ctx.search);

    MatchState state;
    // Exclusions are looked for anywhere in the word, not as whole words.
    const auto excluded = [&](std::u16string_view word) {
        if (exclusions.empty())
            return false;
        // Exclusions are counted in independence mode 0 without recording hits. The mode is put
        // back before returning, so the main count runs in the chosen mode.
        const int mode = options.IndependenceMode.effective;
        options.IndependenceMode.effective = 0;
        state.RecordHits = false;
        bool drop = false;
        for (Exclusion& e : exclusions) {
            const std::int64_t c = e.matcher->count(word, false, 1, 0, state);
            // A part drops the word when its operator and number hold for the count. The
            // zero-count main pattern drops the word on any occurrence.
            if (e.part ? ExclusionConditionHolds(e.part->CountOperator, e.part->CountNumber, c)
                       : c > 0) {
                drop = true;
                break;
            }
        }
        options.IndependenceMode.effective = mode;
        return drop;
    };
    // Exclusions are checked first, so a word hit by the main pattern can still be dropped.
    const auto test = [&](std::u16string_view word) -> std::optional<std::u16string> {
        if (excluded(word))
            return std::nullopt;
        if (!main)
            return std::u16string();
        state.HitList.clear();
        state.RecordHits = true;
        const std::int64_t c = main->count(word, false, 1, 0, state);
        // The scope's words come from hits; a typed text's words are each tested here.
        if ((typed && c == 0) || (q.CountNumber >= 0 && c != q.CountNumber))
            return std::nullopt;
        return state.HitList;
    };

    ListingOutcome out;
    if (typed) {
        out.filled = listTested(ctx, typedWordSource(*typed), caption, u"الكلمات", test);
        return out;
    }
    if (!main) {
        // Exclusions only: every word of the scope that holds none of them.
        out.filled = listTested(ctx, caption, plural, test, ctx.rootState());
        return out;
    }
    // The scope as one text: its verses parted by line breaks, which end words as spaces do, or
    // by spaces when hits may run across verses.
    const WordSource source = wordSourceOf(ctx, ctx.rootState());
    std::u16string joined;
    const char16_t parting = options.BetweenVerses ? u' ' : u'\n';
    for (const std::u16string& line : source.lines) {
        if (!joined.empty())
            joined.push_back(parting);
        joined += line;
    }
    state.HitList.clear();
    state.RecordHits = true;
    // One count over the joined text records every hit, and ParseHitList turns them into offset
    // and length ranges.
    main->count(joined, false, 1, 0, state);
    const std::vector<HitRange> found = ParseHitList(state.HitList);
    WordVerdicts verdicts;
    std::vector<std::u16string_view> passing;
    std::unordered_map<std::u16string_view, const std::u16string*> hits;
    const std::u16string_view text = joined;
    std::size_t lastFrom = std::u16string::npos, lastTo = 0;
    for (const HitRange& h : found) {
        // Ranges that fall outside the joined text are skipped.
        if (h.offset < 0 || h.length <= 0 ||
            static_cast<std::size_t>(h.offset) + static_cast<std::size_t>(h.length) > text.size())
            continue;
        std::size_t from = static_cast<std::size_t>(h.offset);
        std::size_t to = from + static_cast<std::size_t>(h.length);
        // Each hit grows outward over letters and marks into its whole word, so a hit inside a
        // word lists that word. In phrase mode, a hit that starts or ends on a space keeps that
        // edge.
        if (!(phrases && text[from] == u' '))
            while (from > 0 && wordChar(text[from - 1]))
                --from;
        if (!(phrases && text[to - 1] == u' '))
            while (to < text.size() && wordChar(text[to]))
                ++to;
        // Only back-to-back hits on the same span are merged. The same word met again later is
        // listed again, so the summary counts it.
        if (from == lastFrom && to == lastTo)
            continue; // another hit of the same word
        lastFrom = from;
        lastTo = to;
        const std::u16string_view word = text.substr(from, to - from);
        // The grown word goes through the full test, so exclusions and the count rule apply to it.
        const std::u16string* h2 = verdicts.of(word, test);
        if (!h2)
            continue;
        passing.push_back(word);
        hits.emplace(word, h2);
    }
    out.filled = showWords(ctx, passing, hits, plural, rootState, caption);
    return out;
}

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

ListingOutcome SortContainingWords(SortingContext ctx, std::u16string_view query, bool phrases) {
    if (query.empty())
        return refuse(ctx, kWriteWhatIsWanted);
    // '==' followed by a digit asks for word lengths: the rest becomes a length pattern run in
    // independence mode 3, with the chosen mode restored afterwards. Any other '==' form goes to
    // condition statistics.
    if (!phrases && query.starts_with(u"==") && query.size() > 2 && isAsciiDigit(query[2])) {
        // Word lengths are whole words.
        const std::u16string pattern = WordLengthPattern(query.substr(2));
        // The main-part limit is checked first, so a query over both limits gets the main-part
        // sentence.
        if (query.size() - 2 > kMaxMainPartLength || pattern.size() > kMaxWordLengthPattern)
            return refuse(ctx, query.size() - 2 > kMaxMainPartLength ? kMainPartTooLong
                                                                     : kWordLengthsTooLong);
        SearchOptions& options = ctx.search.options;
        const int mode = options.IndependenceMode.effective;
        options.IndependenceMode.effective = 3;
        ListingOutcome out = containingWords(ctx, pattern, query, false);
        options.IndependenceMode.effective = mode;
        return out;
    }
    if (!phrases && query.starts_with(u"==")) {
        ListingOutcome out;
        out.filled = SortConditionStatistics(ctx, query);
        return out;
    }
    // Two spellings of one query share the pattern /(ء)؟ and run under ForcedLooseScope for the
    // call.
    if (!phrases && (query == u"ءط" || query == u"الهمزة الطافية")) {
        ForcedLooseScope loose(ctx.search.options);
        return containingWords(ctx, u"/(ء)؟", query, false);
    }
    return containingWords(ctx, query, query, phrases);
}

ListingOutcome SortTypedContainingWords(SortingContext ctx, std::u16string_view text,
                                        std::u16string_view query) {
    // An empty query returns a default outcome without any notice, unlike the scope listing's
    // refusal.
    if (query.empty())
        return {};
    return containingWords(ctx, query, query, false, text);
}

ListingOutcome SortLetterContainingWords(SortingContext ctx, ContainmentMode mode,
                                         std::u16string_view query) {
    if (query.empty())
        return refuse(ctx, kWriteWhatIsWanted);
    const ContainmentQuery q(query, ctx.search.options);
    if (!q.notice().empty())
        ctx.search.prompts.showNotice(q.notice());
    if (q.refused()) {
        ListingOutcome out;
        out.focusSearchBox = true;
        return out;
    }
    if (q.nothingToSearch())
        return refuse(ctx, kWriteWhatIsWanted);
    const std::u16string plural = pluralOf(ctx.rootState());
    std::u16string caption = u"إحصاء كل " + plural;
    const std::u16string scope = scopeName(ctx.search);
    // The spacing before «بالترتيب في» depends on the scope: three spaces for the whole text, two
    // for a surah, one for the verse table.
    const bool whole = !ctx.search.table.options().searchInTable;
    const bool surah = !whole && ctx.search.table.mode() == TableMode::Surahs;
    switch (mode) {
    case ContainmentMode::InOrder:
        caption += u" التي يوجد بها حروف  *" + std::u16string(query) + u"* " +
                   (whole   ? u"   بالترتيب في "
                    : surah ? u"  بالترتيب في "
                            : u" بالترتيب في ") +
                   scope;
        break;
    case ContainmentMode::AnyOrder:
        caption +=
            u" التي يوجد بها حروف  *" + std::u16string(query) + u"* دون مراعاة الترتيب في " + scope;
        break;
    case ContainmentMode::AtLeastOne:
        caption +=
            u" التي يوجد بها على الأقل أحد حروف  *" + std::u16string(query) + u"*   في " + scope;
        break;
    }
    const auto test = [&](std::u16string_view word) -> std::optional<std::u16string> {
        if (!q.passes(word, mode))
            return std::nullopt;
        std::u16string hits;
        // tally fills the hit text, which is carried only when the occurrence count is accepted.
        if (!q.countAccepted(q.tally(word, &hits).occurrences))
            return std::nullopt;
        return hits;
    };
    ListingOutcome out;
    out.filled = listTested(ctx, std::move(caption), plural, test, ctx.rootState());
    return out;
}

ListingOutcome SortNabraWords(SortingContext ctx) {
    // kNabraQuery runs under ForcedLooseScope, and its caption names it as «رمز النبرة» instead of
    // quoting it.
    ForcedLooseScope loose(ctx.search.options);
    return containingWords(ctx, kNabraQuery, kNabraQuery, false);
}

WordStatisticsMenu WordStatisticsMenuState(std::u16string_view box, bool rootState, bool uthmani,
                                           bool tableEmpty, const SearchOptions& options) {
    WordStatisticsMenu m;
    const std::u16string head = u"إحصاء " + pluralOf(rootState);
    m.begins = head + u" التي تبدأ بـ";
    m.ends = head + u" التي تنتهي بـ";
    m.both = head + u" التي تبدأ بـ  وتنتهي بـ";
    m.length = head + u" التي عدد حروفها ...";
    m.inOrder = head + u" التي تحوي كل الحروف والحركات مع مراعاة الترتيب";
    m.anyOrder = head + u" التي تحوي كل الحروف والحركات دون مراعاة الترتيب       ";
    m.atLeastOne = head + u" التي تحوي أحد الحروف أو أحد الحركات على الأقل";
    // A space in the box switches the containing item to phrases and disables the begins and ends
    // items.
    const bool space = box.find(u' ') != std::u16string_view::npos;
    m.containing =
        space ? std::u16string(u"إحصاء العبارات التي يوجد بها") : head + u" التي يوجد بها";

    // A box starting with '=' disables the edge and letter items. Containing stays on only when
    // the box holds '==', which SortContainingWords reads as lengths or conditions.
    const bool equals = box.starts_with(u"=");
    m.beginsEnabled = !equals && !space;
    m.endsEnabled = m.beginsEnabled;
    // Letters are also disabled by any of the pattern characters listed here.
    m.lettersEnabled = !equals && box.find_first_of(u"؟:|؛*/\\") == std::u16string_view::npos;
    m.containingEnabled = !equals || box.find(u"==") != std::u16string_view::npos;
    // Phrases are offered outside the root state only for a box that starts or ends with a space
    // and whose compiled pattern still counts at least one letter. Otherwise the field keeps the
    // struct's default.
    if (!rootState && !equals && !box.empty() && (box.front() == u' ' || box.back() == u' ')) {
        CompiledQuery q;
        const std::u16string pattern = CompileQuery(box, options, q);
        m.phrasesEnabled = PatternLetterCount(pattern, options) > 0;
    }
    // The nabra item needs the Uthmani rendering and a non-empty table.
    m.nabraEnabled = uthmani && !tableEmpty;
    return m;
}

} // namespace mizwar
